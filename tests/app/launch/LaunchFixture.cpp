#include "LaunchFixture.hpp"

#include "support/UIKitFixture.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "App/DeepLink/URLSchemeManager.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/media/AVAudioSession.hpp"
#include "platform/services/AdvertisingIdentifierManager.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/AppServicesConfiguration.hpp"
#include "platform/services/AttributionService.hpp"
#include "platform/services/AudienceMeasurementService.hpp"
#include "platform/services/CrashReportingService.hpp"
#include "platform/services/ErrorMonitoringService.hpp"
#include "platform/services/KeyboardAvoidanceManager.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/services/TrackingAuthorization.hpp"
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/services/WebViewPrewarmer.hpp"
#include "platform/uikit/UIApplication.hpp"

namespace launchtest {

namespace {

void resetStandIns() {
    platform::AnalyticsService::shared().reset();
    platform::AppServicesConfiguration::shared().reset();
    platform::AttributionService::sharedTracker().reset();
    platform::AudienceMeasurementService::configuration().reset();
    platform::CrashReportingService::crashlytics().reset();
    platform::ErrorMonitoringService::shared().reset();
    platform::KeyboardAvoidanceManager::shared().reset();
    platform::MarketingService::sharedInstance().reset();
    platform::TrackingAuthorization::shared().reset();
    platform::UserNotificationCenter::current().reset();
    platform::VideoQualityService::shared().reset();
    platform::WebViewPrewarmer::shared().reset();
    platform::AdvertisingIdentifierManager::sharedManager().reset();
    platform::AVAudioSession::sharedInstance().reset();
    platform::ServiceRecorder::clearJournal();
    orvo::ConvivaManager::shared().reset();
    orvo::ZenkaDigitalAnalytics::resetInstance();
    orvo::URLSchemeManager::shared().reset();
}

} // namespace

void LaunchFixture::SetUp() {
    support::DemoServiceFixture::SetUp();
    support::resetUIKit();
    loop().useVirtualClock();
    platform::UserDefaults::resetStandard();
    resetStandIns();
}

void LaunchFixture::TearDown() {
    if (app && app->window) {
        app->window->setRootViewController(nullptr);
    }
    platform::UIApplication::shared().setDelegate(nullptr);
    app.reset();
    support::resetUIKit();
    resetStandIns();
    platform::UserDefaults::resetStandard();
    support::DemoServiceFixture::TearDown();
}

orvo::AppDelegate& LaunchFixture::launch(const std::optional<orvo::LaunchOptions>& options) {
    app = orvo::launchApplication(options);
    return *app;
}

void LaunchFixture::answerRequests(std::size_t count) {
    ASSERT_TRUE(runUntilRequests(count)) << "the app sent " << demo().requestCount() << " requests";
    ASSERT_TRUE(loop().runUntil([] { return kits::http::Provider::requestsInFlight() == 0; }, 10));
    loop().runOnce(0);
}

void LaunchFixture::settle() {
    for (int pass = 0; pass < 10; ++pass) {
        ASSERT_TRUE(loop().runUntil([] { return kits::http::Provider::requestsInFlight() == 0; }, 10));
        loop().runOnce(0);
        if (kits::http::Provider::requestsInFlight() == 0) {
            return;
        }
    }
}

platform::UIViewController* LaunchFixture::root() const {
    platform::UIWindow* window = platform::UIApplication::shared().keyWindow();
    return window ? window->rootViewController().get() : nullptr;
}

} // namespace launchtest
