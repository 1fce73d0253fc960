#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ProgramDetailFakes.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Response;

const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";

// The presenter with the real interactor, answered by scripted routes of the demo service.
class ProgramDetailPresenterTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        presenter->interactor = interactor;
        interactor->output = presenter;
        presenter->view = page.get();
    }

    // Sends one request, then waits until the page has heard `count` calls.
    void answer(const std::function<void()>& send, std::size_t count) {
        page->calls.clear();
        demo().clearRequests();
        send();
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(
            loop().runUntil([&] { return page->calls.size() >= count; }, support::kWaitTimeoutSeconds));
    }
    // Sends one request whose answer must show nothing: waits for the request and its answer.
    void answerNothing(const std::function<void()>& send) {
        page->calls.clear();
        demo().clearRequests();
        send();
        ASSERT_TRUE(runUntilRequests(1));
        drain();
        EXPECT_TRUE(page->calls.empty());
    }

    std::shared_ptr<ProgramDetailPresenter> presenter = std::make_shared<ProgramDetailPresenter>();
    std::shared_ptr<ProgramDetailInteractor> interactor = std::make_shared<ProgramDetailInteractor>();
    std::unique_ptr<testing::FakeProgramDetailPage> page = std::make_unique<testing::FakeProgramDetailPage>();
};

// Loading first, then the programme or the text to show: transport, decoding and status failures.
TEST_F(ProgramDetailPresenterTest, TheDetailIsLoadingThenLoadedOrFailed) {
    struct Case {
        const char* name;
        Response response;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"code 0 without data", Response::jsonText("{" + kOk + "}"), "detail loaded"},
        {"code 0 in an HTTP 500", Response::jsonText("{" + kOk + R"(,"data":{"id":3}})", 500),
         "detail loaded"},
        {"a refusal", Response::statusBlock(200, 1, "Not here", ""), "detail failed Not here"},
        {"an HTML page", Response::text("<html></html>", 200, "text/html"), "detail failed Internal Error"},
        {"a cast member without id", Response::jsonText("{" + kOk + R"(,"data":{"id":3,"starring":[{}]}})"),
         "detail failed Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().addRoute("GET", "/api/v1/program/3/detail", c.response);
        answer([&] { presenter->getProgramDetail(3); }, 2);
        const std::vector<std::string> first(page->calls.begin(), page->calls.begin() + 2);
        EXPECT_EQ(first, (std::vector<std::string>{"detail loading", c.shown}));
        // A loaded programme sends the four probes; let them land before the next case.
        ASSERT_TRUE(drain());
        const auto sent = demo().requests();
        const auto probes = std::count_if(sent.begin(), sent.end(), [](const auto& request) {
            return request.path != "/api/v1/program/3/detail";
        });
        EXPECT_EQ(probes, c.shown == "detail loaded" ? 4 : 0);
    }
}

// Each probe answer counts once; anything but a list of code 0 with an item finds nothing, and the
// fourth answer decides the tabs.
TEST_F(ProgramDetailPresenterTest, EveryProbeCountsOnceAndFailuresFindNothing) {
    struct Case {
        const char* name;
        Response response;
        std::string tabs;
    };
    const std::string list =
        R"(,"meta":{"pagination":{"current_page":1,"per_page":1,"total":1,"total_page":1}},)";
    const std::string item = R"({"data":[{"id":31,"title":"One"}])" + list + kOk + "}";
    const std::vector<Case> cases = {
        {"an item", Response::jsonText(item), "tabs Episode Clips"},
        {"an empty list", Response::jsonText(R"({"data":[])" + list + kOk + "}"), "tabs Episode"},
        {"a refusal", Response::statusBlock(200, 5, "No", ""), "tabs Episode"},
        {"a bad gateway page", Response::text("<html>502</html>", 502, "text/html"), "tabs Episode"},
    };
    const ApiFailure offline{ApiFailure::Kind::network, "offline"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter = std::make_shared<ProgramDetailPresenter>();
        interactor = std::make_shared<ProgramDetailInteractor>();
        presenter->interactor = interactor;
        interactor->output = presenter;
        presenter->view = page.get();
        demo().addRoute("GET", "/api/v1/program/3/clip", c.response);
        answer([&] { interactor->probeClips(3); }, 0);
        ASSERT_TRUE(drain());
        EXPECT_EQ(presenter->state().probes.count(), 1u);
        EXPECT_TRUE(page->calls.empty()) << "the tabs wait for the fourth answer";
        presenter->extrasProbeAnswered(offline);
        presenter->photoProbeAnswered(offline);
        EpisodeModel episodes;
        episodes.data.emplace(1);
        episodes.data->front().id = 9;
        presenter->episodeProbeAnswered(episodes);
        EXPECT_EQ(page->calls, std::vector<std::string>{c.tabs});
        EXPECT_EQ(presenter->state().firstEpisode, 9) << "the play button opens the first episode";
    }
}

// Rating and my-list answers: only code 0 is shown and stored; an addition refused with 13 asks
// for a signed-in user.
TEST_F(ProgramDetailPresenterTest, RatingAndMyListAnswers) {
    demo().addRoute(
        "GET", "/api/v1/like",
        Response::jsonText(R"({"data":[{"content_id":3,"content_type":"program","status":"DISLIKE"}],)" +
                           kOk + "}"));
    answer([&] { presenter->getRate(3, "program"); }, 1);
    EXPECT_EQ(page->calls, std::vector<std::string>{"rate DISLIKE"});
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "DISLIKE");
    demo().addRoute("POST", "/api/v1/like", Response::statusBlock(200, 4, "No", ""));
    answerNothing([&] { presenter->rate(3, "program", "INDIFFERENT"); });
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "DISLIKE");

    demo().addRoute("GET", "/api/v1/bookmark/3/program", Response::statusBlock(200, 0, "", ""));
    answer([&] { presenter->getBookmarkPageBy(3, "program"); }, 1);
    EXPECT_EQ(page->calls, std::vector<std::string>{"bookmark add"});
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "add");

    struct Case {
        const char* name;
        const char* method;
        Response response;
        std::vector<std::string> shown;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"removed", "DELETE", Response::statusBlock(200, 0, "", ""), {"bookmark remove"}, "remove"},
        {"added", "POST", Response::statusBlock(200, 0, "", ""), {"bookmark add"}, "add"},
        {"addition refused: session over",
         "POST",
         Response::statusBlock(200, 13, "Expired", ""),
         {"sign in"},
         "add"},
        {"addition refused otherwise", "POST", Response::statusBlock(200, 2, "No", ""), {}, "add"},
        {"removal refused: session over", "DELETE", Response::statusBlock(200, 13, "Expired", ""), {}, "add"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().addRoute(c.method, "/api/v1/bookmark", c.response);
        auto send = [&] {
            if (std::string(c.method) == "POST") {
                presenter->addBookmarkPage(3, "program");
            } else {
                presenter->removeBookmarkPage(3, "program");
            }
        };
        if (c.shown.empty()) {
            answerNothing(send);
        } else {
            answer(send, c.shown.size());
            EXPECT_EQ(page->calls, c.shown);
        }
        EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), c.stored);
    }
}

// An answer that arrives after the page has gone is dropped.
TEST_F(ProgramDetailPresenterTest, AnswersAfterThePageHasGoneAreDropped) {
    demo().addRoute("GET", "/api/v1/program/3/detail", Response::statusBlock(200, 0, "", ""));
    presenter->getProgramDetail(3);
    page.reset();
    ASSERT_TRUE(runUntilRequests(1));
    ASSERT_TRUE(drain()) << "the answer has landed";
    EXPECT_FALSE(presenter->view) << "the presenter holds its page weakly";
    // Nothing of the dropped answer waits for a page that comes later.
    auto next = std::make_unique<testing::FakeProgramDetailPage>();
    presenter->view = next.get();
    ASSERT_TRUE(drain());
    EXPECT_TRUE(next->calls.empty());
}

} // namespace
} // namespace orvo
