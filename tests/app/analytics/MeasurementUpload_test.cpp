/*
 * Sends batches of measurement records to a scripted collector and checks both the request and
 * what becomes of the batch afterwards. Most tests follow one path: set the answers, start the
 * SDK, send nine records with sendOneBatch, and drain the loop until no upload is in flight. An
 * undelivered batch waits in the flush entry and is resent unchanged when a later record arrives,
 * while newer records stay in the queue. Time comes from the virtual clock, so back-off pauses are
 * stepped through with loop().advance rather than waited for.
 */
#include "MeasurementTestFixture.hpp"

#include "Analytics/Measurement/Core_AnalyticsHit.hpp"
#include "Analytics/Measurement/MeasurementConfiguration.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UIDevice.hpp"

#include <boost/json/array.hpp>

#include <algorithm>
#include <atomic>

namespace analytics_test {
namespace {

using orvo::Core;
using Outcome = orvo::Core_AnalyticsHit::StatusOutcome;
using Sdk = orvo::ZenkaDigitalAnalytics;

const std::string staging = "https://measurement.staging.orvo.example";

// Loads a video and unloads it: nine records go out at once.
void sendOneBatch() {
    Sdk::videoLoadWithCategory("ZAP", "901", "My dance");
    Sdk::videoUnload();
}

TEST_F(MeasurementTest, ABatchIsPostedToTheCollector) {
    answerUploads(204);
    start();
    // The virtual clock does not move between the load and the unload, so all nine records carry
    // this same millisecond value and can be compared exactly.
    const std::int64_t t0 = 1700000000000;
    sendOneBatch();
    ASSERT_TRUE(support::drainAfter(uploadEnded));

    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    const auto& request = sent[0];
    EXPECT_TRUE(request.tls);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.hostName(), "measurement.staging.orvo.example");
    EXPECT_EQ(request.target(), collectorPath());
    EXPECT_EQ(request.header("User-Agent"),
              "ZenkaDigitalSdk: 1.1, Platform: ios, BundleID: tv.orvo.app.dev-orvo");
    EXPECT_EQ(request.header("Origin"), staging + "/sdk/origin");
    EXPECT_EQ(request.header("Referer"), staging + "/sdk/referer");
    EXPECT_EQ(request.header("Content-Type"), "text/plain");
    EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));

    const auto batch = events(request.body);
    // Stops the test on a wrong count, since front() and the indexed loop below need all nine
    // records.
    ASSERT_EQ(batch.size(), 9u);
    const std::string session = batch.front().sessid;
    EXPECT_EQ(session.size(), 32u);
    const std::string at = std::to_string(t0);
    // Order matters, as records are compared by index: the load writes the first eight and the
    // unload adds the ninth. The load and unload values repeat the timestamp as text.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"?geoip", at},
        {"uadev", "iOS,16.0,Apple,iPhone,Apple"},
        {"userid", sdk().userID()},
        {"duuid", sdk().deviceUuid()},
        {"load", at},
        {"categories", "ZAP"},
        {"id", "901"},
        {"name", "My dance"},
        {"unload", at},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& event = batch[i];
        SCOPED_TRACE(event.label);
        EXPECT_EQ(event.tsclient, t0);
        EXPECT_EQ(event.sessid, session);
        EXPECT_EQ(event.group, "video_measure");
        EXPECT_EQ(event.label, expected[i].first);
        EXPECT_EQ(event.value, expected[i].second);
    }
    EXPECT_EQ(sdk().userID().size(), 36u);
    EXPECT_EQ(sdk().userID(), entry(Core::sFnameUserID));

    // The client key is part of the upload path, so a debug line that printed the target would
    // reveal it.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(orvo::measurementClientKey()), std::string::npos) << line;
    }
}

TEST_F(MeasurementTest, ProductionUploadsGoToTheProductDomainSilently) {
    // The bundle is switched before anything else because both the collector route and start()
    // take the client key from the bundle in use.
    useBundle("tv.orvo.app");
    answerUploads(204);
    start();
    Sdk::setEnvironmentProduction(true);
    // Starting the SDK writes a debug line of its own, so the list is emptied once production is
    // on; only what follows has to be silent.
    lines.clear();
    sendOneBatch();
    // Neither the extra record nor the forced flush leads to a second request: one upload is
    // expected in total.
    Sdk::videoPlay();
    Sdk::forceFlush();
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0].hostName(), "measurement.orvo.example");
    EXPECT_EQ(uploads()[0].header("Origin"), "https://measurement.orvo.example/sdk/origin");
    EXPECT_EQ(lines, std::vector<std::string>{}) << "no debug line in production";
}

TEST_F(MeasurementTest, TheAnswerDecidesTheBatch) {
    struct Case {
        int status;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {200, Outcome::delivered},   {204, Outcome::delivered},   {208, Outcome::delivered},
        {304, Outcome::kept},        {404, Outcome::dropped},     {400, Outcome::dropped},
        {429, Outcome::keptBackOff}, {500, Outcome::keptBackOff}, {503, Outcome::keptBackOff},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.status);
        EXPECT_EQ(orvo::Core_AnalyticsHit::outcomeFor(row.status), row.outcome);
        // Each row starts from nothing, so a kept batch or a running pause cannot leak into the
        // next one, and the upload counts begin at zero. The row's status is used for the first
        // upload only; a resend gets 204 and is delivered.
        freshInstallation();
        demo().clearRequests();
        demo().clearRoutes();
        answerUploads(std::vector<int>{row.status});
        start();
        sendOneBatch();
        ASSERT_TRUE(support::drainAfter(uploadEnded));
        ASSERT_EQ(uploads().size(), 1u);
        const std::string batch = uploads()[0].body;

        const bool kept = row.outcome == Outcome::kept || row.outcome == Outcome::keptBackOff;
        EXPECT_EQ(sdk().lastFlushDataFailed(), kept);
        EXPECT_EQ(entry(Core::sFnameFlush).value_or(""), kept ? batch : "");

        // The next record resends a kept batch, unless the collector asked for a pause.
        Sdk::videoLoadWithCategory("ZAP", "902", "Next");
        ASSERT_TRUE(support::drainAfter(uploadEnded));
        // After 304 the new record triggers the resend, giving two uploads. After 500 the pause
        // holds it back, and after 204 or 404 there is no batch left to resend, so the count stays
        // at one.
        const std::size_t expectedUploads = row.outcome == Outcome::kept ? 2 : 1;
        ASSERT_EQ(uploads().size(), expectedUploads);
        if (row.outcome == Outcome::kept) {
            EXPECT_EQ(uploads()[1].body, batch);
        }
        if (row.outcome == Outcome::keptBackOff) {
            // Moves the clock exactly to the end of the first pause; the pause record then sets
            // off the resend.
            loop().advance(Core::firstBackOffSeconds);
            Sdk::videoPause();
            ASSERT_TRUE(support::drainAfter(uploadEnded));
            ASSERT_EQ(uploads().size(), 2u) << "resent once the pause is over";
            EXPECT_EQ(uploads()[1].body, batch);
            EXPECT_EQ(entry(Core::sFnameFlush).value_or(""), "");
        }
        // Loading video 902 queues eight records. Back-off rows also queued the pause record, so
        // 503 ends with nine and 304 with eight.
        EXPECT_EQ(queued().size(), 8u + (row.outcome == Outcome::keptBackOff ? 1u : 0u))
            << "new records stay queued meanwhile";
    }
}

TEST_F(MeasurementTest, PausesGrowWhileTheCollectorStaysOverloaded) {
    answerUploads(std::vector<int>{500, 429, 204});
    start();
    sendOneBatch();
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    // With the first failure at time T, the next attempt is allowed at T+10. The 429 received at
    // T+10 doubles the pause to 20, so the third attempt has to wait until T+30.
    const double first = sdk().retryNotBefore();
    EXPECT_DOUBLE_EQ(first, loop().now() + 10);

    loop().advance(10);
    Sdk::videoLoadWithCategory("ZAP", "902", "Next");
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    ASSERT_EQ(uploads().size(), 2u);
    EXPECT_DOUBLE_EQ(sdk().retryNotBefore(), loop().now() + 20) << "the second pause is twice as long";

    loop().advance(10);
    // This is T+20, ten short of the limit, so the record is only queued. The next one arrives at
    // T+30 and gets the batch through.
    Sdk::videoPause();
    EXPECT_FALSE(sdk().isFlushingData()) << "still pausing";
    loop().advance(10);
    Sdk::videoPause();
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    ASSERT_EQ(uploads().size(), 3u);
    EXPECT_EQ(sdk().retryNotBefore(), 0) << "a delivery ends the pauses";
    EXPECT_FALSE(sdk().lastFlushDataFailed());
}

TEST_F(MeasurementTest, ATimeOutKeepsTheBatch) {
    // The collector leaves the first upload unanswered for longer than the client waits.
    auto first = std::make_shared<std::atomic<bool>>(true);
    // exchange(false) returns true just once, so only the first request is stalled and every later
    // one is answered 204 straight away. The flag is shared because the handler runs after this
    // scope has set it up, and atomic so that it can be swapped from another thread.
    demo().addRoute("POST", collectorPath(), [first](const demo_service::RecordedRequest&) {
        const auto answer = demo_service::Response::text("", 204);
        return first->exchange(false) ? answer.withFault(demo_service::Fault::stall, 3) : answer;
    });

    start();
    // Needs an instance, so it follows start(), and has to precede the upload it limits. The limit
    // of 0.5 runs out well before the stall of 3 ends.
    sdk().setUploadTimeout(0.5);
    sendOneBatch();
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    EXPECT_TRUE(sdk().lastFlushDataFailed());
    const std::string batch = entry(Core::sFnameFlush).value_or("");
    EXPECT_EQ(events(batch).size(), 9u);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line == "ZKDACore:AnalyticsHit: The request timed out.";
    }));

    // The next record starts a new upload of the same batch; new records stay queued.
    Sdk::videoLoadWithCategory("ZAP", "902", "Next");
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    // The unanswered request was recorded too, so the resend is the second. The clock was not
    // advanced in between: a time-out, unlike a 429 or 500, starts no pause.
    ASSERT_EQ(uploads().size(), 2u);
    EXPECT_EQ(uploads()[1].body, batch);
    EXPECT_EQ(entry(Core::sFnameFlush).value_or(""), "");
    EXPECT_EQ(queued().size(), 8u);
}

TEST_F(MeasurementTest, ContentLengthCountsUtf8Bytes) {
    answerUploads(204);
    // The curly apostrophe is one character but three bytes in UTF-8. A length counted in
    // characters would be two short and cut the end off the JSON list, which would then not
    // decode.
    platform::UIDevice::current().setName("Rani\u2019s iPhone");
    start();
    sendOneBatch();
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    const auto& request = sent[0];
    EXPECT_NE(request.body.find("iOS,16.0,Apple,Rani\u2019s iPhone,Apple"), std::string::npos);
    EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));
    EXPECT_EQ(events(request.body).size(), 9u) << "the whole body arrived";
}

// Connections to port 443 are redirected to port 1 on the local machine, so the connection itself
// fails. No request reaches the demo service, and all nine records must still be in the flush
// entry.
TEST_F(MeasurementTest, AnUnreachableCollectorKeepsTheBatch) {
    // Nothing listens where the collector's name leads.
    platform::Bundle::setMain(
        platform::Bundle::main().withSetting("httpConnectTo", boost::json::array{":443:127.0.0.1:1"}));
    start();
    sendOneBatch();
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    EXPECT_TRUE(sdk().lastFlushDataFailed());
    EXPECT_EQ(events(entry(Core::sFnameFlush).value_or("")).size(), 9u);
    EXPECT_TRUE(uploads().empty());
}

} // namespace
} // namespace analytics_test
