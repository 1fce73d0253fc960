/*
 * Runs the start-up version check as a chain of requests. checkVersion enters check, which asks
 * for the version status when a version and a token are at hand, and otherwise fetches a visitor
 * token and enters check again with a higher count. The decoded answer reaches
 * handleVersionStatus, which either shows the update pop-up or starts the delegate's tracking
 * step. The token in Defaults is what links the two requests, and the count travels as an
 * argument, so separate checks do not disturb each other.
 */
#include "App/AppVersion/AppVersionManager.hpp"

#include "App/AppDelegate.hpp"
#include "App/AppVersion/UpdatePopup.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/VisitorToken.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <iostream>

namespace orvo {

namespace {

// The first visitor request and one retry: a service that keeps answering without a usable token
// must not keep the check asking.
constexpr int maxVisitorRequests = 2;

// Null when there is no key window or it has no root controller; the root is tested first because
// its pointer is handed on.
platform::UIViewController* keyRootTop() {
    platform::UIWindow* window = platform::UIApplication::shared().keyWindow();
    if (window == nullptr || !window->rootViewController()) {
        return nullptr;
    }
    return topMostViewController(window->rootViewController().get());
}

// The flag handed to the tracking step: the negation of a stored Boolean "Tracking", true when
// nothing (or something else) is stored.
bool trackingAlertAllowed() {
    // A stored true gives false and a stored false gives true. The type is tested so that a value
    // of another kind counts as absent.
    auto stored = platform::UserDefaults::standard().object(PlainDefaultsKeys::tracking);
    if (stored && stored->is_bool()) {
        return !stored->get_bool();
    }
    return true;
}

} // namespace

AppVersionManager& AppVersionManager::shared() {
    static AppVersionManager instance;
    return instance;
}

void AppVersionManager::checkVersion() {
    check(0);
}

// With no token ever stored, the calls run check(0), visitor request, check(1), visitor request,
// check(2), which prints the message and stops. The token is read afresh on each pass, so one
// stored in between is picked up.
void AppVersionManager::check(int visitorRequests) {
    const std::string& version = platform::Bundle::main().shortVersion();
    auto token = Defaults::get(DefaultsKeys::token);
    if (!version.empty() && token) {
        requestVersionStatus(version);
    } else if (visitorRequests < maxVisitorRequests) {
        requestVisitor(visitorRequests);
    } else {
        std::cout << "Version check: no token after " << visitorRequests << " visitor requests, giving up\n";
    }
}

void AppVersionManager::requestVersionStatus(const std::string& version) {
    provider.request(
        AppVersionApi::getVersionStatus{version},
        deliver<VersionStatusModel, AnswerReading::decoded>(platform::WeakRef<AppVersionManager>(this),
                                                            &AppVersionManager::versionStatusAnswered));
}

void AppVersionManager::versionStatusAnswered(ApiOutcome<VersionStatusModel> outcome) {
    if (const VersionStatusModel* record = outcome.model()) {
        handleVersionStatus(*record);
    }
}

// Starts the count at 0, so a direct call has the same limit as a full check and also continues
// into check once answered.
void AppVersionManager::requestVisitor() {
    requestVisitor(0);
}

void AppVersionManager::requestVisitor(int visitorRequests) {
    fetchVisitorToken(provider, AppVersionApi{AppVersionApi::visitor{}},
                      [visitorRequests](const ApiOutcome<VisitorModel>& outcome) {
                          // A failed request ends the check here; the retry is only for an answer
                          // that arrived but left no token to use.
                          if (outcome.failure() != nullptr) {
                              return;
                          }
                          AppVersionManager::shared().check(visitorRequests + 1);
                      });
}

void AppVersionManager::handleVersionStatus(const VersionStatusModel& record) {
    if (!record.status || !record.status->status) {
        return;
    }
    // Only 1, 2 and 3 are acted on; an absent or other number ends the check with nothing shown.
    const std::int64_t status = *record.status->status;
    if (status != 1 && status != 2 && status != 3) {
        return;
    }
    // Used purely as a test that a screen is up. It comes before the split below, so without a
    // root controller the tracking step is skipped as well.
    if (keyRootTop() == nullptr) {
        return;
    }
    if (status == 3) {
        if (auto* delegate = AppDelegate::current()) {
            delegate->requestTrackingPermission(trackingAlertAllowed());
        }
        return;
    }
    // Status 1 passes false for a forced update and 2 passes true for an offered one. An absent
    // message gives an empty body.
    presentUpdatePopup(record.status->messageClient.value_or(std::string()), status == 2);
}

void AppVersionManager::presentUpdatePopup(const std::string& body, bool offered) {
    UpdatePopupContent popup;
    popup.title = platform::localizedString(platform::Bundle::main(), "Info!");
    popup.body = body;
    popup.okTitle = "Update";
    popup.interactive = offered;
    if (offered) {
        // Hiding is left to the action itself, so the offered card closes after the store page has
        // been asked for.
        popup.okAction = [] {
            AppVersionManager::shared().openStorePage();
            hideUpdatePopup();
        };
        popup.cancelTitle = platform::localizedString(platform::Bundle::main(), "Skip");
        popup.cancelAction = [] { hideUpdatePopup(); };
    } else {
        // No hide call and no cancel button here: cancelTitle stays unset and interactive is
        // false, so a forced update offers no way past the card.
        popup.okAction = [] { AppVersionManager::shared().openStorePage(); };
    }
    showUpdatePopup(std::move(popup));
}

std::string AppVersionManager::storePageAddress() {
    const platform::Bundle bundle = platform::Bundle::main();
    return "itms-apps://" + bundle.settingString("appStoreHost").value_or(std::string()) + "/app/id" +
           bundle.settingString("appStoreId").value_or(std::string()) + "?ls=1";
}

void AppVersionManager::openStorePage() {
    auto url = platform::URL::parse(storePageAddress());
    platform::UIApplication& application = platform::UIApplication::shared();
    if (!url || !application.canOpenURL(url->absoluteString())) {
        return;
    }
    application.open(url->absoluteString());
}

} // namespace orvo
