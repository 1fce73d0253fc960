/*
 * Starts the service extension with a subclass that passes its calls on to the push SDK's base
 * class, made by a factory that gets the App Group folder.
 */
#include "push_sdk/ExtensionMain.hpp"

namespace {

// The principal class: hands every request to the push SDK and its content straight on.
class NotificationService : public push_sdk::QGNotificationService {
public:
    using QGNotificationService::QGNotificationService;

    void didReceiveNotificationRequest(const boost::json::object& request,
                                       ContentHandler contentHandler) override {
        // The lambda holds its own copy of the handler, because the base class stores the callback
        // beyond this parameter's scope.
        QGNotificationService::didReceiveNotificationRequest(
            request, [contentHandler](const boost::json::object& content) { contentHandler(content); });
    }
    void serviceExtensionTimeWillExpire() override {
        QGNotificationService::serviceExtensionTimeWillExpire();
    }
};

} // namespace

int main(int argc, char** argv) {
    return push_sdk::serviceExtensionMain(argc, argv, [](std::filesystem::path group) {
        return std::make_unique<NotificationService>(std::move(group));
    });
}
