/*
 * Follows measurement records from a player call into the stored queue, on to the pending batch
 * and out as an upload, checking storage and the sent bodies along the way. A flush moves the
 * whole queue (sFnameStore) into the pending entry (sFnameFlush), which is emptied once the batch
 * is done. Tests therefore look at the state in flight first and then drain the loop until
 * uploadEnded. resetInstance() plays the part of a new process, which has only storage to go on.
 */
#include "MeasurementTestFixture.hpp"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <functional>

namespace analytics_test {
namespace {

using orvo::Core;
using orvo::ZenkaDigitalAnalytics;
using Sdk = orvo::ZenkaDigitalAnalytics;

// Loading a video queues these eight records in this order. The counts in the tests build on that:
// eight more records reach the sixteen that start an automatic flush.
const std::vector<std::string> loadLabels{"?geoip", "uadev",      "userid", "duuid",
                                          "load",   "categories", "id",     "name"};

// The first list is taken by value, so loadLabels itself is never extended.
std::vector<std::string> concat(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The count must not be negative, as the cast would turn it into a huge size.
std::vector<std::string> repeated(const std::string& label, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), label);
}

TEST_F(MeasurementTest, TheSixteenthRecordUploadsTheWholeQueue) {
    answerUploads(204);
    start();
    loadVideo();
    // Eight load records and seven pauses make 15, one short of an automatic flush.
    pause(7);
    EXPECT_FALSE(sdk().isFlushingData()) << "15 records stay queued";
    EXPECT_EQ(queued().size(), 15u);

    pause(1);
    ASSERT_TRUE(sdk().isFlushingData());
    EXPECT_TRUE(queued().empty());
    // The sixteenth record travels with the batch it set off; none stays behind in the queue.
    EXPECT_EQ(labels(pending()), concat(loadLabels, repeated("pause", 8)));
    ASSERT_TRUE(support::drainAfter(uploadEnded));

    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(labels(events(sent[0].body)), concat(loadLabels, repeated("pause", 8)));
    // A missing entry and an empty one both count as nothing pending.
    EXPECT_EQ(entry(Core::sFnameFlush).value_or(""), "") << "a delivered batch is no longer pending";
    EXPECT_FALSE(sdk().lastFlushDataFailed());
}

TEST_F(MeasurementTest, UnloadForcesTheQueueOutAsStored) {
    answerUploads(204);
    start();
    loadVideo();
    Sdk::videoPause();
    Sdk::videoUnload();

    // Only ten records are queued here, too few for an automatic flush, so it is the unload that
    // starts this one.
    ASSERT_TRUE(sdk().isFlushingData());
    // Has to be read while the upload is in flight, because the entry is emptied when it ends. The
    // body must then equal this stored text exactly.
    const std::string batch = entry(Core::sFnameFlush).value_or("");
    EXPECT_EQ(labels(events(batch)), concat(loadLabels, {"pause", "unload"}));
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0].body, batch);

    // The video is forgotten, here and in storage.
    EXPECT_EQ(sdk().videoMeasureSessionId(), "");
    EXPECT_EQ(entry(Core::sFnameVideoSessionId).value_or(""), "");
    // Earlier output is dropped so that the complete list can be compared: a play without a video
    // produces just the refusal.
    lines.clear();
    Sdk::videoPlay();
    EXPECT_EQ(lines, std::vector<std::string>{"ZKDACore:videoPlay: video has not loaded yet"});
}

// A kind of event is held back until 10 s after it was last queued, but a queued event of another
// kind ends that wait. Play at 0 s and 9.9 s therefore leaves one record, while play at 0 s,
// buffer at 1 s and play at 2 s leave three.
TEST_F(MeasurementTest, PlayerEventsAreThrottledOnTheLoopClock) {
    struct Step {
        // Seconds to move the loop clock before the call, counted from the previous step and not
        // from the start.
        double advance;
        std::function<void()> call;
    };
    auto play = [] { Sdk::videoPlay(); };
    auto buffer = [] { Sdk::videoBuffer(); };
    struct Case {
        std::string name;
        std::vector<Step> steps;
        std::vector<std::string> expected; // label, or label=value suffix after the event time
    };
    // In the row with the repeated bitrate, the last three calls all fall at 10 s. The first play
    // is queued, the unchanged bitrate is not but still clears the time of that play, and so the
    // second play is queued without any wait.
    const std::vector<Case> cases{
        {"the same kind within 10 s", {{0, play}, {9.9, play}}, {"play"}},
        {"the same kind after 10 s", {{0, play}, {10, play}}, {"play", "play"}},
        {"another kind in between", {{0, play}, {1, buffer}, {1, play}}, {"play", "buffer", "play"}},
        {"playing and seek",
         {{0, [] { Sdk::videoPlayingWithPosition(3.14159); }},
          {0, [] { Sdk::videoSeekWithPosition(12); }},
          {0, [] { Sdk::videoSeekWithPosition(1e7); }}},
         {"playing=3.14", "seek=12.0"}},
        {"no bitrate leaves the times alone",
         {{0, play}, {0, [] { Sdk::videoBitrateWithValue(0, 0); }}, {0, play}},
         {"play"}},
        {"a repeated bitrate is not queued but clears the other times",
         {{0, [] { Sdk::videoBitrateWithValue(500, 64); }},
          {10, play},
          {0, [] { Sdk::videoBitrateWithValue(500, 64); }},
          {0, play}},
         {"bitrate=500,64", "play", "play"}},
        {"a bitrate within 10 s is not queued",
         {{0, [] { Sdk::videoBitrateWithValue(500, 64); }}, {9, [] { Sdk::videoBitrateWithValue(800, 64); }}},
         {"bitrate=500,64"}},
        {"a duration is queued when it changes",
         {{0, [] { Sdk::videoDurationWithValue(12.5); }},
          {0, [] { Sdk::videoDurationWithValue(12.5); }},
          {0, [] { Sdk::videoDurationWithValue(13); }}},
         {"duration=12.50", "duration=13.00"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row needs its own installation, or throttle times and queued records of the row
        // before would count in this one.
        freshInstallation();
        start();
        loadVideo();
        lines.clear();
        for (const auto& step : row.steps) {
            loop().advance(step.advance);
            step.call();
        }
        std::vector<std::string> got;
        const auto all = queued();
        // Starts behind the eight load records, which are the same in every row.
        for (std::size_t i = loadLabels.size(); i < all.size(); ++i) {
            const auto& event = all[i];
            const std::string time = std::to_string(event.tsclient);
            if (event.label == "duration" || event.label == "bitrate") {
                // These two kinds carry their value without the event time in front, so it is kept
                // whole.
                got.push_back(event.label + "=" + event.value);
            } else if (event.value.starts_with(time + ",")) {
                // Cuts off the time and the comma, which differ from run to run: a seek with the
                // value "<tsclient>,12.0" becomes "seek=12.0".
                got.push_back(event.label + "=" + event.value.substr(time.size() + 1));
            } else {
                // The remaining kinds, such as play and buffer, have the event time as their whole
                // value.
                EXPECT_EQ(event.value, time) << event.label;
                got.push_back(event.label);
            }
        }
        EXPECT_EQ(got, row.expected);
        const auto plays =
            static_cast<std::size_t>(std::count(row.expected.begin(), row.expected.end(), "play"));
        // A play that was held back must not write a line either.
        EXPECT_EQ(linesEqual("ZenkaDigitalAnalytics:videoPlay"), plays) << "one line per queued play";
    }
}

TEST_F(MeasurementTest, LoadingTheSameVideoResumesItsSession) {
    start();
    loadVideo();
    const std::string session = sdk().videoMeasureSessionId();
    EXPECT_EQ(session.size(), 32u);
    loadVideo();
    EXPECT_EQ(queued().size(), loadLabels.size()) << "nothing more is queued";
    EXPECT_EQ(linesEqual("ZKDACore:videoLoad_: Using last session ID"), 1u);

    // A new process loading the video before any start resumes it from storage.
    ZenkaDigitalAnalytics::resetInstance();
    loadVideo();
    EXPECT_EQ(sdk().videoMeasureSessionId(), session);
    // These are the records of the first load, read back from storage; resuming the session added
    // none.
    EXPECT_EQ(queued().size(), loadLabels.size());
}

TEST_F(MeasurementTest, LoadingAnotherVideoUnloadsThePreviousOne) {
    answerUploads(204);
    start();
    loadVideo("901");
    const std::string oldSession = sdk().videoMeasureSessionId();
    // Taken before the clock moves, as both times expected of the unload are worked out from it.
    const std::int64_t lastEvent = queued().back().tsclient;
    loop().advance(30);
    loadVideo("902");

    ASSERT_TRUE(support::drainAfter(uploadEnded));
    ASSERT_EQ(uploads().size(), 1u) << "the unload forces the old video's records out";
    const auto batch = events(uploads()[0].body);
    ASSERT_EQ(labels(batch), concat(loadLabels, {"unload"}));
    EXPECT_EQ(batch.back().sessid, oldSession);
    // The unload is stamped with the moment of the call, 30 s later in milliseconds, but its value
    // lies only 5000 ms after the last event.
    EXPECT_EQ(batch.back().value, std::to_string(lastEvent + 5000));
    EXPECT_EQ(batch.back().tsclient, lastEvent + 30000);

    const auto now = queued();
    EXPECT_EQ(labels(now), loadLabels);
    // The new video's records are queued under a session of their own and stay out of the batch
    // the unload sent.
    EXPECT_NE(now.front().sessid, oldSession);
    EXPECT_EQ(now.front().sessid, sdk().videoMeasureSessionId());
}

TEST_F(MeasurementTest, AttributesAreSentOncePerText) {
    start();
    loadVideo();
    Sdk::videoAttributes("ZAP,VOD,901");
    Sdk::videoAttributes("ZAP,VOD,901");
    Sdk::videoTags("music");
    Sdk::videoAttributes("ZAP,VOD,902");
    const auto all = queued();
    // Four calls add three records, because the second repeats the attributes text already queued.
    ASSERT_EQ(all.size(), loadLabels.size() + 3);
    // Indexes 0 to 7 are the load records, so the new ones begin at 8.
    EXPECT_EQ(all[8].label, "attributes");
    EXPECT_EQ(all[8].value, "ZAP,VOD,901");
    EXPECT_EQ(all[9].label, "tags");
    EXPECT_EQ(all[10].value, "ZAP,VOD,902");
    EXPECT_EQ(linesEqual("ZKDACore:videoAttributes_: Using last attributes"), 1u);
}

TEST_F(MeasurementTest, HostileTextNeverCostsTheOtherRecords) {
    struct Case {
        const char* name;
        std::string message;
        // Whether the error event gets a record; the pause after it must be queued either way.
        bool queued;
    };
    // The text with a NUL is built with its length, since a string made from the bare literal
    // would stop after "a".
    const std::vector<Case> cases{
        {"not UTF-8", "bad \xff byte", false},
        {"NUL", std::string("a\0b", 3), true},
        {"one megabyte", std::string(1 << 20, 'm'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstallation();
        start();
        loadVideo();
        Sdk::videoErrorWithMessage(c.message);
        Sdk::videoPause();
        if (!c.queued) {
            EXPECT_EQ(linesEqual("ZKDACore:videoMeasure_:e: the event's text is not UTF-8"), 1u);
        }

        ZenkaDigitalAnalytics::resetInstance(); // a new process
        auto expected = concat(loadLabels, c.queued ? std::vector<std::string>{"error", "pause"}
                                                    : std::vector<std::string>{"pause"});
        const auto now = queued();
        EXPECT_EQ(labels(now), expected);
        if (c.queued) {
            // The value is the event time, a comma and the message. Cutting at the first comma
            // returns the message whole, even if it has commas itself.
            const std::string& value = now[loadLabels.size()].value;
            EXPECT_EQ(value.substr(value.find(',') + 1), c.message);
        }
    }
}

TEST_F(MeasurementTest, APendingBatchFromAnEarlierProcessGoesFirst) {
    answerUploads(204);
    const std::string earlier =
        R"([{"tsclient":1699999000000,"sessid":"0123456789abcdef0123456789abcdef","group":"video_measure","label":"pause","value":"1699999000000"}])";
    // Written before start(), in the state a process leaves behind when it ends during an upload.
    writeEntry(Core::sFnameFlush, earlier);

    start();
    loadVideo();
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    ASSERT_EQ(uploads().size(), 1u);
    // The earlier batch goes out exactly as stored, without the new records being merged into it.
    EXPECT_EQ(uploads()[0].body, earlier);
    EXPECT_EQ(entry(Core::sFnameFlush).value_or(""), "");
    EXPECT_EQ(labels(queued()), loadLabels) << "the new records wait their turn";

    // Eight pauses on top of the eight waiting load records reach sixteen and set off the second
    // upload.
    pause(8);
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    ASSERT_EQ(uploads().size(), 2u);
    EXPECT_EQ(labels(events(uploads()[1].body)), concat(loadLabels, repeated("pause", 8)));
}

TEST_F(MeasurementTest, TheQueueKeepsTheNewestRecords) {
    answerUploads(204);
    boost::json::array full;
    // Fills the queue to its limit; the numbered values show afterwards which records were
    // dropped.
    for (std::size_t i = 0; i < Core::nMaxQueuedRecords; ++i) {
        full.push_back(boost::json::object{{"tsclient", 1699999000000},
                                           {"sessid", "0123456789abcdef0123456789abcdef"},
                                           {"group", "video_measure"},
                                           {"label", "pause"},
                                           {"value", "seed " + std::to_string(i)}});
    }
    writeEntry(Core::sFnameStore, boost::json::serialize(full));
    // The pending "[]" gives start() a batch to finish first, so the full queue stays in place
    // while the video's records are added.
    writeEntry(Core::sFnameFlush, "[]");

    start();
    loadVideo(); // an upload is in flight while the eight records are queued
    const auto now = queued();
    ASSERT_EQ(now.size(), Core::nMaxQueuedRecords);
    // Each of the eight load records pushed out one old record, seeds 0 to 7, which is why the
    // line below appears eight times with a count of 1.
    EXPECT_EQ(now.front().value, "seed 8");
    EXPECT_EQ(now.back().label, "name");
    EXPECT_EQ(linesEqual("ZKDACore:videoMeasure_: queue full, dropped the 1 oldest record(s)"), 8u);

    ASSERT_TRUE(
        support::drainAfter(uploadEnded)); // the pending "[]" is done; the forced flush then sends the queue
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    // Two uploads ended but only one request was made, as the empty batch completes without being
    // sent.
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(events(uploads()[0].body).size(), Core::nMaxQueuedRecords);
}

TEST_F(MeasurementTest, AnEmptyBatchSendsNothing) {
    answerUploads(204);
    start();
    loadVideo();
    pause(8);
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    // After a flush the queue holds an empty array, which the forced flush below takes over as its
    // batch.
    ASSERT_EQ(queueText(), "[]");

    Sdk::forceFlush();
    // Even an empty batch passes through the flushing state and ends like an upload, so waiting
    // for uploadEnded works here too.
    EXPECT_TRUE(sdk().isFlushingData());
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    // Still just the upload of the sixteen records above.
    EXPECT_EQ(uploads().size(), 1u);
    EXPECT_EQ(entry(Core::sFnameFlush).value_or(""), "");
}

TEST_F(MeasurementTest, DryRunDropsBatchesUnsent) {
    start();
    Sdk::dryRun(true);
    loadVideo();
    Sdk::videoUnload();
    // A dry run ends like a real upload and empties the pending entry, though no request is made
    // and no answer was prepared.
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    EXPECT_TRUE(uploads().empty());
    EXPECT_EQ(entry(Core::sFnameFlush).value_or(""), "");
    const std::string target =
        "ZKDACore:AnalyticsHit:UrlTarget: https://measurement.staging.orvo.example/api/, sData: ";
    // Only the start of the line is compared, because the batch text behind it holds times and a
    // session that change.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.starts_with(target); }),
        1);
}

TEST_F(MeasurementTest, AForcedFlushDuringAnUploadFollowsAsAnAutomaticOne) {
    answerUploads(204);
    start();
    loadVideo("901");
    Sdk::videoUnload();
    ASSERT_TRUE(sdk().isFlushingData());
    loadVideo("902");
    // The first video's upload is still running, so this request can only be remembered.
    Sdk::forceFlush();
    EXPECT_TRUE(sdk().isForceDataFlushPending());
    EXPECT_GE(linesEqual("ZKDACore:flushData: Force flush"), 1u);

    // The end of the upload uses up the remembered request but applies the automatic flush's
    // threshold of sixteen, so no second upload starts.
    ASSERT_TRUE(support::drainAfter(uploadEnded));
    EXPECT_FALSE(sdk().isForceDataFlushPending());
    EXPECT_FALSE(sdk().isFlushingData());
    EXPECT_EQ(uploads().size(), 1u);
    EXPECT_EQ(labels(queued()), loadLabels) << "eight records are too few for an automatic flush";
}

} // namespace
} // namespace analytics_test
