/*
 * Sends the list, link and search requests of episodes, clips and extras to the demo service and
 * checks which calls the view receives, and in what order. The three families share one table of
 * answers, as they are expected to report alike. Further tests cover a view that goes before its
 * answer, the rows that answers leave in the episode cache, and a player opened by content id and
 * type. A route has to be in place before its request is sent, and answers arrive only while the
 * run loop is turned.
 */
#include "App/AppDelegate.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/Episode.hpp"

#include "NPlayerFixture.hpp"
#include "RecordingVideoView.hpp"

#include "demo_service/Response.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "support/WaitTimeout.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// The three operations of one family, sent by a presenter made for the view.
struct Family {
    const char* name;
    std::string listPath, linkPath, searchPath;
    // The result is a shared_ptr<void> so that three unrelated presenter types fit one signature;
    // it still destroys the right type. The caller holds it until the answer is in.
    std::function<std::shared_ptr<void>(RecordingVideoView&)> list, link, search; // search asks for page 3
};

// Paths and arguments belong together: 7 in the list calls is the 7 in /program/7/..., and 5 in
// the link calls is the 5 in /episode/5/url. Change one without the other and the request misses
// its route. The page number 3 of the searches comes back as "search 3" in the expected calls.
std::vector<Family> families() {
    return {
        {"episodes", "/api/v1/program/7/episode", "/api/v1/episode/5/url", "/api/v1/search/episode",
         [](RecordingVideoView& v) {
             auto p = std::make_shared<EpisodePresenter>(&v);
             p->getEpisode(7, 1, 1, 5);
             return p;
         },
         [](RecordingVideoView& v) {
             auto p = std::make_shared<EpisodePresenter>(&v);
             p->getEpisodeLink(5);
             return p;
         },
         [](RecordingVideoView& v) {
             auto p = std::make_shared<EpisodePresenter>(&v);
             p->searchEpisodeByKeyword("harbour", 3, 10);
             return p;
         }},
        {"clips", "/api/v1/program/7/clip", "/api/v1/clip/5/url", "/api/v1/search/clip",
         [](RecordingVideoView& v) {
             auto p = std::make_shared<ClipPresenter>(&v);
             p->getClip(7, 1, 5);
             return p;
         },
         [](RecordingVideoView& v) {
             auto p = std::make_shared<ClipPresenter>(&v);
             p->getClipLink(5);
             return p;
         },
         [](RecordingVideoView& v) {
             auto p = std::make_shared<ClipPresenter>(&v);
             p->searchClipByKeyword("harbour", 3, 10);
             return p;
         }},
        {"extras", "/api/v1/program/7/extra", "/api/v1/extra/5/url", "/api/v1/search/extra",
         [](RecordingVideoView& v) {
             auto p = std::make_shared<ExtrasPresenter>(&v);
             p->getExtras(7, 1, 5);
             return p;
         },
         [](RecordingVideoView& v) {
             auto p = std::make_shared<ExtrasPresenter>(&v);
             p->getExtrasLink(5);
             return p;
         },
         [](RecordingVideoView& v) {
             auto p = std::make_shared<ExtrasPresenter>(&v);
             p->searchExtraByKeyword("harbour", 3, 10);
             return p;
         }},
    };
}

// A fragment without braces, to be spliced in as the last member of a JSON object: the text before
// it supplies the comma, the text after it the closing brace.
const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";
const std::string kRefused = R"("status":{"code":7,"message_client":"Not yet","message_server":""})";

// The answers every operation is tried with. "failure ?" stands for the transport's own text.
struct Answer {
    const char* name;
    // `list` answers the search as well as the list request, since both return a page of items;
    // the link request has an answer of its own.
    Response list, link;
    std::vector<std::string> listCalls, linkCalls, searchCalls;
};

// The status code in the body decides, not the HTTP status: code 0 under HTTP 500 still counts as
// success. The same failure is told differently by each operation. For code 7 the list passes on
// the message, while link and search report "empty"; for the HTML page the list reports "empty"
// and the link a failure. A search puts "finish" before its result, the other two put it last.
std::vector<Answer> answers() {
    // The refused answer and the one without a status carry this address too, so their "empty"
    // shows that the status decides and not a lacking url.
    const std::string link = R"("data":{"url":"https://s.example/a.m3u8"})";
    return {
        {"code 0",
         Response::jsonText(R"({"data":[{"id":1}],"meta":{},)" + kOk + "}"),
         Response::jsonText("{" + link + "," + kOk + "}"),
         {"start", "list", "finish"},
         {"link https://s.example/a.m3u8", "finish"},
         {"start", "finish", "search 3"}},
        {"code 0 under HTTP 500",
         Response::jsonText(R"({"data":[],"meta":{},)" + kOk + "}", 500),
         Response::jsonText("{" + link + "," + kOk + "}", 500),
         {"start", "list", "finish"},
         {"link https://s.example/a.m3u8", "finish"},
         {"start", "finish", "search 3"}},
        {"code 7",
         Response::jsonText(R"({"meta":{},)" + kRefused + "}"),
         Response::jsonText("{" + link + "," + kRefused + "}"),
         {"start", "failure Not yet", "finish"},
         {"empty", "finish"},
         {"start", "finish", "empty"}},
        {"no status",
         Response::jsonText(R"({"data":[],"meta":{}})"),
         Response::jsonText("{" + link + "}"),
         {"start", "empty", "finish"},
         {"empty", "finish"},
         {"start", "finish", "empty"}},
        {"an HTML error page",
         Response::text("<html>Internal error</html>", 500, "text/html"),
         Response::text("<html>Internal error</html>", 500, "text/html"),
         {"start", "empty", "finish"},
         {"failure Internal Error", "finish"},
         {"start", "finish", "empty"}},
        {"a closed connection",
         Response::statusBlock(200, 0, "", "").withFault(Fault::reset),
         Response::statusBlock(200, 0, "", "").withFault(Fault::reset),
         {"start", "failure ?", "finish"},
         {"failure ?", "finish"},
         {"start", "finish", "empty"}},
    };
}

// The calls, with a transport failure's own text replaced by "?".
std::vector<std::string> normalised(std::vector<std::string> calls) {
    for (auto& call : calls) {
        // rfind from position 0 is a test for the prefix. "failure " has eight characters, so a
        // size above 8 means that some text follows; a failure with no text at all stays as it is
        // and then does not match "failure ?".
        if (call.rfind("failure ", 0) == 0 && call != "failure Not yet" && call != "failure Internal Error" &&
            call.size() > 8) {
            call = "failure ?";
        }
    }
    return calls;
}

class ProgramVideoPresentersTest : public NPlayerFixture {
protected:
    // Sends one request for a fresh view and returns the calls it received. Waiting stops at
    // `expected` calls, but the drain afterwards lets surplus ones in, so with three expected a
    // fourth would break the caller's comparison. On a timeout the calls received so far are still
    // returned, and the comparison shows which are missing.
    std::vector<std::string> run(const std::function<std::shared_ptr<void>(RecordingVideoView&)>& send,
                                 std::size_t expected) {
        // Declared before the presenter, so the presenter is destroyed first and does not outlive
        // the view it was made for.
        RecordingVideoView view;
        auto presenter = send(view);
        EXPECT_TRUE(
            loop().runUntil([&] { return view.calls.size() >= expected; }, support::kWaitTimeoutSeconds));
        drain();
        return normalised(view.calls);
    }
};

TEST_F(ProgramVideoPresentersTest, EachOperationReportsAnswersItsOwnWay) {
    for (const auto& family : families()) {
        for (const auto& answer : answers()) {
            SCOPED_TRACE(std::string(family.name) + ", " + answer.name);
            // The same three paths get a new answer each round, so the previous round's routes
            // have to go first. Three families, six answers and three operations make 54 runs.
            demo().clearRoutes();
            demo().addRoute("GET", family.listPath, answer.list);
            demo().addRoute("GET", family.searchPath, answer.list);
            demo().addRoute("GET", family.linkPath, answer.link);
            EXPECT_EQ(run(family.list, answer.listCalls.size()), answer.listCalls) << "list";
            EXPECT_EQ(run(family.link, answer.linkCalls.size()), answer.linkCalls) << "link";
            EXPECT_EQ(run(family.search, answer.searchCalls.size()), answer.searchCalls) << "search";
        }
    }
}

TEST_F(ProgramVideoPresentersTest, AnAnswerAfterTheViewHasGoneIsDropped) {
    demo().addRoute("GET", "/api/v1/program/7/episode",
                    Response::jsonText(R"({"data":[],"meta":{},)" + kOk + "}"));
    auto view = std::make_unique<RecordingVideoView>();
    EpisodePresenter presenter(view.get());
    presenter.getEpisode(7, 1, 1, 5);
    // The view goes before the loop has been turned, so the answer cannot have been delivered to
    // it already.
    view.reset();
    // Makes sure the request really went out; without it the drain below would prove nothing.
    ASSERT_TRUE(runUntilRequests(1));
    // The answer arrives with no view to tell (the sanitizers would catch a call into the old one).
    drain();
    // The presenter does not own its view and does not keep its address either: once the view is
    // destroyed, it reads as null.
    EXPECT_EQ(presenter.view(), nullptr);
}

// Episode pages and search results fill the cache once per id; clips and extras never do; a
// refused page writes nothing.
TEST_F(ProgramVideoPresentersTest, EpisodeAnswersFillTheEpisodeCacheOncePerId) {
    auto app = std::make_shared<AppDelegate>();
    platform::UIApplication::shared().setDelegate(app.get());
    // Sorted by id so that the comparison does not depend on the order of insertion. An episode
    // stored twice would show up as a repeated id.
    auto storedIds = [&] {
        std::vector<std::int64_t> ids;
        auto request = Episode::fetchRequest();
        request.sortDescriptors = {{"episodeId"}};
        for (const auto& object : app->persistentContainer()->viewContext().fetch(request).value()) {
            ids.push_back(Episode(object).episodeId());
        }
        return ids;
    };
    // Ends after a comma, ready for the status fragment. Episode 2 has no title here, while the
    // search answer below gives it one; that overlap is what the cache check rests on.
    const std::string page =
        R"({"data":[{"id":1,"title":"One"},{"id":2}],"meta":{"image_path":"https://i/"},)";
    demo().addRoute("GET", "/api/v1/program/7/episode", Response::jsonText(page + kOk + "}"));
    demo().addRoute(
        "GET", "/api/v1/search/episode",
        Response::jsonText(R"({"data":[{"id":2,"title":"Changed"},{"id":3}],"meta":{},)" + kOk + "}"));
    demo().addRoute("GET", "/api/v1/program/7/clip",
                    Response::jsonText(R"({"data":[{"id":9}],"meta":{},)" + kOk + "}"));
    demo().addRoute("GET", "/api/v1/program/8/episode",
                    Response::jsonText(R"({"data":[{"id":4}],"meta":{},)" + kRefused + "}"));

    RecordingVideoView view;
    EpisodePresenter episodes(&view);
    ClipPresenter clips(&view);
    // One view serves both presenters, and each request adds three calls, hence the running totals
    // 3, 6, 9 and 12. Each is waited for before the next is sent, so that the list's episode 2 is
    // certainly stored before the search brings it again.
    episodes.getEpisode(7, 1, 1, 5);
    ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() == 3; }, support::kWaitTimeoutSeconds));
    episodes.searchEpisodeByKeyword("one", 1, 10);
    ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() == 6; }, support::kWaitTimeoutSeconds));
    clips.getClip(7, 1, 5);
    ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() == 9; }, support::kWaitTimeoutSeconds));
    episodes.getEpisode(8, 1, 1, 5);
    ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() == 12; }, support::kWaitTimeoutSeconds));

    // 1 and 2 come from the list, 3 from the search. Clip 9 and episode 4, from the refused page,
    // are absent.
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{1, 2, 3}));
    auto request = Episode::fetchRequest();
    // One row with an empty title shows both halves of the rule: the second answer neither added a
    // row for id 2 nor wrote "Changed" into the first.
    request.predicate = platform::Predicate::equal("episodeId", std::int64_t{2});
    const auto rows = app->persistentContainer()->viewContext().fetch(request).value();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Episode(rows.front()).title(), "") << "the first answer's values stay";
    // The application was given a plain pointer, so it is cleared before `app` goes out of scope.
    platform::UIApplication::shared().setDelegate(nullptr);
}

// A player presented on its own for an episode, extra or clip fetches that item's link.
TEST_F(ProgramVideoPresentersTest, AContentModePlayerPlaysItsItemsLinkOrShowsItsErrorLabel) {
    demo().addRoute("GET", "/api/v1/episode/5/url",
                    Response::jsonText(R"({"data":{"url":")" + vodStream(3) + R"("},)" + kOk + "}"));
    player = ModuleBuilder::createNPlayerModuleWithContent(5, "Harbour Lights", "", "episode");
    show();
    // Waits for playback itself, which comes only after the link has been fetched and its item
    // set.
    ASSERT_TRUE(
        loop().runUntil([&] { return player->videoPlayer()->rate() > 0; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(player->videoPlayer()->url()->absoluteString(), vodStream(3));
    EXPECT_TRUE(player->outlets().lblErrorMessage->isHidden());
}

TEST_F(ProgramVideoPresentersTest, ARefusedContentLinkShowsTheErrorLabelInPlaceOfPlay) {
    // The refusal has no data at all, only the status with code 7.
    demo().addRoute("GET", "/api/v1/extra/31/url", Response::jsonText("{" + kRefused + "}"));
    player = ModuleBuilder::createNPlayerModuleWithContent(31, "Behind the scenes", "", "extra");
    show();
    // The label is the sign to wait for: with the link refused no item is set, so playback would
    // never start.
    ASSERT_TRUE(loop().runUntil([&] { return !player->outlets().lblErrorMessage->isHidden(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(player->controls().outlets().btnPlay->isHidden());
    EXPECT_FALSE(player->outlets().loadingActivity->isAnimating());
    EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
}

TEST_F(ProgramVideoPresentersTest, AContentTypeIsComparedExactlyAndTransportFailuresShowNothing) {
    // The capital letter matters: "Episode" matches no content type, so no request for a link is
    // sent. The loop below looks for "/url" in every path, which would catch a request of the
    // wrong family too.
    player = ModuleBuilder::createNPlayerModuleWithContent(5, "Harbour Lights", "", "Episode");
    show();
    drain();
    for (const auto& request : demo().requests()) {
        EXPECT_EQ(request.path.find("/url"), std::string::npos) << request.path;
    }

    // Takes the first player off the window before it is replaced by the second.
    window->setRootViewController(nullptr);
    demo().addRoute("GET", "/api/v1/clip/23/url",
                    Response::statusBlock(200, 0, "", "").withFault(Fault::reset));
    player = ModuleBuilder::createNPlayerModuleWithContent(23, "Storm", "", "clip");
    show();
    // A transport failure changes nothing that could be waited for in the player, so the wait is
    // for the request to reach the service. The drain that follows gives the failure time to come
    // back before the label is checked.
    ASSERT_TRUE(loop().runUntil(
        [&] {
            for (const auto& request : demo().requests()) {
                if (request.path == "/api/v1/clip/23/url") {
                    return true;
                }
            }
            return false;
        },
        support::kWaitTimeoutSeconds));
    drain();
    EXPECT_TRUE(player->outlets().lblErrorMessage->isHidden());
    EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
}

} // namespace
} // namespace orvo::testing
