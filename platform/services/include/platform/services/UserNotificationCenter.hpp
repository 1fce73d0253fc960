#pragma once

#include "platform/services/ServiceRecorder.hpp"
#include "platform/services/UNNotificationCategory.hpp"
#include "platform/uikit/Object.hpp"

#include <boost/json/object.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class UserNotificationCenter;

// Authorization and presentation options (bit sets, the phone's values).
enum UNOptions : unsigned { optionBadge = 1, optionSound = 2, optionAlert = 4 };

// Told of notifications the system shows while the app is in front, and of the user's taps.
class UserNotificationCenterDelegate : public virtual Object {
public:
    // A notification arrived while the app is in front; the completion says how to show it.
    virtual void willPresentNotification(UserNotificationCenter& center, const boost::json::object& userInfo,
                                         std::function<void(unsigned options)> completion) {
        (void)center, (void)userInfo;
        completion(0);
    }
    // The user opened a notification.
    virtual void didReceiveNotificationResponse(UserNotificationCenter& center,
                                                const boost::json::object& userInfo,
                                                std::function<void()> completion) {
        (void)center, (void)userInfo;
        completion();
    }
};

// The system's notification centre: the permission prompt and the delegate. The host plays the
// system's part with presentInForeground() and openNotification().
//
// Recorded calls (method, name, parameters):
//   "setDelegate"           ""  {}
//   "requestAuthorization"  ""  {"options": number}
//   "setNotificationCategories" ""  {"categories": the identifiers, comma-separated}
//   "presented"             ""  {"options": number} (what the delegate answered)
//   "responseCompleted"     ""  {}
class UserNotificationCenter : public ServiceRecorder {
public:
    static UserNotificationCenter& current();

    void setDelegate(UserNotificationCenterDelegate* delegate);
    UserNotificationCenterDelegate* delegate() const { return delegate_.get(); }

    // Answers on the main queue with the simulated user's answer (granted unless set) and no error.
    void requestAuthorization(unsigned options,
                              std::function<void(bool granted, std::optional<std::string> error)> completion);
    void setUserAnswer(bool granted);

    // The app's kinds of notification; each call replaces the set.
    void setNotificationCategories(std::vector<UNNotificationCategory> categories);
    const std::vector<UNNotificationCategory>& notificationCategories() const { return categories_; }
    // The registered category a payload names in "aps"'s "category", if any.
    const UNNotificationCategory* categoryOf(const boost::json::object& userInfo) const;

    // The system's side: a notification arriving in front, a notification the user opened. Each
    // asks the delegate (when there is one) and records how it answered.
    void presentInForeground(const boost::json::object& userInfo);
    void openNotification(const boost::json::object& userInfo);

    void reset();

private:
    UserNotificationCenter() = default;
    WeakRef<UserNotificationCenterDelegate> delegate_;
    bool granted_ = true;
    std::vector<UNNotificationCategory> categories_;
};

} // namespace platform
