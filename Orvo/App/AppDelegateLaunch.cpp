// The launch sequence, in the order the app has always brought its services up.

#include "App/AppDelegate.hpp"
#include "App/Push/NotificationExtensionBundles.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Analytics/Measurement/MeasurementConfiguration.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/media/AVAudioSession.hpp"
#include "platform/services/AppServicesConfiguration.hpp"
#include "platform/services/AttributionService.hpp"
#include "platform/services/AudienceMeasurementService.hpp"
#include "platform/services/CrashReportingService.hpp"
#include "platform/services/ErrorMonitoringService.hpp"
#include "platform/services/KeyboardAvoidanceManager.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/services/WebViewPrewarmer.hpp"
#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UINavigationBar.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <iostream>

namespace orvo {

namespace {

// Posted by hand during launch; observers must register under exactly this text.
constexpr const char* screenCapturedDidChange = "UIScreenCapturedDidChangeNotification";
constexpr const char* serviceFileName = "GoogleService-Info.json";
constexpr const char* audienceApplicationName = "ORVOPLUS";

// Looks for either marker anywhere in the identifier, leading dot included: "tv.dev-orvo.app" is a
// test build, "dev-orvo.app" is not.
bool isTestBuild(const std::string& identifier) {
    return identifier.find(".dev-orvo") != std::string::npos ||
           identifier.find(".rc-orvo") != std::string::npos;
}

// A setting missing from the bundle becomes empty text, so the launch goes on and the service
// concerned receives an empty key.
std::string setting(const char* name) {
    return platform::Bundle::main().settingString(name).value_or(std::string());
}

// atoi stops at the first character that is not a digit, so "12.4.1" gives 12. An empty version
// gives 0 and counts as older than any release tested for.
int systemMajorVersion() {
    const std::string& version = platform::UIDevice::current().systemVersion();
    return version.empty() ? 0 : std::atoi(version.c_str());
}

const std::string& bundleIdentifierOrStop() {
    const std::string& identifier = platform::Bundle::main().identifier();
    if (identifier.empty()) {
        platform::fatalError("The app's bundle has no identifier");
    }
    return identifier;
}

// Runs before setRootView, so the colours are in place when the first navigation bar is shown. The
// status bar backdrop may be absent and is then left alone.
void applyBarAppearance() {
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(platform::UIColor::rgb255(28, 28, 28));
    }
    platform::UINavigationBarAppearance& bar = platform::UINavigationBar::appearance();
    bar.barTintColor = palette::darkGrey;
    bar.tintColor = platform::UIColor::white();
    bar.titleTextAttributes =
        platform::TextAttributes{std::nullopt, platform::UIColor::white(), std::nullopt};
}

} // namespace

// Runs every step in turn on the calling thread. Two faults in the bundle stop the launch through
// fatalError: an empty identifier, met in startMeasurementAndPush, and an absent service file.
// Other failures seen here are printed or ignored, and the launch still answers true.
bool AppDelegate::didFinishLaunching(platform::UIApplication& application,
                                     const std::optional<LaunchOptions>& launchOptions) {
    (void)application;
    // Before any request: a sign-out whose removal could not be saved is finished first.
    SessionService::resumeAtLaunch();
    requestTrackingPermission(false);
    applyBarAppearance();
    startMeasurementAndPush();
    requestNotificationPermission();
    configureKeyboardManager();

    // An absent file is fatal, while a file that is present but yields no options is only reported
    // below. The check must stay ahead of the dereference of serviceFile.
    auto serviceFile = platform::Bundle::main().resourcePath(serviceFileName);
    if (!serviceFile) {
        platform::fatalError("The app's bundle has no " + std::string(serviceFileName));
    }
    if (auto options = platform::AppServicesOptions::fromFile(*serviceFile)) {
        platform::AppServicesConfiguration::shared().configure(*options);
    } else {
        // The app goes on without the app-services SDK rather than without a window.
        std::cout << "Launch: the service file " << serviceFile->string()
                  << " does not give the app-services options; going on without them\n";
    }

    // The window and its light style are set before setRootView, so the first screen already
    // appears in that style. The style override exists from iOS 13 on, hence the version test.
    window = std::make_shared<platform::UIWindow>(platform::UIScreen::main().bounds());
    if (systemMajorVersion() >= 13) {
        window->setOverrideUserInterfaceStyle(platform::UIUserInterfaceStyle::light);
    }
    setRootView(true, launchOptions);

    // The playback category keeps sound audible with the silent switch on. Both results are
    // dropped, so a refused audio session does not hold up the launch.
    auto& audio = platform::AVAudioSession::sharedInstance();
    (void)audio.setCategory(platform::AVAudioSession::categoryPlayback);
    (void)audio.setActive(true);
    // The system posts this only when capture changes, so a recording begun before launch would go
    // unannounced. Posting it once lets the observers registered by now check the current state.
    platform::NotificationCenter::defaultCenter().post(screenCapturedDidChange);

    // The key and app id must be in place before applicationDidBecomeActive calls trackAppLaunch
    // on this same tracker.
    auto& attribution = platform::AttributionService::sharedTracker();
    attribution.setAppsFlyerDevKey(setting("attributionDevKey"));
    attribution.setAppleAppID(setting("appStoreId"));
    attribution.setIsDebug(true);

    platform::WebViewPrewarmer::shared().prepare();
    ConvivaManager::shared().setup();
    setUpUserIdentity();
    startAudienceMeasurement();
    platform::ErrorMonitoringService::shared().startWithApiKey(setting("errorMonitoringApiKey"));
    // Overwritten at every launch, so what the previous run stored here does not carry over.
    platform::UserDefaults::standard().setString(PlainDefaultsKeys::showPopupProfile, "");
    return true;
}

// initSdk_ has to come first: before a start, setEnvironmentProduction only writes a debug line
// and the choice would be lost. One test on the bundle identifier picks both the measurement
// environment and the push app id, so the two always agree.
void AppDelegate::startMeasurementAndPush() {
    ZenkaDigitalAnalytics::initSdk_(measurementClientKey(), measurementProductDomain());
    const std::string& identifier = bundleIdentifierOrStop();
    ZenkaDigitalAnalytics::setEnvironmentProduction(!isTestBuild(identifier));

    auto& push = platform::MarketingService::sharedInstance();
    const std::string appId =
        setting(isTestBuild(identifier) ? "pushAppIdDevelopment" : "pushAppIdProduction");
    push.start(appId, pushAppGroup(platform::Bundle::main()));
}

// The delegate is set during launch, ahead of the request, because the system delivers the
// notification response that opened the app only to a delegate present by the end of launching.
// The answer handler captures nothing, so it may run at any later time.
void AppDelegate::requestNotificationPermission() {
    auto& center = platform::UserNotificationCenter::current();
    center.setDelegate(this);
    center.requestAuthorization(platform::optionAlert | platform::optionSound | platform::optionBadge,
                                [](bool granted, const std::optional<std::string>& error) {
                                    std::cout << "granted: " << (granted ? "true" : "false") << '\n';
                                    if (error) {
                                        std::cout << "Error: " << *error << '\n';
                                    }
                                });
}

void AppDelegate::configureKeyboardManager() {
    auto& keyboard = platform::KeyboardAvoidanceManager::shared();
    keyboard.setEnable(true);
    keyboard.setEnableAutoToolbar(false);
    // Screens are excluded by class name as text; renaming either class without changing its
    // string here would bring distance handling back with no compile error.
    keyboard.addDisabledDistanceHandlingClass("LiveTVViewController");
    keyboard.addDisabledDistanceHandlingClass("TalentCommentsViewController");
}

// Without a stored profile it returns early, leaving userId empty and the crash reporter without
// an id from here. Otherwise both receive the same identity, which SessionService derives from the
// profile.
void AppDelegate::setUpUserIdentity() {
    auto profile = ProfileStore::read();
    if (!profile) {
        return;
    }
    const std::string identity = SessionService::crashReportIdentity(*profile);
    userId = identity;
    platform::CrashReportingService::crashlytics().setUserID(identity);
}

// The publisher id and application name are given before start(), so measurement begins with its
// configuration complete.
void AppDelegate::startAudienceMeasurement() {
    auto& audience = platform::AudienceMeasurementService::configuration();
    audience.addClientWithPublisherId(setting("audienceMeasurementPublisherId"));
    audience.setApplicationName(audienceApplicationName);
    audience.start();
}

} // namespace orvo
