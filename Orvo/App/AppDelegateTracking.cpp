// The tracking-permission step and its explanation alert.

#include "App/AppDelegate.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AdvertisingIdentifierManager.hpp"
#include "platform/services/TrackingAuthorization.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIDevice.hpp"

#include <cstdlib>
#include <iostream>

namespace orvo {

namespace {

constexpr const char* openSettingsURLString = "app-settings:";

void storeAdvertisingIdentifier() {
    Defaults::set(DefaultsKeys::idfaKey,
                  platform::AdvertisingIdentifierManager::sharedManager().advertisingIdentifier());
}

// Reads the leading digits as a number, so "14.5" gives 14 and passes while "9.3" gives 9 and does
// not; compared as text, "9.3" would sort above "14". An empty version counts as not asking.
bool asksForTracking() {
    const std::string& version = platform::UIDevice::current().systemVersion();
    return !version.empty() && std::atoi(version.c_str()) >= 14;
}

} // namespace

// Below version 14 the identifier is stored at once and showSettingsAlert goes unused. Otherwise
// the request is queued on the main run loop and its answer goes to handleTrackingStatus.
void AppDelegate::requestTrackingPermission(bool showSettingsAlert) {
    if (!asksForTracking()) {
        storeAdvertisingIdentifier();
        return;
    }
    // Both nested callbacks hold the delegate weakly, so an answer that arrives after it is gone
    // is dropped.
    platform::WeakRef<AppDelegate> self(this);
    platform::RunLoop::main().async([self, showSettingsAlert] {
        platform::TrackingAuthorization::shared().requestTrackingAuthorization(
            [self, showSettingsAlert](platform::TrackingAuthorization::Status status) {
                if (AppDelegate* delegate = self.get()) {
                    delegate->handleTrackingStatus(static_cast<int>(status), showSettingsAlert);
                }
            });
    });
}

void AppDelegate::handleTrackingStatus(int status, bool showSettingsAlert) {
    std::cout << "Tracking authorization status: " << status << '\n';
    // Every status but authorized leads to the alert step, which decides for itself whether to
    // show anything.
    if (status != static_cast<int>(platform::TrackingAuthorization::Status::authorized)) {
        showTrackingSettingsAlert(showSettingsAlert);
    }
    // Runs for each status, and does not wait for the person to answer the alert.
    storeAdvertisingIdentifier();
}

void AppDelegate::showTrackingSettingsAlert(bool showSettingsAlert) {
    auto alert = platform::UIAlertController::make(
        "Allow Orvo+ to track your activity across other companies\u2019 apps and websites?",
        "This app uses tracking data to show your personalized contents",
        platform::UIAlertControllerStyle::alert);
    alert->addAction(platform::UIAlertAction::make("Cancel", platform::UIAlertActionStyle::defaultStyle));
    alert->addAction(platform::UIAlertAction::make(
        "Settings", platform::UIAlertActionStyle::defaultStyle,
        [](platform::UIAlertAction&) { platform::UIApplication::shared().open(openSettingsURLString); }));
    // Both conditions must hold. Returning here also leaves the stored tracking flag as it was, so
    // a later check can still show the alert.
    if (!showSettingsAlert || !launchedBefore) {
        return;
    }
    if (window && window->rootViewController()) {
        window->rootViewController()->present(alert, true);
    }
    // AppVersionManager passes the negation of this flag as showSettingsAlert, so once it is true
    // the next version check hands in false and the alert is not repeated.
    platform::UserDefaults::standard().setBool(PlainDefaultsKeys::tracking, true);
}

} // namespace orvo
