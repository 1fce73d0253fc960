#include "push_sdk/ExtensionMain.hpp"

namespace {

// The principal class: the push SDK's content view as it is.
class NotificationViewController : public push_sdk::QGNotificationContentViewController {
public:
    void viewDidLoad() override { QGNotificationContentViewController::viewDidLoad(); }
};

} // namespace

int main() {
    return push_sdk::contentExtensionMain([] { return std::make_unique<NotificationViewController>(); });
}
