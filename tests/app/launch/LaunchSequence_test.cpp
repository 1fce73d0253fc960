#include "LaunchFixture.hpp"

#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "App/DeepLink/URLSchemeManager.hpp"
#include "App/Introduction/IntroductionViewController.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Core/Storage/WithdrawnCredentials.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Keychain.hpp"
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
#include "platform/services/UserNotificationCenter.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/services/WebViewPrewarmer.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>

#include "TestPaths.hpp"
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace launchtest {
namespace {

using orvo::PlainDefaultsKeys::launchedBefore;
using orvo::PlainDefaultsKeys::showPopupProfile;
using platform::ServiceRecorder;

platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

class LaunchTest : public LaunchFixture {};

TEST_F(LaunchTest, FirstLaunchShowsTheIntroductionAndStoresTheFlagBeforeAnyPage) {
    launch();

    auto* introduction = dynamic_cast<orvo::IntroductionViewController*>(root());
    ASSERT_NE(introduction, nullptr) << "the introduction is the root, without a navigation controller";
    // Checked before the loop has turned, so the flag must be stored by launch() itself and not by
    // an answer or a later step. The empty page list on the next line shows that no answer has
    // been handled yet.
    EXPECT_TRUE(defaults().boolForKey(launchedBefore));
    EXPECT_TRUE(introduction->introListDetail.empty());

    answerRequests(1);
    // Stops the test here if the pages are missing, since the next line reads the first one.
    ASSERT_EQ(introduction->introListDetail.size(), 3u);
    EXPECT_EQ(introduction->introListDetail[0].title, "Four channels, live");
    EXPECT_EQ(introduction->pageControl->numberOfPages(), 3);
    // Entry 0 is the first request of the run. The pages' pictures can only be asked for once this
    // answer has given their addresses.
    const auto intro = demo().requests().at(0);
    EXPECT_EQ(intro.path, "/api/v1/introduction");
    EXPECT_EQ(intro.queryValue("code"), "3.0.0");
    EXPECT_EQ(intro.header("Authorization"), std::nullopt) << "no token is stored yet";
}

TEST_F(LaunchTest, FirstLaunchRunsTheVersionCheckOneSecondLaterWithAVisitorTokenFirst) {
    // The service's calls, without the pages' pictures, which load beside them.
    const auto calls = [&] {
        // Builds a new list from the log on every call, so a later call also sees the requests
        // that came in between.
        std::vector<demo_service::RecordedRequest> found;
        for (const auto& request : demo().requests()) {
            if (!request.path.starts_with("/images/")) {
                found.push_back(request);
            }
        }
        return found;
    };
    launch();
    answerRequests(1);
    // Moving the clock makes timers due and the extra turn runs work they queue, so a check that
    // started too early would show up in the count below.
    loop().advance(0.9);
    loop().runOnce(0);
    EXPECT_EQ(calls().size(), 1u) << "nothing before the second has passed";

    // Completes the second: 0.9 + 0.1 = 1.0. The drain then carries the whole chain, in which the
    // visitor answer has to arrive before the version check can be sent with its token.
    loop().advance(0.1);
    EXPECT_TRUE(drain());
    const std::vector<demo_service::RecordedRequest> requests = calls();
    // The introduction, the visitor token and the version check, in that order. An exact count
    // also rules out a second visitor request.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].path, "/api/v1/visitor");
    EXPECT_EQ(requests[1].header("Authorization"), std::nullopt);
    EXPECT_EQ(requests[2].path, "/api/v1/version-status");
    EXPECT_EQ(requests[2].queryValue("platform"), "ios");
    EXPECT_EQ(requests[2].queryValue("code"), "3.0.0");
    // This token comes from the answer to the visitor request just before, which itself went out
    // without one.
    EXPECT_EQ(requests[2].header("Authorization"), "visitor-demo-token");

    // No update pending: the tracking step runs, but its alert never shows in the first launch.
    loop().runOnce(0);
    loop().runOnce(0);
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    // Asks whether a value exists at all, because a stored false would also mean that the tracking
    // step had written its answer.
    EXPECT_FALSE(defaults().boolean(orvo::PlainDefaultsKeys::tracking).has_value());
}

// A sign-out in an earlier run could not save the keychain: its file still holds the token the
// sign-out took back. The launch removes it before any request, and none carries it.
TEST_F(LaunchTest, ALaunchFinishesASignOutTheKeychainCouldNotSave) {
    // Makes this a later launch, so the home page's requests are among those checked for the
    // token.
    defaults().setBool(launchedBefore, true);
    // Sets up what the failed sign-out left behind: the token is still stored, and it is also
    // listed as withdrawn. Both must be in place before launch(), which compares nothing later on
    // the test's behalf.
    orvo::Defaults::set(orvo::DefaultsKeys::token, std::string("withdrawn-token"));
    orvo::WithdrawnCredentials::add({"withdrawn-token"});
    forgetStores();
    launch();
    // Searches the raw bytes of the file instead of asking the defaults for the token, because the
    // point is what remains on disk. It runs before the clock moves, so the removal has to be part
    // of launch() itself.
    std::ifstream file(platform::Keychain::standard().path(), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored.find("withdrawn-token"), std::string::npos);
    EXPECT_TRUE(orvo::WithdrawnCredentials::empty());

    loop().advance(1.0);
    answerRequestFor("/api/v1/version-status");
    const auto requests = demo().requests();
    // No token is left, so the app asks for a visitor token. (The service records requests as they
    // arrive: the home page's, sent on other connections right after it, may come in before it.)
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& request) {
        return request.path == "/api/v1/visitor";
    })) << "no token is left, so a visitor token is asked for";
    // Goes through the whole log, the home page's requests included, and looks at both headers
    // that could carry the token.
    for (const auto& request : requests) {
        EXPECT_NE(request.header("Authorization"), "withdrawn-token") << request.path;
        EXPECT_NE(request.header("x_api_token"), "withdrawn-token") << request.path;
    }
}

TEST_F(LaunchTest, LaterLaunchShowsThePillarContainerInANavigationControllerWithAHiddenBar) {
    defaults().setBool(launchedBefore, true);
    // With a token stored, the version check can go out under it, without the visitor request that
    // the first launch needs.
    orvo::Defaults::set(orvo::DefaultsKeys::token, std::string("stored-token"));
    launch();

    auto* navigation = dynamic_cast<platform::UINavigationController*>(root());
    ASSERT_NE(navigation, nullptr);
    // The size is settled first because the next line reads element 0.
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(navigation->viewControllers()[0], app->pillarVc);
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    loop().advance(1.0);
    answerRequestFor("/api/v1/version-status");
    const auto requests = demo().requests();
    // Looks the check up by its path, as the home page's requests may stand before it in the log
    // and its position is not fixed.
    const auto check = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
        return request.path == "/api/v1/version-status";
    });
    ASSERT_NE(check, requests.end());
    EXPECT_EQ(check->header("Authorization"), "stored-token");

    // No update pending in a later launch: the tracking alert shows once and is remembered.
    loop().runOnce(0);
    loop().runOnce(0);
    auto* alert = dynamic_cast<platform::UIAlertController*>(navigation->presentedViewController().get());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(),
              "Allow Orvo+ to track your activity across other companies\u2019 apps and websites?");
    // The flag is already true although nobody has answered the alert, so it records that the
    // alert was shown and not what was chosen.
    EXPECT_EQ(defaults().boolean(orvo::PlainDefaultsKeys::tracking), true);
}

// The parameter is the text stored before the launch, or none when the key is to be left unset.
class ShowPopupProfileTest : public LaunchFixture,
                             public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(ShowPopupProfileTest, HoldsTheEmptyTextAfterEveryLaunch) {
    // Tests whether there is a parameter, not whether it has content, so the empty text is stored
    // too and differs from the case without a key.
    if (GetParam()) {
        defaults().setString(showPopupProfile, *GetParam());
    }
    launch();
    // An absent key would fail here as well: the launch has to write the text even where nothing
    // was stored before.
    EXPECT_EQ(defaults().string(showPopupProfile), "");
}

INSTANTIATE_TEST_SUITE_P(StoredBefore, ShowPopupProfileTest,
                         ::testing::Values(std::nullopt, std::optional<std::string>("armed"),
                                           std::optional<std::string>("")));

// What one build flavour is expected to hand to the services. The push id, the app group and the
// video quality key are names of bundle settings, which the test looks up, and not the values
// themselves.
struct EnvironmentCase {
    const char* name;
    const char* bundleIdentifier;
    const char* pushAppId;
    const char* appGroup;
    bool measurementInProduction;
    const char* videoQualityKeySetting;
};

class LaunchSdkOrderTest : public LaunchFixture, public ::testing::WithParamInterface<EnvironmentCase> {
protected:
    // Selects the flavour: the test body takes no other step to choose an environment.
    std::string bundleIdentifier() const override { return GetParam().bundleIdentifier; }
};

TEST_P(LaunchSdkOrderTest, StartsTheOutsideServicesInOrderWithTheEnvironmentsValues) {
    const EnvironmentCase& c = GetParam();
    // A stored profile, even one without an email or phone, makes the launch tell the crash
    // reporter a user id. Without it the setUserID entry expected below would be missing, as the
    // noProfile case of UserIdentityTest shows.
    orvo::ProfileStore::write(orvo::ProfileModel{orvo::DataProfileModel{}, {}, {}});
    launch();

    using Entry = ServiceRecorder::JournalEntry;
    const auto& push = platform::MarketingService::sharedInstance();
    const auto& center = platform::UserNotificationCenter::current();
    const auto& keyboard = platform::KeyboardAvoidanceManager::shared();
    const auto& attribution = platform::AttributionService::sharedTracker();
    const auto& quality = platform::VideoQualityService::shared();
    const auto& audience = platform::AudienceMeasurementService::configuration();
    // Pairs the service object with the name of the call. Comparing the whole journal checks the
    // order across services and also that no further call was made, so a new start-up call needs
    // an entry here at its exact place.
    const std::vector<Entry> expected{
        {&push, "start"},
        {&center, "setNotificationCategories"},
        {&center, "setDelegate"},
        {&center, "requestAuthorization"},
        {&keyboard, "setEnable"},
        {&keyboard, "setEnableAutoToolbar"},
        {&keyboard, "addDisabledDistanceHandlingClass"},
        {&keyboard, "addDisabledDistanceHandlingClass"},
        {&platform::AppServicesConfiguration::shared(), "configure"},
        {&platform::AnalyticsService::shared(), "configure"},
        {&attribution, "setDevKey"},
        {&attribution, "setAppleAppID"},
        {&attribution, "setIsDebug"},
        {&platform::WebViewPrewarmer::shared(), "prepare"},
        {&quality, "createWithCustomerKey"},
        {&quality, "createVideoAnalytics"},
        {&platform::CrashReportingService::crashlytics(), "setUserID"},
        {&audience, "addClient"},
        {&audience, "setApplicationName"},
        {&audience, "start"},
        {&platform::ErrorMonitoringService::shared(), "start"},
    };
    EXPECT_EQ(ServiceRecorder::journal(), expected);

    const platform::Bundle bundle = platform::Bundle::main();
    // Reads the expected value from the main bundle, so the test repeats no ids. The key must
    // exist in the bundle, because the setting is dereferenced straight away.
    auto value = [&](const char* key) { return platform::ServiceValue(*bundle.settingString(key)); };
    EXPECT_EQ(
        push.lastCall("start")->parameters,
        (platform::ServiceParameters{{"app_id", value(c.pushAppId)}, {"app_group", value(c.appGroup)}}));
    ASSERT_NE(orvo::ZenkaDigitalAnalytics::instance(), nullptr);
    // True for the production bundle alone; the development and staging rows expect false.
    EXPECT_EQ(orvo::ZenkaDigitalAnalytics::instance()->isProduction(), c.measurementInProduction);
    EXPECT_EQ(quality.lastCall("createWithCustomerKey")->parameters.at("customerKey"),
              value(c.videoQualityKeySetting));
    EXPECT_EQ(center.lastCall("requestAuthorization")->parameters.at("options"),
              platform::ServiceValue(std::int64_t{7}));
    // These two names account for the two addDisabledDistanceHandlingClass entries in the journal.
    EXPECT_EQ(keyboard.disabledDistanceHandlingClasses(),
              (std::vector<std::string>{"LiveTVViewController", "TalentCommentsViewController"}));
    EXPECT_EQ(attribution.lastCall("setDevKey")->parameters.at("value"), value("attributionDevKey"));
    EXPECT_EQ(attribution.lastCall("setAppleAppID")->parameters.at("value"), value("appStoreId"));
    EXPECT_EQ(audience.lastCall("addClient")->parameters.at("publisher_id"),
              value("audienceMeasurementPublisherId"));
    EXPECT_EQ(audience.lastCall("setApplicationName")->parameters.at("value"),
              platform::ServiceValue("ORVOPLUS"));
    EXPECT_EQ(platform::ErrorMonitoringService::shared().lastCall("start")->parameters.at("api_key"),
              value("errorMonitoringApiKey"));
    EXPECT_EQ(platform::AVAudioSession::sharedInstance().category(),
              platform::AVAudioSession::categoryPlayback);
    EXPECT_TRUE(platform::AVAudioSession::sharedInstance().isActive());
    EXPECT_EQ(app->window->overrideUserInterfaceStyle(), platform::UIUserInterfaceStyle::light);

    // The tracking request runs on the next turn of the main queue; the identifier is stored then.
    EXPECT_FALSE(orvo::Defaults::get(orvo::DefaultsKeys::idfaKey).has_value());
    // The identifier is still absent on the line before, so it is these turns that store it and
    // not launch().
    loop().runOnce(0);
    loop().runOnce(0);
    EXPECT_EQ(orvo::Defaults::get(orvo::DefaultsKeys::idfaKey),
              platform::AdvertisingIdentifierManager::sharedManager().advertisingIdentifier());
    EXPECT_TRUE(drain());
}

// Development and staging differ in their bundle identifier but share the same settings, while
// production has its own. The name of a row becomes the last part of the test's name, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Environments, LaunchSdkOrderTest,
    ::testing::Values(EnvironmentCase{"development", "tv.orvo.app.dev-orvo", "pushAppIdDevelopment",
                                      "pushAppGroupStaging", false, "videoQualityCustomerKeyTest"},
                      EnvironmentCase{"staging", "tv.orvo.app.rc-orvo", "pushAppIdDevelopment",
                                      "pushAppGroupStaging", false, "videoQualityCustomerKeyTest"},
                      EnvironmentCase{"production", "tv.orvo.app", "pushAppIdProduction",
                                      "pushAppGroupProduction", true, "videoQualityCustomerKeyProduction"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored profile and the user id expected from it. An expected empty text means the reporter is
// told an empty id, which is not the same as no call at all.
struct IdentityCase {
    const char* name;
    std::optional<orvo::DataProfileModel> data;
    std::optional<std::string> expected; // none: nothing told to the crash reporter
};

// Fills in just the two members the user id is taken from; the others keep their defaults.
orvo::DataProfileModel profileData(std::optional<std::string> email, std::optional<std::string> phone) {
    orvo::DataProfileModel data;
    data.email = std::move(email);
    data.phoneNumber = std::move(phone);
    return data;
}

class UserIdentityTest : public LaunchFixture, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(UserIdentityTest, TellsTheCrashReporterWhoIsSignedIn) {
    const IdentityCase& c = GetParam();
    // The noData and noProfile rows both carry no data, so the name tells them apart: noData
    // stores a profile with an empty data part, noProfile stores nothing.
    if (std::string(c.name) != "noProfile") {
        orvo::ProfileStore::write(orvo::ProfileModel{c.data, {}, {}});
    }
    launch();
    EXPECT_TRUE(drain());
    EXPECT_EQ(app->userId, c.expected);
    // Holds no value when the call was never made, which is what the noProfile row expects.
    auto told = platform::CrashReportingService::crashlytics().lastCall("setUserID");
    if (c.expected) {
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->parameters.at("value"), platform::ServiceValue(*c.expected));
    } else {
        EXPECT_FALSE(told.has_value());
    }
}

// The email comes first and the phone stands in for an empty one: an email of "" with the phone
// "+3861234" gives "+3861234". With neither, the id is the empty text.
INSTANTIATE_TEST_SUITE_P(
    Profiles, UserIdentityTest,
    ::testing::Values(IdentityCase{"email", profileData("ana@example.com", "+3861234"), "ana@example.com"},
                      IdentityCase{"emptyEmailUsesPhone", profileData("", "+3861234"), "+3861234"},
                      IdentityCase{"neither", profileData(std::nullopt, std::nullopt), ""},
                      IdentityCase{"noData", std::nullopt, ""},
                      IdentityCase{"noProfile", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Replaces one resource file with options of the wrong type and checks that the launch carries on
// past the service that needs them.
TEST_F(LaunchTest, UnreadableServiceOptionsStillGiveAWindowAndTheRestOfTheLaunch) {
    namespace fs = std::filesystem;
    // Works on a copy in the sandbox, so the source tree's own resources stay as they are.
    const fs::path resources = sandbox() / "BrokenBundle";
    fs::copy(fs::path(ORVO_SOURCE_DIR) / "Orvo/Resources", resources, fs::copy_options::recursive);
    // Valid JSON, but the project id is a number and not a text. The temporary stream closes at
    // the end of this statement, so the file is complete before the bundle is loaded.
    std::ofstream(resources / "GoogleService-Info.json", std::ios::trunc) << "{\"PROJECT_ID\": 7}";
    std::string error;
    auto broken = platform::Bundle::load(resources, error);
    ASSERT_TRUE(broken) << error;
    const platform::Bundle demoBundle = support::demoBundle(demo(), bundleIdentifier());
    // The copied resources know nothing of the demo service, so its certificate file and
    // connection settings are carried over from the demo bundle. The bundle has to become the main
    // one before launch().
    platform::Bundle::setMain(broken->withIdentifier(bundleIdentifier())
                                  .withSetting("httpCAFile", *demoBundle.setting("httpCAFile"))
                                  .withSetting("httpConnectTo", *demoBundle.setting("httpConnectTo")));

    launch();
    ASSERT_NE(app->window, nullptr);
    EXPECT_NE(dynamic_cast<orvo::IntroductionViewController*>(root()), nullptr);
    EXPECT_FALSE(platform::AppServicesConfiguration::shared().isConfigured());
    // Error monitoring is the last service in the order that LaunchSdkOrderTest expects, so its
    // start shows that the steps after the failed configuration still ran.
    EXPECT_TRUE(platform::ErrorMonitoringService::shared().isStarted());
    EXPECT_EQ(defaults().string(showPopupProfile), "");
    EXPECT_TRUE(drain());
}

// One launch from a notification: whether the app had run before, the payload if there is one, and
// the link expected to be routed, or none if the link is to be dropped.
struct DeepLinkCase {
    const char* name;
    bool launchedBefore;
    std::optional<boost::json::value> payload;
    std::optional<std::string> routed;
};

class LaunchDeepLinkTest : public LaunchFixture, public ::testing::WithParamInterface<DeepLinkCase> {};

TEST_P(LaunchDeepLinkTest, RoutesTheLaunchNotificationsLinkOneSecondAfterTheRoot) {
    const DeepLinkCase& c = GetParam();
    // The first name is the key in the defaults and the second is the row's flag. A stored false
    // has the same effect as a missing key, so it gives a first launch.
    defaults().setBool(launchedBefore, c.launchedBefore);
    orvo::Defaults::set(orvo::DefaultsKeys::token, std::string("stored-token"));
    launch(orvo::LaunchOptions{c.payload});
    // Stops just short of the second, so a link routed too early is caught; the remaining 0.01
    // then brings the clock to 1.0.
    loop().advance(0.99);
    EXPECT_TRUE(orvo::URLSchemeManager::shared().routedURLs().empty());

    loop().advance(0.01);
    std::vector<std::string> routed;
    for (const auto& url : orvo::URLSchemeManager::shared().routedURLs()) {
        routed.push_back(url.absoluteString());
    }
    // Compares the whole list, so a link routed twice fails as well as one that is lost.
    EXPECT_EQ(routed, c.routed ? std::vector<std::string>{*c.routed} : std::vector<std::string>{});
    EXPECT_TRUE(drain());
}

// Throws on malformed text, so a row with a broken literal cannot pass as a row without a payload.
boost::json::value payload(const char* json) {
    return boost::json::parse(json);
}

// Only the first row routes its link. The others each change one thing: another scheme, a text
// that is no URL, a number in place of a text, no payload, and a first launch, where even the
// app's own scheme is dropped.
INSTANTIATE_TEST_SUITE_P(
    Payloads, LaunchDeepLinkTest,
    ::testing::Values(
        DeepLinkCase{"ownScheme", true, payload(R"({"deepLink":"rc-orvoplus://open/episode?content_id=12"})"),
                     "rc-orvoplus://open/episode?content_id=12"},
        DeepLinkCase{"otherScheme", true, payload(R"({"deepLink":"orvoplus://open/episode"})"), std::nullopt},
        DeepLinkCase{"notAURL", true, payload(R"({"deepLink":"not a link"})"), std::nullopt},
        DeepLinkCase{"notAText", true, payload(R"({"deepLink":12})"), std::nullopt},
        DeepLinkCase{"noPayload", true, std::nullopt, std::nullopt},
        DeepLinkCase{"firstLaunch", false, payload(R"({"deepLink":"rc-orvoplus://open/episode"})"),
                     std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace launchtest
