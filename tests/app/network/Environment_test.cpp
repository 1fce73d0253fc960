/*
 * Checks how the app's flavour, and the addresses and ad units that depend on it, are worked out
 * from a bundle. environmentFor reads the flavour from the bundle identifier; serviceAddress takes
 * a bundle and adUnit a flavour. The no-argument readers such as restBaseV1() go by the main
 * bundle instead and keep what they first read until the main run loop is reset. Tests of those
 * readers therefore share process-wide state and use a fixture that resets it.
 */
#include "Core/Network/Environment.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include <filesystem>
#include <string>

namespace orvo {
namespace {

// The `.dev-orvo` and `.rc-orvo` parts are what select development and staging; an identifier with
// neither means production.
const std::string kDevelopment = "tv.orvo.app.dev-orvo";
const std::string kStaging = "tv.orvo.app.rc-orvo";
const std::string kProduction = "tv.orvo.app";

platform::Bundle appBundle(const std::string& identifier) {
    std::string error;
    // Loads the app's own resources, and the identifier alone is then swapped, so three flavours
    // come from one set of files. If loading fails the test is marked failed and goes on with an
    // empty bundle, for which addresses are empty strings.
    auto bundle = platform::Bundle::load(std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources", error);
    EXPECT_TRUE(bundle) << error;
    return bundle ? bundle->withIdentifier(identifier) : platform::Bundle();
}

TEST(EnvironmentTest, BundleIdentifierChoosesTheFlavour) {
    const struct {
        const char* identifier;
        // A marker counts wherever it stands, not just at the end: `.dev-orvo.rc-orvo` is
        // development. Whatever matches neither marker, the empty identifier included, falls to
        // production.
        Environment expected;
    } cases[] = {
        {"tv.orvo.app.dev-orvo", Environment::development},
        {"tv.orvo.app.rc-orvo", Environment::staging},
        {"tv.orvo.app", Environment::production},
        {"tv.orvo.app.rc-orvo.dev-orvo", Environment::development}, // development is tested first
        {"tv.orvo.app.dev-orvo.rc-orvo", Environment::development},
        {"tv.orvo.app.DEV-ORVO", Environment::production}, // case-sensitive
        {"tv.orvo.app.Rc-orvo", Environment::production},
        {"tv.orvo.app-dev-orvo", Environment::production}, // the marker starts with a dot
        {"", Environment::production},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(environmentFor(c.identifier), c.expected) << c.identifier;
    }
}

TEST(EnvironmentTest, EveryAddressInEveryFlavour) {
    const struct {
        ServiceAddress address;
        // Written out in full because the flavours do not follow one pattern: radio uses its
        // staging host for development, games has one address for the three, and the short video
        // API has a host of its own in production but shares the API host elsewhere.
        const char* development;
        const char* staging;
        const char* production;
    } cases[] = {
        {ServiceAddress::restBaseV1, "https://api.dev.orvo.example/api/v1",
         "https://api.staging.orvo.example/api/v1", "https://api.orvo.example/api/v1"},
        {ServiceAddress::restBaseV2, "https://api.dev.orvo.example/api/v2",
         "https://api.staging.orvo.example/api/v2", "https://api.orvo.example/api/v2"},
        {ServiceAddress::restBaseV3, "https://api.dev.orvo.example/api/v3",
         "https://api.staging.orvo.example/api/v3", "https://api.orvo.example/api/v3"},
        {ServiceAddress::shortVideoApiBase, "https://api.dev.orvo.example",
         "https://api.staging.orvo.example", "https://shortvideo-api.orvo.example"},
        {ServiceAddress::newsApiBase, "https://api.dev.orvo.example/news/api/v1",
         "https://api.staging.orvo.example/news/api/v1", "https://news-api.orvo.example/news/api/v1"},
        // Development asks the staging host for ads.
        {ServiceAddress::adsApiBase, "https://api.staging.orvo.example/ads/v1",
         "https://api.staging.orvo.example/ads/v1", "https://api.orvo.example/ads/v1"},
        {ServiceAddress::uploadStatusBase, "https://upload.dev.orvo.example/v1",
         "https://upload.staging.orvo.example/v1", "https://upload.orvo.example/v1"},
        {ServiceAddress::uploadFilesEndpoint, "https://upload.dev.orvo.example/files/",
         "https://upload.staging.orvo.example/files/", "https://upload.orvo.example/files/"},
        {ServiceAddress::newsWebBase, "https://mobile-web.dev.orvo.example/news",
         "https://mobile-web.staging.orvo.example/news", "https://mobile-web.orvo.example/news"},
        {ServiceAddress::radioWebBase, "https://fenno-staging.orvo.example",
         "https://fenno-staging.orvo.example", "https://radio.orvo.example"},
        {ServiceAddress::gamesWebUrl, "https://altura-web.orvo.example/games",
         "https://altura-web.orvo.example/games", "https://altura-web.orvo.example/games"},
        {ServiceAddress::partnerPageUrl, "https://www.orvo.example/rozudu/content_test",
         "https://www.orvo.example/rozudu/content_test", "https://www.orvo.example/rozudu/content"},
        {ServiceAddress::shortVideoWebBase, "https://shortvideo-web.dev.orvo.example",
         "https://shortvideo-web.staging.orvo.example", "https://shortvideo-web.orvo.example"},
        {ServiceAddress::privacyPolicyUrl,
         "https://shortvideo-web.dev.orvo.example/general/privacy-policy?platform=android&header=0",
         "https://shortvideo-web.staging.orvo.example/general/privacy-policy?platform=android&header=0",
         "https://shortvideo-web.orvo.example/general/privacy-policy?platform=android&header=0"},
        {ServiceAddress::termsUrl,
         "https://shortvideo-web.dev.orvo.example/general/tnc?platform=android&header=0",
         "https://shortvideo-web.staging.orvo.example/general/tnc?platform=android&header=0",
         "https://shortvideo-web.orvo.example/general/tnc?platform=android&header=0"},
        {ServiceAddress::faqUrl,
         "https://shortvideo-web.dev.orvo.example/general/faq?platform=android&header=0",
         "https://shortvideo-web.staging.orvo.example/general/faq?platform=android&header=0",
         "https://shortvideo-web.orvo.example/general/faq?platform=android&header=0"},
    };
    // Passed to serviceAddress outright, so the main bundle and the values kept from it play no
    // part.
    const platform::Bundle development = appBundle(kDevelopment);
    const platform::Bundle staging = appBundle(kStaging);
    const platform::Bundle production = appBundle(kProduction);
    for (const auto& c : cases) {
        // The enumerator's value, not the row's place in the table; it identifies the address in a
        // failure message.
        const int index = static_cast<int>(c.address);
        EXPECT_EQ(serviceAddress(c.address, development), c.development) << "address #" << index;
        EXPECT_EQ(serviceAddress(c.address, staging), c.staging) << "address #" << index;
        EXPECT_EQ(serviceAddress(c.address, production), c.production) << "address #" << index;
    }
}

TEST(EnvironmentTest, AdUnitsAreSharedByDevelopmentAndStaging) {
    const struct {
        AdUnit unit;
        const char* rc;
        const char* pro;
    } cases[] = {
        {AdUnit::middle, "/21865661642/RC_MIDDLE_APP_IOS", "/21865661642/PRO_MIDDLE_APP_IOS"},
        {AdUnit::overlayLiveTv, "/21865661642/RC_IOS-APP_OVERLAY_LIVE-TV",
         "/21865661642/PRO_IOS-APP_OVERLAY_LIVE-TV"},
        {AdUnit::overlayLiveEvent, "/21865661642/RC_IOS-APP_OVERLAY_LIVE-EVENT",
         "/21865661642/PRO_IOS-APP_OVERLAY_LIVE-EVENT"},
        {AdUnit::zapDisplay, "/21865661642/RC_ZAP_IOS-APP_DISPLAY", "/21865661642/PRO_ZAP_IOS-APP_DISPLAY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(adUnit(c.unit, Environment::development), c.rc);
        EXPECT_EQ(adUnit(c.unit, Environment::staging), c.rc);
        EXPECT_EQ(adUnit(c.unit, Environment::production), c.pro);
    }
    // The order is part of the result: pre-roll, mid-roll, post-roll, compared element by element.
    const std::array<std::string, 3> rc{"RC_ZAP_IOS-APP_VOD_PRE-ROLL", "RC_ZAP_IOS-APP_VOD_MID-ROLL",
                                        "RC_ZAP_IOS-APP_VOD_POST-ROLL"};
    const std::array<std::string, 3> pro{"PRO_ZAP_IOS-APP_VOD_PRE-ROLL", "PRO_ZAP_IOS-APP_VOD_MID-ROLL",
                                         "PRO_ZAP_IOS-APP_VOD_POST-ROLL"};
    EXPECT_EQ(adUnitZapRolls(Environment::development), rc);
    EXPECT_EQ(adUnitZapRolls(Environment::staging), rc);
    EXPECT_EQ(adUnitZapRolls(Environment::production), pro);
}

TEST(EnvironmentTest, MissingHostGivesAnAddressNoRequestAccepts) {
    // An identifier but no resources: the flavour can be told, the host cannot. The whole address
    // is then empty rather than a path without a host.
    const platform::Bundle empty = platform::Bundle().withIdentifier(kProduction);
    EXPECT_EQ(serviceAddress(ServiceAddress::restBaseV1, empty), "");
    // The settings pages do not turn into a bare path.
    EXPECT_EQ(serviceAddress(ServiceAddress::privacyPolicyUrl, empty), "");
}

// Puts the main bundle back as a test's end leaves it: none installed, the loop reset.
class RunningValuesTest : public ::testing::Test {
protected:
    // Values read by earlier tests in the same process are forgotten here, so a test starts with
    // first reads.
    void SetUp() override { platform::RunLoop::main().reset(); }
    void TearDown() override {
        // The bundle goes before the reset, so a value read after the reset finds no bundle rather
        // than this test's.
        platform::Bundle::setMain(platform::Bundle());
        platform::RunLoop::main().reset();
    }
};

TEST_F(RunningValuesTest, AValueStaysOnceReadUntilTheLoopResets) {
    platform::Bundle::setMain(appBundle(kDevelopment));
    // This read fixes the value for development. It is copied, so the comparison below is between
    // two separate readings.
    const std::string first = restBaseV1();
    const std::string rolls = adUnitZapRolls()[0];
    platform::Bundle::setMain(appBundle(kProduction));
    EXPECT_EQ(restBaseV1(), first) << "a value does not change while the loop runs";
    EXPECT_EQ(adUnitZapRolls()[0], rolls);
    // A value read for the first time now sees the bundle installed now.
    EXPECT_EQ(faqUrl(), "https://shortvideo-web.orvo.example/general/faq?platform=android&header=0");
}

// A test that reads the values with no bundle installed leaves nothing behind for the next one,
// which installs its own bundle.
TEST_F(RunningValuesTest, AValueReadWithoutABundleIsReadAgainAfterTheLoopResets) {
    // With no resources the hosts are missing and the addresses empty. An ad unit needs the
    // flavour alone, and an empty identifier means production, hence the PRO unit.
    EXPECT_EQ(restBaseV1(), "");
    EXPECT_EQ(radioWebBase(), "");
    EXPECT_EQ(adUnitMiddle(), "/21865661642/PRO_MIDDLE_APP_IOS");
    // Without this reset the values just read would stay, and installing a bundle would change
    // nothing for them.
    platform::RunLoop::main().reset();

    platform::Bundle::setMain(appBundle(kDevelopment));
    EXPECT_EQ(restBaseV1(), "https://api.dev.orvo.example/api/v1");
    EXPECT_EQ(radioWebBase(), "https://fenno-staging.orvo.example");
    EXPECT_EQ(adUnitMiddle(), "/21865661642/RC_MIDDLE_APP_IOS");
    // The rolls are read here for the first time in this test; the no-argument reader must agree
    // with the one given the flavour.
    EXPECT_EQ(adUnitZapRolls(), adUnitZapRolls(Environment::development));
}

} // namespace
} // namespace orvo
