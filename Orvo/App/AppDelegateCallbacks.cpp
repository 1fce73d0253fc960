// The system's callbacks after launch: notifications, opened URLs, user activities, lifecycle and
// orientations. Each forwards what it gets and answers at once.

#include "App/AppDelegate.hpp"
#include "App/DeepLink/UniversalLinkRouter.hpp"

#include "App/DeepLink/URLCallbackHandler.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/services/AttributionService.hpp"
#include "platform/services/MarketingService.hpp"

#include <boost/json/serialize.hpp>

#include <array>
#include <iostream>
#include <span>

namespace orvo {

namespace {

// The alert texts a person reads: a one-time code may stand in any of them.
constexpr std::array kNotificationAlertTexts{"title",          "subtitle",          "body",
                                             "title-loc-args", "subtitle-loc-args", "loc-args"};
// The push SDK's own copy of the alert, which the service extension shows as title and body.
constexpr std::array kPushSdkAlertTexts{"title", "body"};

void maskAlertMembers(boost::json::value* object, std::span<const char* const> names) {
    if (object == nullptr || !object->is_object()) {
        return;
    }
    for (const char* name : names) {
        if (auto* member = object->as_object().if_contains(name)) {
            *member = kits::http::kMask;
        }
    }
}

// A notification's payload as printed: the alert's texts (an alert given as text, its title,
// subtitle, body and their arguments, and the SDK's title and body that the extension shows in
// their place) left out; the rest masked as the request log masks a body.
std::string printablePayload(boost::json::object payload) {
    if (auto* aps = payload.if_contains("aps"); aps != nullptr && aps->is_object()) {
        if (auto* alert = aps->as_object().if_contains("alert"); alert != nullptr && !alert->is_object()) {
            *alert = kits::http::kMask;
        } else {
            maskAlertMembers(alert, kNotificationAlertTexts);
        }
    }
    maskAlertMembers(payload.if_contains("qg"), kPushSdkAlertTexts);
    return kits::http::maskBody(boost::json::serialize(payload), "application/json");
}

} // namespace

void AppDelegate::didRegisterForRemoteNotifications(platform::UIApplication& application,
                                                    const std::string& deviceToken) {
    (void)application;
    platform::MarketingService::sharedInstance().setDeviceToken(deviceToken);
}

void AppDelegate::didFailToRegisterForRemoteNotifications(platform::UIApplication& application,
                                                          const std::string& errorDescription) {
    (void)application;
    std::cout << "Failed to get token, error: %@ " << errorDescription << '\n';
}

void AppDelegate::didReceiveRemoteNotification(const boost::json::object& payload,
                                               const std::function<void()>& completion) {
    platform::MarketingService::sharedInstance().didReceiveRemoteNotification(payload);
    if (completion) {
        completion();
    }
}

void AppDelegate::willPresentNotification(platform::UserNotificationCenter& center,
                                          const boost::json::object& userInfo,
                                          std::function<void(unsigned options)> completion) {
    (void)center;
    platform::MarketingService::sharedInstance().willPresentNotification(userInfo);
    completion(platform::optionBadge | platform::optionSound | platform::optionAlert);
}

void AppDelegate::didReceiveNotificationResponse(platform::UserNotificationCenter& center,
                                                 const boost::json::object& userInfo,
                                                 std::function<void()> completion) {
    (void)center;
    platform::MarketingService::sharedInstance().didReceiveNotificationResponse(userInfo);
    // The payload may carry a token or a one-time code.
    std::cout << "didReceive userInfo :" << printablePayload(userInfo) << '\n';
    completion();
}

bool AppDelegate::openURL(const std::string& url, const std::map<std::string, std::string>& options) {
    if (auto parsed = platform::URL::parse(url); parsed && URLCallbackHandler::handleURL(*parsed)) {
        URLCallbackHandler::routeStoredURL();
    }
    platform::AttributionService::sharedTracker().handleOpenUrl(url, options);
    return true;
}

bool AppDelegate::openURL(const std::string& url, const std::optional<std::string>& sourceApplication,
                          const std::optional<std::string>& annotation) {
    platform::AttributionService::sharedTracker().handleOpenURL(url, sourceApplication, annotation);
    return true;
}

bool AppDelegate::continueUserActivity(const UserActivity& activity) {
    platform::AttributionService::sharedTracker().continueUserActivity(activity.activityType,
                                                                       activity.webpageURL);
    (void)handleUniversalLink(activity);
    return true;
}

bool AppDelegate::handleUniversalLink(const UserActivity& activity) {
    return UniversalLinkRouter::route(*this, activity);
}

void AppDelegate::applicationDidBecomeActive(platform::UIApplication& application) {
    (void)application;
    platform::AttributionService::sharedTracker().trackAppLaunch();
}

void AppDelegate::applicationWillTerminate(platform::UIApplication& application) {
    (void)application;
    Defaults::remove(DefaultsKeys::selectedDate);
}

std::optional<unsigned> AppDelegate::supportedInterfaceOrientations(platform::UIApplication& application,
                                                                    platform::UIWindow* window) {
    (void)application, (void)window;
    return orientationLock;
}

} // namespace orvo
