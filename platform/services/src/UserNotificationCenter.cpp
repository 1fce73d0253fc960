/*
 * Plays the system's notification centre between the app and a host. The app sets a delegate,
 * registers categories and asks for permission; the host feeds in payloads, which go to the
 * delegate. The delegate answers through a completion, and that completion writes the log entry.
 * Without a delegate a payload is dropped and nothing is recorded.
 */
#include "platform/services/UserNotificationCenter.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <cstdint>

namespace platform {

UserNotificationCenter& UserNotificationCenter::current() {
    static UserNotificationCenter instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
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
        // The answer is copied when the request is made, so a later setUserAnswer() affects only
        // later requests. Nothing is remembered between requests.
        RunLoop::main().async(
            [completion = std::move(completion), granted = granted_] { completion(granted, std::nullopt); });
    }
}

void UserNotificationCenter::setUserAnswer(bool granted) {
    granted_ = granted;
}

void UserNotificationCenter::setNotificationCategories(std::vector<UNNotificationCategory> categories) {
    std::string identifiers;
    for (const auto& category : categories) {
        // The comma goes in front of each identifier after the first, so "a" and "b" give "a,b".
        identifiers += (identifiers.empty() ? "" : ",") + category.identifier;
    }
    categories_ = std::move(categories);
    record({"setNotificationCategories", "", {{"categories", identifiers}}});
}

const UNNotificationCategory* UserNotificationCenter::categoryOf(const boost::json::object& userInfo) const {
    const auto* aps = userInfo.if_contains("aps");
    // An "aps" that is missing or not an object leads to null, as does a category that is missing
    // or not a string.
    const auto* name = aps && aps->is_object() ? aps->as_object().if_contains("category") : nullptr;
    if (!name || !name->is_string()) {
        return nullptr;
    }
    for (const auto& category : categories_) {
        if (category.identifier == name->as_string()) {
            // The pointer leads into categories_, so it must not be kept across
            // setNotificationCategories() or reset(). If two categories share an identifier, the
            // first is returned.
            return &category;
        }
    }
    return nullptr;
}

void UserNotificationCenter::presentInForeground(const boost::json::object& userInfo) {
    UserNotificationCenterDelegate* delegate = delegate_.get();
    if (delegate == nullptr) {
        return;
    }
    // The entry appears when the delegate calls the completion, not when the payload arrives; the
    // default delegate method does so at once with 0.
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
    // The delegate is dropped too, so it must be set again before payloads are delivered.
    delegate_ = nullptr;
    granted_ = true;
    categories_.clear();
    clearCalls();
}

} // namespace platform
