/*
 * Checks the SDK's static calls around its life cycle: before a start, at the start, and after a
 * simulated process restart. resetInstance drops only the object in memory, so whatever a new
 * instance still knows must have come from the Keychain or the Documents folder. An instance
 * arises from start() or from a video load, and the latter restores stored client data without
 * being given any. Debug lines are compared exactly, so tests clear them just before the call of
 * interest.
 */
#include "MeasurementTestFixture.hpp"

#include "Analytics/Measurement/MeasurementConfiguration.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <filesystem>
#include <functional>

namespace analytics_test {
namespace {

using orvo::Core;
using Sdk = orvo::ZenkaDigitalAnalytics;

TEST_F(MeasurementTest, BeforeTheStartCallsOnlyWriteTheirLine) {
    struct Case {
        std::function<void()> call;
        std::string line; // empty: none
    };
    // The calls are wrapped so that each runs only after the lines were cleared. The text is not
    // always the method's name: videoDurationWithValue reports itself as videoDuration. Loading a
    // video is absent from the table because it creates an instance.
    const std::vector<Case> cases{
        {[] { Sdk::setEnvironmentProduction(true); }, "setEnvironmentProduction: SDK not initalized"},
        {[] { Sdk::dryRun(true); }, "dryRun: SDK not initalized"},
        {[] { Sdk::setUserID("42"); }, "setUserID: SDK not initalized"},
        {[] { Sdk::forceFlush(); }, ""},
        {[] { EXPECT_EQ(Sdk::getSdkVersion(), std::nullopt); }, "getSdkVersion: SDK not initalized"},
        {[] { Sdk::videoAttributes("a"); }, "videoAttributes: SDK not initalized"},
        {[] { Sdk::videoTags("t"); }, "videoTags: SDK not initalized"},
        {[] { Sdk::videoPlay(); }, "videoPlay: SDK not initalized"},
        {[] { Sdk::videoPause(); }, "videoPause: SDK not initalized"},
        {[] { Sdk::videoComplete(); }, "videoComplete: SDK not initalized"},
        {[] { Sdk::videoBuffer(); }, "videoBuffer: SDK not initalized"},
        {[] { Sdk::videoDurationWithValue(1); }, "videoDuration: SDK not initalized"},
        {[] { Sdk::videoPlayingWithPosition(1); }, "videoPlayingWithPosition: SDK not initalized"},
        {[] { Sdk::videoBitrateWithValue(1, 1); }, "videoBitrateWithValue: SDK not initalized"},
        {[] { Sdk::videoSeekWithPosition(1); }, "videoSeekWithPosition: SDK not initalized"},
        {[] { Sdk::videoUnload(); }, "videoUnload: SDK not initalized"},
        {[] { Sdk::videoErrorWithMessage("m"); }, "videoErrorWithMessage: SDK not initalized"},
        {[] { Sdk::videoAdPlay(std::nullopt); }, "videoAdPlay: SDK not initalized"},
        {[] { Sdk::videoAdPause(std::nullopt); }, "videoAdPause: SDK not initalized"},
        {[] { Sdk::videoAdError(std::nullopt, "m"); }, "videoAdError: SDK not initalized"},
        {[] { Sdk::videoAdComplete(std::nullopt); }, "videoAdComplete: SDK not initalized"},
        {[] { Sdk::videoAdClicked(std::nullopt); }, "videoAdClicked: SDK not initalized"},
        {[] { Sdk::videoAdSkipped(std::nullopt); }, "videoAdSkipped: SDK not initalized"},
    };
    for (const auto& row : cases) {
        // The forceFlush row expects no line, so its name is given here to identify a failure.
        SCOPED_TRACE(row.line.empty() ? "forceFlush" : row.line);
        lines.clear();
        row.call();
        // Comparing the whole list also catches a call that writes its line twice or adds another.
        EXPECT_EQ(lines, row.line.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{"ZenkaDigitalAnalytics:" + row.line});
    }
    // None of the calls above may create an instance or leave a queue file behind.
    EXPECT_EQ(Sdk::instance(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(platform::Sandbox::documents() / Core::sFnameStore));
}

TEST_F(MeasurementTest, StartKeepsTheClientKeyInTheKeychain) {
    start();
    EXPECT_EQ(Sdk::getSdkVersion(), "1.1");
    // back() on an empty vector is undefined, so the test stops here if nothing was written.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "ZenkaDigitalAnalytics:initSdk_:productDomain: measurement.orvo.example :documents: " +
                  platform::Sandbox::documents().string());
    // The key has to be in the Keychain and must have no file in Documents, while the product
    // domain and bundle id are kept there as plain entries.
    EXPECT_EQ(platform::Keychain::standard().get(Core::sFnameClientKey), orvo::measurementClientKey());
    EXPECT_FALSE(std::filesystem::exists(platform::Sandbox::documents() / Core::sFnameClientKey));
    EXPECT_EQ(entry(Core::sFnameProductDomain), "measurement.orvo.example");
    EXPECT_EQ(entry(Core::sFnameBundleId), "tv.orvo.app.dev-orvo");
}

TEST_F(MeasurementTest, AClientKeyLeftInTheClearIsReadThenMovedToTheKeychain) {
    // Both entries are written while no instance exists, so the load below finds them when it
    // creates one.
    writeEntry(Core::sFnameClientKey, "older-key");
    writeEntry(Core::sFnameUserID, "stored-user");
    loadVideo(); // a load before any start restores the client data
    EXPECT_EQ(sdk().clientKey(), "older-key");
    EXPECT_EQ(sdk().userID(), "stored-user");

    // Starting stores the bundle's key rather than "older-key" and removes the readable file. Both
    // checks matter: a key in the Keychain with the file still present would leave the old one in
    // the clear.
    start();
    EXPECT_EQ(platform::Keychain::standard().get(Core::sFnameClientKey), orvo::measurementClientKey());
    EXPECT_FALSE(std::filesystem::exists(platform::Sandbox::documents() / Core::sFnameClientKey));
}

TEST_F(MeasurementTest, UserIdentity) {
    start();
    // No id has been set, so the SDK makes one of 36 characters and stores it at once.
    const std::string madeUp = sdk().userID();
    EXPECT_EQ(madeUp.size(), 36u);
    EXPECT_EQ(madeUp, entry(Core::sFnameUserID));
    EXPECT_EQ(sdk().deviceUuid().size(), 36u);

    Sdk::setUserID("");
    EXPECT_EQ(sdk().userID(), madeUp) << "an empty id keeps the stored one";
    Sdk::setUserID("42");
    EXPECT_EQ(entry(Core::sFnameUserID), "42");

    // A new process keeps both identities.
    const std::string device = sdk().deviceUuid();
    // Storage is left alone here, unlike in freshInstallation, so the second start has to read
    // back "42" and the same device id instead of making new ones.
    Sdk::resetInstance();
    start();
    EXPECT_EQ(sdk().userID(), "42");
    EXPECT_EQ(sdk().deviceUuid(), device);
}

TEST_F(MeasurementTest, TheEnvironmentOutlivesTheProcess) {
    start();
    Sdk::setEnvironmentProduction(true);
    EXPECT_EQ(entry(Core::sFnameIsProduction), "true");

    Sdk::resetInstance();
    lines.clear();
    // There is no start() here on purpose: the load alone must pick up the stored "true".
    loadVideo(); // restores the stored environment: production, so the core is silent
    EXPECT_TRUE(sdk().isProduction());
    // The line of the static call itself still appears; an exact match rules out any further line
    // from the core.
    EXPECT_EQ(lines, std::vector<std::string>{
                         "ZenkaDigitalAnalytics:videoLoad:category: ZAP :id: 901 :name: My dance"});
}

TEST_F(MeasurementTest, LoadingChecksItsArguments) {
    start();
    struct Case {
        std::optional<std::string> category, id, name;
        std::string line;
    };
    // Each row spoils one argument and keeps the others valid, so the message names the one at
    // fault. The rows cover both an empty string and a missing value.
    const std::vector<Case> cases{
        {"", "1", "n", "ZKDACore:Video category should not empty"},
        {"ZAP", std::nullopt, "n", "ZKDACore:Video ID should not empty"},
        {"ZAP", "1", "", "ZKDACore:Video name should not empty"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        lines.clear();
        Sdk::videoLoadWithCategory(row.category, row.id, row.name);
        // Two lines are expected, the core's refusal being the second; the assertion also guards
        // the index below.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], row.line);
        // nullopt means the queue file was never created, which is stricter than finding it empty.
        EXPECT_EQ(entry(Core::sFnameStore), std::nullopt) << "nothing queued";
    }
}

} // namespace
} // namespace analytics_test
