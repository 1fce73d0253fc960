/*
 * Runs the programme page's presenter and interactor together against scripted HTTP answers and
 * compares what the page was told, recorded as strings, with what is expected. A call on the
 * presenter or interactor sends a request, drain() lands the scripted answer, and the interactor
 * hands the result to the presenter, which tells the fake page. An answer therefore has to be
 * scripted before the call that asks for it. Ratings and bookmarks are also checked in Defaults,
 * whose values carry over from one step of a test to the next.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ProgramDetailFakes.hpp"

#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// A bare JSON member without braces: each body adds the braces itself and places the comma before
// or after it.
const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";
// The four list probes a loaded programme sends, each asking for its first item (five photos).
std::vector<std::string> probesOf(std::int64_t id) {
    const std::string program = "/api/v1/program/" + std::to_string(id);
    return {program + "/episode?season=1&page=1&length=1", program + "/extra?page=1&length=1",
            program + "/clip?page=1&length=1", program + "/photo?length=5&page=1"};
}

// The presenter with the real interactor, its requests answered by a script.
class ProgramDetailPresenterTest : public support::ScriptedAppFixture {
protected:
    // The base fixture is set up first, then the two objects are linked in both directions. The
    // view gets a plain pointer, so the page stays owned by the fixture and a test can destroy it
    // alone.
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        presenter->interactor = interactor;
        interactor->output = presenter;
        presenter->view = page.get();
    }

    // Sends, then lands every answer and what it leads to; the page's calls are those from the send.
    void answer(const std::function<void()>& send) {
        // Cleared before the send rather than after it, so that calls made while sending, such as
        // the loading state, are kept. A failed ASSERT leaves only this helper; the test that
        // called it goes on.
        page->calls.clear();
        send();
        ASSERT_TRUE(drain());
    }
    // Sends one request whose answer must show nothing.
    void answerNothing(const std::function<void()>& send) {
        answer(send);
        EXPECT_TRUE(page->calls.empty());
    }
    // The four probes of programme `id`, refused: they find nothing.
    void refuseProbesOf(std::int64_t id) {
        for (const auto& probe : probesOf(id)) {
            service().get(probe, ScriptedAnswer::statusBlock(200, 5, "", ""));
        }
    }

    std::shared_ptr<ProgramDetailPresenter> presenter = std::make_shared<ProgramDetailPresenter>();
    std::shared_ptr<ProgramDetailInteractor> interactor = std::make_shared<ProgramDetailInteractor>();
    std::unique_ptr<testing::FakeProgramDetailPage> page = std::make_unique<testing::FakeProgramDetailPage>();
};

// Loading first, then the programme or the text to show: transport, decoding and status failures.
TEST_F(ProgramDetailPresenterTest, TheDetailIsLoadingThenLoadedOrFailed) {
    struct Case {
        const char* name;
        ScriptedAnswer response;
        std::string shown;
    };
    // The status block in the body decides, not the HTTP status: code 0 loads even under a 500. A
    // refusal shows its client message, while a body that can't be decoded shows a fixed text, and
    // one bad cast member is enough to fail the whole programme.
    const std::vector<Case> cases = {
        {"code 0 without data", ScriptedAnswer::jsonText("{" + kOk + "}"), "detail loaded"},
        {"code 0 in an HTTP 500", ScriptedAnswer::jsonText("{" + kOk + R"(,"data":{"id":3}})", 500),
         "detail loaded"},
        {"a refusal", ScriptedAnswer::statusBlock(200, 1, "Not here", ""), "detail failed Not here"},
        {"an HTML page", ScriptedAnswer::text("<html></html>", 200, "text/html"),
         "detail failed Internal Error"},
        {"a cast member without id",
         ScriptedAnswer::jsonText("{" + kOk + R"(,"data":{"id":3,"starring":[{}]}})"),
         "detail failed Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of requests is checked for each case, so nothing may remain from the case
        // before.
        service().clear();
        service().get("/api/v1/program/3/detail", c.response);
        refuseProbesOf(0); // the programme loaded without data has no id
        refuseProbesOf(3);
        answer([&] { presenter->getProgramDetail(3); });
        // Stops here when there are fewer than two calls, since begin() + 2 would then pass the
        // end. Later calls may follow from the probes, so only the first two are compared.
        ASSERT_GE(page->calls.size(), 2u);
        const std::vector<std::string> first(page->calls.begin(), page->calls.begin() + 2);
        EXPECT_EQ(first, (std::vector<std::string>{"detail loading", c.shown}));
        // A loaded programme sends the four probes, a failed one none.
        EXPECT_EQ(service().requests().size(), c.shown == "detail loaded" ? 5u : 1u);
    }
}

// Each probe answer counts once; anything but a list of code 0 with an item finds nothing, and the
// fourth answer decides the tabs.
TEST_F(ProgramDetailPresenterTest, EveryProbeCountsOnceAndFailuresFindNothing) {
    struct Case {
        const char* name;
        ScriptedAnswer response;
        std::string tabs;
    };
    // Starts and ends with a comma, to fit between the data array and the status block. The total
    // stays 1 even in the empty list case, so that case shows that the items themselves count, not
    // the total.
    const std::string list =
        R"(,"meta":{"pagination":{"current_page":1,"per_page":1,"total":1,"total_page":1}},)";
    const std::string item = R"({"data":[{"id":31,"title":"One"}])" + list + kOk + "}";
    const std::vector<Case> cases = {
        {"an item", ScriptedAnswer::jsonText(item), "tabs Episode Clips"},
        {"an empty list", ScriptedAnswer::jsonText(R"({"data":[])" + list + kOk + "}"), "tabs Episode"},
        {"a refusal", ScriptedAnswer::statusBlock(200, 5, "No", ""), "tabs Episode"},
        {"a bad gateway page", ScriptedAnswer::text("<html>502</html>", 502, "text/html"), "tabs Episode"},
    };
    const ApiFailure offline{ApiFailure::Kind::network, "offline"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The presenter adds up its probe answers, so each case needs a new one: after four
        // answers the old count would no longer start at zero. The page is kept, and answer()
        // empties its calls.
        presenter = std::make_shared<ProgramDetailPresenter>();
        interactor = std::make_shared<ProgramDetailInteractor>();
        presenter->interactor = interactor;
        interactor->output = presenter;
        presenter->view = page.get();
        service().get("/api/v1/program/3/clip?page=1&length=1", c.response, 1);
        // Only the clip probe travels through the interactor. The other three results are handed
        // straight to the presenter below, which keeps the count at exactly 1 here.
        answer([&] { interactor->probeClips(3); });
        EXPECT_EQ(presenter->state().probes.count(), 1u);
        EXPECT_TRUE(page->calls.empty()) << "the tabs wait for the fourth answer";
        presenter->extrasProbeAnswered(offline);
        presenter->photoProbeAnswered(offline);
        EpisodeModel episodes;
        // Makes a list of one default episode, whose id is then set to 9. This is the fourth
        // answer, and it gives every case its Episode tab, so only Clips depends on the scripted
        // response.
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
    service().get(
        "/api/v1/like?id=3&type=program",
        ScriptedAnswer::jsonText(
            R"({"data":[{"content_id":3,"content_type":"program","status":"DISLIKE"}],)" + kOk + "}"));
    answer([&] { presenter->getRate(3, "program"); });
    EXPECT_EQ(page->calls, std::vector<std::string>{"rate DISLIKE"});
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "DISLIKE");
    // The refused value differs from the stored DISLIKE, so a wrongly stored INDIFFERENT would be
    // noticed.
    service().post("/api/v1/like", R"({"id":3,"status":"INDIFFERENT","type":"program"})",
                   ScriptedAnswer::statusBlock(200, 4, "No", ""));
    answerNothing([&] { presenter->rate(3, "program", "INDIFFERENT"); });
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "DISLIKE");

    service().get("/api/v1/bookmark/3/program", ScriptedAnswer::statusBlock(200, 0, "", ""));
    answer([&] { presenter->getBookmarkPageBy(3, "program"); });
    EXPECT_EQ(page->calls, std::vector<std::string>{"bookmark add"});
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "add");

    struct Case {
        const char* name;
        const char* method;
        ScriptedAnswer response;
        std::vector<std::string> shown;
        std::string stored;
    };
    // The order matters, because each case starts from the value the last one stored: add becomes
    // remove, then add again, and the three refusals must leave that add alone. Code 13 leads to
    // the sign-in request for an addition but shows nothing for a removal.
    const std::vector<Case> cases = {
        {"removed", "DELETE", ScriptedAnswer::statusBlock(200, 0, "", ""), {"bookmark remove"}, "remove"},
        {"added", "POST", ScriptedAnswer::statusBlock(200, 0, "", ""), {"bookmark add"}, "add"},
        {"addition refused: session over",
         "POST",
         ScriptedAnswer::statusBlock(200, 13, "Expired", ""),
         {"sign in"},
         "add"},
        {"addition refused otherwise", "POST", ScriptedAnswer::statusBlock(200, 2, "No", ""), {}, "add"},
        {"removal refused: session over",
         "DELETE",
         ScriptedAnswer::statusBlock(200, 13, "Expired", ""),
         {},
         "add"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.method) == "POST") {
            service().post("/api/v1/bookmark", R"({"id":3,"type":"program"})", c.response, 1);
        } else {
            // A removal carries its id and type in the query with an empty body, whereas an
            // addition sends them as JSON.
            service().script({"DELETE", "/api/v1/bookmark", "id=3&type=program", ""}, c.response, 1);
        }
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
            answer(send);
            EXPECT_EQ(page->calls, c.shown);
        }
        EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), c.stored);
    }
}

// An answer that arrives after the page has gone is dropped.
TEST_F(ProgramDetailPresenterTest, AnswersAfterThePageHasGoneAreDropped) {
    service().get("/api/v1/program/3/detail", ScriptedAnswer::statusBlock(200, 0, "", ""));
    refuseProbesOf(0);
    // Called directly instead of through answer(), which would land the answer at once; the page
    // has to go between the send and the landing.
    presenter->getProgramDetail(3);
    page.reset();
    ASSERT_TRUE(drain()) << "the answer has landed";
    // Proves that the request was really sent, so the silence checked below is not just the result
    // of nothing having happened.
    ASSERT_EQ(service().requestsTo("/api/v1/program/3/detail").size(), 1u);
    EXPECT_FALSE(presenter->view) << "the presenter holds its page weakly";
    // Nothing of the dropped answer waits for a page that comes later.
    auto next = std::make_unique<testing::FakeProgramDetailPage>();
    presenter->view = next.get();
    // Gives anything still queued a chance to reach the new page before its calls are checked.
    ASSERT_TRUE(drain());
    EXPECT_TRUE(next->calls.empty());
}

} // namespace
} // namespace orvo
