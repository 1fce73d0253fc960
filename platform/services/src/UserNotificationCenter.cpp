#include "platform/services/UserNotificationCenter.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <cstdint>

namespace platform {

UserNotificationCenter& UserNotificationCenter::current() {
    static UserNotificationCenter instance;
    return instance;
}

void UserNotificationCenter::setDelegate(UserNotificationCenterDelegate* delegate) {
    delegate_ = delegate;
    record({"setDelegate", "", {}});
}

void UserNotificationCenter::requestAuthorization(
    unsigned options, std::function<void(bool granted, std::optional<std::string> error)> completion) {
    record({"requestAuthorization", "", {{"options", static_cast<std::int64_t>(options)}}});
    if (completion) {
        RunLoop::main().async(
            [completion = std::move(completion), granted = granted_] { completion(granted, std::nullopt); });
    }
}

void UserNotificationCenter::setUserAnswer(bool granted) {
    granted_ = granted;
}

void UserNotificationCenter::presentInForeground(const boost::json::object& userInfo) {
    UserNotificationCenterDelegate* delegate = delegate_.get();
    if (delegate == nullptr) {
        return;
    }
    delegate->willPresentNotification(*this, userInfo, [this](unsigned options) {
        record({"presented", "", {{"options", static_cast<std::int64_t>(options)}}});
    });
}

void UserNotificationCenter::openNotification(const boost::json::object& userInfo) {
    UserNotificationCenterDelegate* delegate = delegate_.get();
    if (delegate == nullptr) {
        return;
    }
    delegate->didReceiveNotificationResponse(*this, userInfo, [this] {
        record({"responseCompleted", "", {}});
    });
}

void UserNotificationCenter::reset() {
    delegate_ = nullptr;
    granted_ = true;
    clearCalls();
}

} // namespace platform
