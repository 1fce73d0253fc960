/*
 * Drives the shared upload service from an announcement through transfer, status polling and
 * publishing, against demo server routes scripted as a resumable upload server. A test posts a
 * notification carrying a file address and a video id, then runs the loop until the recording host
 * has been shown the expected bar. The routes count their requests, and those counts decide when a
 * transfer fails and when the status turns to "ready". Polling follows the loop's virtual clock
 * while answers arrive over the network, so the helpers both advance time and wait. Routes and
 * host have to be in place before an announcement is posted.
 */
#include "App/Upload/UploadService.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/system/NetworkConditions.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>

using namespace orvo;
using demo_service::RecordedRequest;
using platform::RunLoop;

namespace {

const std::string kProcessing = "Please wait your video will appear soon...";

// "N% Progress Uploading..." with N below 100.
bool isProgressText(const std::string& text) {
    const std::string suffix = "% Progress Uploading...";
    // Taking the smaller size keeps the unsigned subtraction from wrapping when the text is
    // shorter than the suffix. The suffix has 23 characters, so "42% Progress Uploading..." with
    // 25 gives 2 digits, while a text starting with "100%" gives 3 and is refused below.
    const auto digits = text.size() - std::min(text.size(), suffix.size());
    return text.size() > suffix.size() && text.substr(digits) == suffix && digits <= 2 &&
           text.find_first_not_of("0123456789") == digits;
}

// A screen with an upload bar: it records what it is shown.
class RecordingHost : public UploadHost {
public:
    void showUploadBar(const UploadBar& bar) override { bars.push_back(bar); }
    void openUploadedVideo(std::int64_t videoID) override { opened.push_back(videoID); }

    // Needs at least one recorded bar, since back() on an empty vector is undefined; runUntilText
    // checks for that before it calls this.
    const UploadBar& last() const { return bars.back(); }
    // Only neighbouring repeats are folded, so the order of changes survives: bars reading A, A,
    // B, A give A, B, A.
    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const auto& bar : bars)
            if (shown.empty() || shown.back() != bar.shownText())
                shown.push_back(bar.shownText());
        return shown;
    }

    std::vector<UploadBar> bars;
    std::vector<std::int64_t> opened;
};

demo_service::Response answer(int status, std::vector<std::pair<std::string, std::string>> headers = {}) {
    auto response = demo_service::Response::text("", status);
    response.headers = std::move(headers);
    return response;
}

// The status answer; its "id" counts the answers, so a test can tell when one has landed.
demo_service::Response uploadStatus(int answer, const std::string& status) {
    return demo_service::Response::jsonText(R"({"data":{"id":)" + std::to_string(answer) + R"(,"status":")" +
                                            status +
                                            R"(","video_id":"v-42"},"status":{"code":0,"message_client":"",)"
                                            R"("message_server":""}})");
}

// The upload host of the demo service, scripted as a tus server, and its status endpoint.
class UploadServiceTest : public support::AppServiceFixture {
protected:
    // The whole file fits in one PATCH here, which lets the tests count exactly one such request
    // for a transfer without failures.
    static constexpr std::int64_t kSize = 2 * 1024 * 1024;

    void SetUp() override {
        support::AppServiceFixture::SetUp();
        // The folder name has a space on purpose, so the announced address must be percent-encoded
        // and the service must decode it to find the file.
        file_ = sandbox() / "Documents/My Videos/clip.mov";
        std::filesystem::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << std::string(kSize, 'v');
        // The Location header names the upload created, and the HEAD and PATCH routes below answer
        // at that same path.
        demo().addRoute("POST", "/files/",
                        answer(201, {{"Location", "https://upload.dev.orvo.example/files/v1"}}));
        // The server claims to hold no bytes yet, so a resumed upload sends the file from its
        // start.
        demo().addRoute("HEAD", "/files/v1",
                        answer(200, {{"Upload-Offset", "0"}, {"Upload-Length", std::to_string(kSize)}}));
        demo().addRoute("PATCH", "/files/v1", [this](const RecordedRequest&) {
            // The first failingPatches_ requests get a 500. With 1, the first request fails (1 <=
            // 1) and the second succeeds (2 > 1), reporting the full size as its offset, which
            // ends the transfer.
            return ++patches_ <= failingPatches_ ? answer(500)
                                                 : answer(204, {{"Upload-Offset", std::to_string(kSize)}});
        });
        demo().addRoute("GET", "/v1/upload_status", [this](const RecordedRequest&) {
            const int answer = ++statusRequests_;
            // With processingAnswers_ at 2, answers 1 and 2 say "processing" and the third and
            // later ones say "ready".
            return uploadStatus(answer, answer <= processingAnswers_ ? "processing" : "ready");
        });
        demo().addRoute("GET", "/ugc-vote/api/v1/play", demo_service::Response::jsonText("{}"));
        service().addHost(host_);
    }
    void TearDown() override {
        demo().clearRoutes(); // the handlers hold this fixture
        support::AppServiceFixture::TearDown();
    }

    static UploadService& service() { return UploadService::shared(); }
    // The file's address, its space percent-encoded.
    std::optional<platform::URL> fileURL() const {
        std::string path = file_.string();
        // Each round replaces one space with text that contains none, so searching again from the
        // start still comes to an end.
        for (auto at = path.find(' '); at != std::string::npos; at = path.find(' '))
            path.replace(at, 1, "%20");
        return platform::URL::parse("file://" + path);
    }
    // The id is a std::any so that a test can announce a text id as well. The default spells out
    // std::int64_t because std::any keeps the exact type, and a plain 42 would be stored as an
    // int.
    void announce(std::any videoID = std::int64_t{42}) {
        auto url = fileURL();
        ASSERT_TRUE(url) << file_;
        platform::NotificationCenter::defaultCenter().post(
            UploadService::kUploadServer, platform::UserInfo{{"content", *url}, {"video_id", videoID}});
    }
    // Looks at the latest bar only and gives false if the text has not come up within the timeout.
    bool runUntilText(const std::string& text) {
        return loop().runUntil([&] { return !host_->bars.empty() && host_->last().shownText() == text; },
                               support::kWaitTimeoutSeconds);
    }
    // The processing text shows from the last progress report on, before the server has answered
    // the last request; the poll starts once the upload's result is in.
    bool runUntilTransferred() {
        return runUntilText(kProcessing) &&
               loop().runUntil([] { return service().isPolling(); }, support::kWaitTimeoutSeconds);
    }
    // One poll tick: a second passes and, when the tick asks for the status, its answer lands.
    void tick() {
        // This reference is read again inside the wait below, so it follows the service's current
        // status rather than a copy taken before the tick.
        const auto& video = service().statusVideo();
        // Worked out before time moves, because the tick itself can change both conditions. Once
        // the status is published, the next tick has no answer to wait for.
        const bool asks = service().isPolling() && !(video && video->isPublished());
        // The next answer carries the next count as its id: after two requests the wait is for id
        // 3, so an older status cannot end it early.
        const std::int64_t answer = statusRequests_ + 1;
        loop().advance(1.0);
        if (asks) {
            ASSERT_TRUE(
                loop().runUntil([&] { return video && video->id == answer; }, support::kWaitTimeoutSeconds))
                << answer;
        }
    }

    std::filesystem::path file_;
    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
    // Atomic because the route handlers raise them while the test code reads them.
    std::atomic<int> patches_{0}, statusRequests_{0};
    // Set before the requests they govern. Both are compared with counts that run over the whole
    // test and do not start again with each announcement.
    int failingPatches_ = 0, processingAnswers_ = 2;
};

TEST_F(UploadServiceTest, ShowsProgressThenProcessingThenPublishedAndOpensTheVideo) {
    auto second = std::make_shared<RecordingHost>();
    service().addHost(second);
    announce();
    ASSERT_TRUE(runUntilTransferred());
    EXPECT_TRUE(host_->last().expanded);
    EXPECT_EQ(host_->last().state, UploadBarState::processing);
    EXPECT_EQ(host_->last().barColor(), platform::UIColor::white());
    const auto texts = host_->texts();
    ASSERT_GE(texts.size(), 2u);
    // The last text is the processing one, so the text before it must be a progress report.
    EXPECT_TRUE(isProgressText(texts[texts.size() - 2])) << texts[texts.size() - 2];

    // One upload however many hosts show it; only the file's name goes out, never its folders.
    const auto creations = requestsTo("POST", "/files/");
    ASSERT_EQ(creations.size(), 1u);
    EXPECT_EQ(creations[0].header("upload-metadata"),
              "filename " + platform::base64Encode("clip.mov") + ",id " + platform::base64Encode("42"));
    EXPECT_EQ(requestsTo("PATCH", "/files/v1").size(), 1u);
    // Both hosts are shown equal bars, including the one that joined second.
    EXPECT_EQ(second->last(), host_->last());

    ASSERT_TRUE(service().isPolling());
    // The third answer already says "ready", yet the bar still shows the processing text after it.
    // The change to published comes with the fourth tick, which has no further answer to wait for.
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(requestsTo("GET", "/v1/upload_status").size(), 3u);
    EXPECT_EQ(requestsTo("GET", "/v1/upload_status")[0].queryItems,
              (std::multimap<std::string, std::string>{{"id", "42"}}));
    EXPECT_EQ(host_->last().shownText(), kProcessing);
    tick(); // sees "ready"
    EXPECT_FALSE(service().isPolling());
    EXPECT_EQ(host_->last().state, UploadBarState::published);
    EXPECT_EQ(host_->last().shownText(), "Your video is published now. WATCH");
    ASSERT_EQ(host_->last().attributedText.runs().size(), 2u);
    EXPECT_EQ(host_->last().attributedText.runs()[1].attributes.foregroundColor,
              platform::UIColor::rgb255(250, 38, 47));
    EXPECT_EQ(host_->last().action, UploadBarAction::watch);
    // The request to the play endpoint goes out on its own after publishing, so the test has to
    // wait for it.
    ASSERT_TRUE(loop().runUntil([&] { return !requestsTo("GET", "/ugc-vote/api/v1/play").empty(); },
                                support::kWaitTimeoutSeconds));

    // Only the host passed in opens the video, but the bar folds and loses its action on the other
    // host too.
    service().watchUploadedVideo(*second);
    EXPECT_EQ(second->opened, (std::vector<std::int64_t>{42}));
    EXPECT_TRUE(host_->opened.empty());
    EXPECT_FALSE(host_->last().expanded);
    EXPECT_EQ(host_->last().action, UploadBarAction::none);
    EXPECT_TRUE(service().isPlaying());
    service().watchUploadedVideo(*second); // the status is cleared: nothing more happens
    EXPECT_EQ(second->opened.size(), 1u);
}

TEST_F(UploadServiceTest, ThePollWaitsWhileNoHostIsOnScreenAndResumesWhenOneComesBack) {
    announce();
    ASSERT_TRUE(runUntilTransferred());
    // Removing the only host stops the poll at once. The three seconds that follow would otherwise
    // have brought status requests.
    service().removeHost(*host_);
    EXPECT_FALSE(service().isPolling());
    for (int i = 0; i < 3; ++i)
        loop().advance(1.0);
    EXPECT_TRUE(requestsTo("GET", "/v1/upload_status").empty());
    service().addHost(host_);
    // Adding the host again restarts the poll without a new announcement, and the next tick sends
    // the first request.
    EXPECT_TRUE(service().isPolling());
    tick();
    EXPECT_EQ(requestsTo("GET", "/v1/upload_status").size(), 1u);
}

TEST_F(UploadServiceTest, OfflineOffersTryAgainAndTheRetryFinishes) {
    // One failure is enough: the first PATCH gets a 500 and the one sent by the retry succeeds.
    failingPatches_ = 1;
    announce();
    ASSERT_TRUE(runUntilText("The upload server answered with status 500."));
    EXPECT_EQ(host_->last().state, UploadBarState::failed);
    EXPECT_EQ(host_->last().labelColor(), platform::UIColor::white());
    EXPECT_EQ(host_->last().barColor(), platform::UIColor::rgb255(143, 0, 0));

    // The bar has already failed with the server's message; going offline lets the later check
    // replace that text with the one that offers a retry.
    platform::NetworkConditions::current().setPath(platform::NetworkPath::offline);
    loop().advance(5.0); // the check that follows the progress reports
    EXPECT_EQ(host_->last().shownText(), "Progress Failed...Try Again");
    EXPECT_EQ(host_->last().state, UploadBarState::failed);
    EXPECT_EQ(host_->last().action, UploadBarAction::tryAgain);

    platform::NetworkConditions::current().setPath(platform::NetworkPath::wifi);
    service().tryAgain();
    // Shown before the loop runs again, and the action is withdrawn so the bar no longer offers a
    // second retry.
    EXPECT_EQ(host_->last().shownText(), "Retrying upload...");
    EXPECT_EQ(host_->last().action, UploadBarAction::none);
    ASSERT_TRUE(runUntilTransferred());
    EXPECT_EQ(requestsTo("HEAD", "/files/v1").size(), 1u) << "resumes from the server's offset";
    // Still the single creation from the first attempt: the retry asks for the offset of the
    // existing upload and does not create another.
    EXPECT_EQ(requestsTo("POST", "/files/").size(), 1u);

    // A finished upload is not failed by the checks still pending.
    platform::NetworkConditions::current().setPath(platform::NetworkPath::offline);
    loop().advance(5.0);
    EXPECT_EQ(host_->last().state, UploadBarState::processing);
    EXPECT_EQ(host_->last().shownText(), kProcessing);
}

TEST_F(UploadServiceTest, IgnoresIncompleteAnnouncementsAndPollsWithZeroForATextId) {
    struct Case {
        std::string name;
        std::optional<platform::UserInfo> info;
    };
    const auto url = *fileURL();
    // Each case lacks one thing the service needs, or has it in the wrong type: the third passes
    // the path as a string where a URL object is expected.
    const std::vector<Case> cases{
        {"no user info", std::nullopt},
        {"no content", platform::UserInfo{{"video_id", std::int64_t{42}}}},
        {"content that is not a URL",
         platform::UserInfo{{"content", file_.string()}, {"video_id", std::int64_t{42}}}},
        {"no video id", platform::UserInfo{{"content", url}}},
    };
    for (const auto& c : cases) {
        // Posted directly because announce() always supplies both a URL and an id.
        platform::NotificationCenter::defaultCenter().post(
            platform::Notification{UploadService::kUploadServer, c.info});
        // Pending work is run first, so a request that was merely delayed would still be caught by
        // the check below.
        drain();
        EXPECT_TRUE(demo().requests().empty()) << c.name;
    }

    announce(std::string("v-42"));
    ASSERT_TRUE(runUntilTransferred());
    EXPECT_EQ(requestsTo("POST", "/files/")[0].header("upload-metadata"),
              "filename Y2xpcC5tb3Y=,id di00Mg==");
    // A text id does not stop the upload, but the numeric id kept for the status poll falls back
    // to 0.
    EXPECT_EQ(service().videoID(), 0);
}

TEST_F(UploadServiceTest, AnEmptyFileReportsNoProgressAndStillFinishes) {
    // Truncating leaves a file of zero bytes. The upload is still created, there is nothing to
    // send, and polling begins without a single PATCH.
    std::ofstream(file_, std::ios::binary | std::ios::trunc).flush();
    announce();
    ASSERT_TRUE(runUntilTransferred());
    EXPECT_TRUE(requestsTo("PATCH", "/files/v1").empty());
}

TEST_F(UploadServiceTest, EachAnnouncementStartsAFreshRun) {
    // With no processing answers the very first status is "ready", so two ticks are enough to
    // publish: one to receive it and one to act on it.
    processingAnswers_ = 0;
    announce();
    ASSERT_TRUE(runUntilTransferred());
    tick(); // sees "ready"
    tick(); // publishes
    ASSERT_EQ(host_->last().state, UploadBarState::published);

    // The next video is not "published" on the strength of the last one's status.
    processingAnswers_ = statusRequests_ + 1;
    announce(std::int64_t{43});
    // The old status is dropped during the post itself, before the loop has run.
    EXPECT_FALSE(service().statusVideo());
    EXPECT_NE(host_->last().state, UploadBarState::published);
    ASSERT_TRUE(runUntilTransferred());
    EXPECT_EQ(host_->last().state, UploadBarState::processing);
    tick(); // still processing
    EXPECT_EQ(host_->last().state, UploadBarState::processing);
    tick(); // sees "ready"
    EXPECT_NE(host_->last().state, UploadBarState::published);
    tick();
    EXPECT_EQ(host_->last().state, UploadBarState::published);
    EXPECT_EQ(service().videoID(), 43);
    EXPECT_EQ(requestsTo("POST", "/files/").size(), 2u);
    // The poll has moved to the new id and no longer asks about 42.
    EXPECT_EQ(requestsTo("GET", "/v1/upload_status").back().queryValue("id"), "43");
}

TEST_F(UploadServiceTest, AFileThatCannotBeSentFailsTheBarAtOnce) {
    // The announcement still carries a well-formed address, so it is accepted and the failure
    // comes from the missing file. No upload is created on the server.
    std::filesystem::remove(file_);
    announce();
    ASSERT_TRUE(runUntilText("Something wrong, please try again later"));
    EXPECT_EQ(host_->last().state, UploadBarState::failed);
    drain();
    EXPECT_TRUE(requestsTo("POST", "/files/").empty());
    // Time enough for later checks and several poll ticks, none of which may start polling for a
    // failed upload.
    loop().advance(5.0);
    EXPECT_FALSE(service().isPolling());
}

} // namespace
