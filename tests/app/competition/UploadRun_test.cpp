// An upload from a competition's page to its WATCH button, against the real tus server: the join,
// the gallery (a video just under a minute refused, one that rounds to a minute taken), the title,
// the registration, the transfer, the bar's texts, the status poll and WATCH.
#include "../shortvideo/ShortVideoFixtures.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"
#include "CompetitionPaths.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/TusServerPeer.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "demo_service/UploadForwarding.hpp"
#include "platform/device/PHPhotoLibrary.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::RecordedRequest;
using demo_service::Response;
using testing::shortVideoBody;

// 3145745 bytes. The size is odd, so a transfer in chunks of any even size ends with a shorter
// one, and the comparison at the end of the test covers that last piece too.
constexpr std::int64_t kRunVideoSize = 3 * 1024 * 1024 + 17;

// A screen with the upload bar: what it is shown, and the video its WATCH opened.
class BarRecorder : public UploadHost {
public:
    void showUploadBar(const UploadBar& bar) override {
        // Only changes of text are kept, so repeated updates with the same text leave one entry.
        // `last` is replaced on every call, because the state or action can change while the text
        // stays the same.
        if (texts.empty() || texts.back() != bar.shownText())
            texts.push_back(bar.shownText());
        last = bar;
    }
    void openUploadedVideo(std::int64_t videoID) override { opened.push_back(videoID); }
    std::vector<std::string> texts;
    UploadBar last;
    std::vector<std::int64_t> opened;
};

// Runs the whole upload with the app's own shared service. The API answers are canned, while the
// file transfer is passed on to a real tus server working inside the test's sandbox.
class UploadRunTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerDialogNibs();
        // The service is shared by the whole process, so an upload or a host left by another test
        // has to go before this one starts.
        UploadService::resetShared();
        tus = std::make_unique<support::TusServerPeer>(sandbox() / "tus");
        // A fatal failure here keeps the test body from running, but TearDown() still runs. That
        // is why it checks `window` before using it.
        ASSERT_TRUE(tus->isRunning()) << tus->error();
        // The app sends its uploads to the demo service, which forwards them to the tus server's
        // port. The requests are therefore recorded here and can be checked like the others.
        demo_service::forwardUploads(demo(), tus->port());
        demo().addRoute("GET", "/ugc-vote/api/v1/competition/detail/7",
                        Response::jsonText(shortVideoBody("competition-detail.json")));
        demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos-pin",
                        Response::statusBlock(200, 404, "Not found", ""));
        demo().addRoute("GET", "/ugc-vote/api/v1/competition/7/videos",
                        Response::jsonText(shortVideoBody("videos-page.json")));
        demo().addRoute("GET", "/ugc-vote/api/v1/competition/leaderboard",
                        Response::jsonText(shortVideoBody("competition-leaderboard.json")));
        demo().addRoute("POST", testing::kJoinPath,
                        Response::jsonText(shortVideoBody("competition-join-accepted.json")));
        demo().addRoute("POST", testing::kUploadDataPath,
                        Response::jsonText(shortVideoBody("upload-data.json")));
        // The first two answers say processing and later ones say ready. Each answer carries its
        // own number as its id, which lets tick() tell a new answer from the one before. The
        // handler uses this fixture's counter, which is atomic, so it may run on another thread.
        demo().addRoute("GET", "/v1/upload_status", [this](const RecordedRequest&) {
            const int answer = ++statusAnswers;
            return Response::jsonText(R"({"data":{"id":)" + std::to_string(answer) + R"(,"status":")" +
                                      (answer <= 2 ? "processing" : "ready") +
                                      R"(","video_id":"4321"},"status":{"code":0,"message_client":"",)"
                                      R"("message_server":""}})");
        });
        demo().addRoute("GET", "/ugc-vote/api/v1/play", Response::jsonText("{}"));
        useLibrary();
        testing::signInShortVideoUser();
    }
    void TearDown() override {
        demo().clearRoutes(); // the handlers hold this fixture
        if (window)
            window->setRootViewController(nullptr);
        // Done after the window has let go of its screens and before the base class takes down
        // what it set up, which the steps above still use.
        UploadService::resetShared();
        platform::PHPhotoLibrary::reset();
        support::AppServiceFixture::TearDown();
    }

    // The newest video lasts 59.4 s, the one before it 59.5 s.
    void useLibrary() {
        const auto folder = sandbox() / "library";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "short.mp4") << "short";
        // The bytes needn't be a playable video: the durations come from library.json. What
        // matters is the size and that the same bytes arrive at the server.
        std::ofstream(folder / "taken.mp4", std::ios::binary) << std::string(kRunVideoSize, 't');
        // The older video is listed first on purpose or not, but the gallery shows the newest
        // first: item 0 is short.mp4 and item 1 is taken.mp4.
        std::ofstream(folder / "library.json") << R"([
            {"file": "taken.mp4", "mediaType": "video", "creationDate": "2026-12-01T10:00:00Z", "duration": 59.5},
            {"file": "short.mp4", "mediaType": "video", "creationDate": "2026-12-02T10:00:00Z", "duration": 59.4}])";
        platform::PHPhotoLibrary::setLibraryFolder(folder);
        platform::PHPhotoLibrary::setAuthorizationStatus(platform::PHAuthorizationStatus::authorized);
        takenFile = folder / "taken.mp4";
    }

    // The path is matched by its beginning, so "/files/" also finds the PATCH requests, whose
    // paths go on with the name of the upload.
    std::vector<RecordedRequest> requestsTo(const std::string& method, const std::string& prefix) {
        std::vector<RecordedRequest> found;
        for (auto& request : demo().requests())
            if (request.method == method && request.path.rfind(prefix, 0) == 0)
                found.push_back(request);
        return found;
    }
    // One poll tick: a second passes and, when the tick asks for the status, its answer lands.
    void tick() {
        // Read before the clock moves, because the answer to this tick raises the counter.
        const int before = statusAnswers;
        // A reference and not a copy, so the wait below sees the new answer as soon as the service
        // stores it.
        const auto& video = UploadService::shared().statusVideo();
        // A tick asks for nothing when polling is off or the last answer was already published.
        // Waiting for an answer then would only run into the timeout.
        const bool asks = UploadService::shared().isPolling() && !(video && video->isPublished());
        loop().advance(1.0);
        if (asks) {
            // The handler counts up before it answers: with 0 answers before the tick, the one to
            // wait for has id 1.
            ASSERT_TRUE(loop().runUntil([&] { return video && video->id == before + 1; },
                                        support::kWaitTimeoutSeconds));
        }
    }

    std::unique_ptr<support::TusServerPeer> tus;
    std::filesystem::path takenFile;
    std::atomic<int> statusAnswers{0};
    std::shared_ptr<platform::UIWindow> window;
};

// Binary mode keeps the bytes as they are, so the stored and the original file can be compared
// exactly.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(UploadRunTest, AVideoGoesFromTheJoinToItsWatchButton) {
    // Two screens show the bar at once; the upload still goes once.
    auto first = std::make_shared<BarRecorder>();
    auto second = std::make_shared<BarRecorder>();
    UploadService::shared().addHost(first);
    UploadService::shared().addHost(second);

    auto page = ModuleBuilder::createTalentComDetailModuleWithCompetitionId(7);
    auto navigation = std::make_shared<platform::UINavigationController>(page);
    window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    platform::CATransaction::flush();
    // Three requests show that the page has begun to load; the 0.6 seconds after that let the rest
    // arrive before the join is tapped.
    ASSERT_TRUE(loop().runUntil([&] { return requestsTo("GET", "/ugc-vote/").size() >= 3; },
                                support::kWaitTimeoutSeconds));
    support::drainAcross(0.6);

    page->joinButton->sendActions(platform::touchUpInside);
    ASSERT_TRUE(loop().runUntil([&] { return !requestsTo("POST", testing::kJoinPath).empty(); },
                                support::kWaitTimeoutSeconds));
    support::drainAcross(0.6);
    ASSERT_TRUE(page->popupUpload);
    page->popupUpload->uploadingButton->sendActions(platform::touchUpInside);
    platform::CATransaction::flush();
    loop().advance(0.5);
    auto gallery =
        std::dynamic_pointer_cast<UploadGaleryViewController>(navigation->presentedViewController());
    ASSERT_TRUE(gallery);
    ASSERT_EQ(gallery->fetchResult.count(), 2u);

    gallery->didSelectItem(*gallery->galeryCollectionView, {0, 0}); // 59.4 s
    loop().advance(0.5);
    auto refusal = std::dynamic_pointer_cast<platform::UIAlertController>(gallery->presentedViewController());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message(), "Video should be longer than one minute");
    // The refusal has to go first, as the gallery is still on screen and the next video is picked
    // from it.
    gallery->dismiss(false);

    // 59.5 rounds to 60 and is taken, while 59.4 rounds to 59 and was refused: the duration is
    // rounded to whole seconds before it is compared with the minute.
    gallery->didSelectItem(*gallery->galeryCollectionView, {0, 1}); // 59.5 s
    loop().advance(0.5);
    platform::CATransaction::flush();
    // The preview is now presented by the navigation controller, in the place the gallery had.
    auto preview =
        std::dynamic_pointer_cast<UploadPreviewViewController>(navigation->presentedViewController());
    ASSERT_TRUE(preview);
    preview->outlets().descriptionTypeTextView->setText("My dance");
    preview->outlets().uploadButton->sendActions(platform::touchUpInside);
    loop().advance(0.5);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);

    ASSERT_TRUE(loop().runUntil([&] { return !requestsTo("POST", testing::kUploadDataPath).empty(); },
                                support::kWaitTimeoutSeconds));
    const auto processing = std::string("Please wait your video will appear soon...");
    // Waits for the text and for the polling, because tick() asks for a status only while the
    // service is polling.
    ASSERT_TRUE(loop().runUntil(
        [&] { return first->last.shownText() == processing && UploadService::shared().isPolling(); },
        support::kWaitTimeoutSeconds));
    drain();

    const auto creations = requestsTo("POST", "/files/");
    // One creation although two hosts are registered: the hosts only show the bar, and the shared
    // service owns the upload.
    ASSERT_EQ(creations.size(), 1u);
    // In the tus protocol this header holds pairs of a key and a base64 value, so the file name
    // and the id are looked for in encoded form.
    const auto metadata = creations[0].header("Upload-Metadata").value_or("");
    EXPECT_NE(metadata.find("filename dGFrZW4ubXA0"), std::string::npos) << metadata; // "taken.mp4"
    EXPECT_NE(metadata.find("id NDMyMQ=="), std::string::npos) << metadata;           // "4321"
    const auto patches = requestsTo("PATCH", "/files/");
    ASSERT_FALSE(patches.empty());
    // The file may arrive in several PATCH requests to one path, so the path of the last one is
    // enough to find what the server stored.
    EXPECT_EQ(slurp(tus->storedFile(patches.back().path)), slurp(takenFile));

    // The third answer says ready, so three ticks are enough; the limit of six keeps a video that
    // never gets published from looping forever.
    for (int i = 0; i < 6 && first->last.action != UploadBarAction::watch; ++i)
        tick();
    EXPECT_EQ(first->last.shownText(), "Your video is published now. WATCH");
    EXPECT_EQ(first->last.state, UploadBarState::published);
    EXPECT_EQ(second->last, first->last);
    // Before the processing line the bar only ever counted the percentage up.
    const auto waiting = std::find(first->texts.begin(), first->texts.end(), processing);
    ASSERT_NE(waiting, first->texts.end());
    for (auto text = first->texts.begin(); text != waiting; ++text) {
        // The position of the percent sign is the number of digits before it: 1 for "5%" and 2 for
        // "42%". At most two digits are allowed, so the bar must not show 100% before the
        // processing line.
        const auto percent = text->find("% Progress Uploading...");
        EXPECT_TRUE(text->empty() || (percent != std::string::npos && percent <= 2)) << *text;
    }

    // WATCH is pressed on the first screen, so only that host opens the video; the second showed
    // the same bar but must stay as it is.
    UploadService::shared().watchUploadedVideo(*first);
    EXPECT_EQ(first->opened, std::vector<std::int64_t>{4321});
    EXPECT_TRUE(second->opened.empty());
    const auto statuses = requestsTo("GET", "/v1/upload_status");
    ASSERT_FALSE(statuses.empty());
    // The poll asks with the id from the registration, not with the changing id inside the status
    // answers.
    EXPECT_EQ(statuses[0].queryValue("id"), "4321");
}

} // namespace
} // namespace orvo
