/*
 * Drives the player detail module's interactor and presenter against a scripted service, with a
 * recording fake in place of the page. Each test scripts its answers, starts operations on the
 * interactor, waits with drainAfter, and then compares the service's request log, the lines the
 * page recorded, the presenter's tab progress and the values kept in Defaults. Scripts have to be
 * in place before the operation that needs them. Defaults is shared by successive modules, so
 * tests that check a stored value seed it first.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;
using support::ScriptedRequest;

// The device's query item, which the content requests carry.
std::string deviceQuery() {
    // Called from inside a test rather than kept in a constant like the requests below, so the
    // identifier is read after the fixture's SetUp.
    return "appierid=" + deviceIdentifier();
}

// The requests of the page's operations on episode 4 and programme 7, as sent.
const ScriptedRequest kReadRating{"GET", "/api/v1/like", "id=4&type=episode", ""};
// The status is pasted into the JSON without escaping, so pass a plain word: LIKE gives
// {"id":4,"status":"LIKE","type":"episode"}.
ScriptedRequest rating(const std::string& status) {
    return {"POST", "/api/v1/like", "", R"({"id":4,"status":")" + status + R"(","type":"episode"})"};
}
const ScriptedRequest kCheckMyList{"GET", "/api/v1/bookmark/4/episode", "", ""};
const ScriptedRequest kAddToMyList{"POST", "/api/v1/bookmark", "", R"({"id":4,"type":"episode"})"};
// Removal names the entry in the query and has an empty body, while adding puts the same id and
// type in a JSON body.
const ScriptedRequest kRemoveFromMyList{"DELETE", "/api/v1/bookmark", "id=4&type=episode", ""};
const ScriptedRequest kProgramme{"GET", "/api/v1/program/7/detail", "", ""};
const ScriptedRequest kRelated{"GET", "/api/v1/related", "by=program&id=7", ""};
// Query items are written in name order (length, page, season), not in the order of
// getEpisodeList's arguments.
const ScriptedRequest kEpisodeProbe{"GET", "/api/v1/program/7/episode", "length=1&page=1&season=1", ""};
const ScriptedRequest kExtrasProbe{"GET", "/api/v1/program/7/extra", "length=1&page=1", ""};
const ScriptedRequest kClipProbe{"GET", "/api/v1/program/7/clip", "length=1&page=1", ""};

// Holds one module at a time; a test that needs a fresh one for each table row calls wire() again.
class PlayerDetailRequestsTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, so the scripted service is set up before a module exists
        // that could send to it.
        ScriptedAppFixture::SetUp();
        wire();
    }
    // A new module: presenter, interactor and page, wired as the module builder does.
    void wire() {
        // Replacing all three objects gives the next table row an empty call list and tab progress
        // that starts from nothing.
        presenter = std::make_shared<PlayerDetailPresenter>();
        interactor = std::make_shared<PlayerDetailInteractor>();
        page = std::make_unique<testing::FakePlayerDetailPage>();
        presenter->interactor = interactor;
        interactor->output = presenter;
        // The presenter is handed only the address. The fixture keeps ownership, which lets a test
        // destroy the page alone with page.reset().
        presenter->view = page.get();
    }

    std::shared_ptr<PlayerDetailPresenter> presenter;
    std::shared_ptr<PlayerDetailInteractor> interactor;
    std::unique_ptr<testing::FakePlayerDetailPage> page;
};

// Every request of the page as it is sent: method, path, query and body, and the stored token in
// Authorization (no header without one).
TEST_F(PlayerDetailRequestsTest, EachOperationSendsItsRequest) {
    struct Case {
        const char* name;
        std::function<void(PlayerDetailInteractor&)> send;
        // Used twice: as the key the answer is scripted under, and as the value the logged request
        // is compared with.
        ScriptedRequest request;
    };
    // Only the requests count here: no answer reaches a presenter.
    interactor->output.reset();
    const std::string device = deviceQuery();
    // Unequal arguments show which one goes where: getClipList(7, 2, 10) must give
    // length=10&page=2. The type a/../b?x=1# checks escaping: each slash becomes %2F, the question
    // mark %3F, the equals sign %3D and the hash %23, while the dots stay, so the type cannot
    // change the path or start a query.
    const std::vector<Case> cases = {
        {"episode", [](auto& p) { p.getEpisode(42); }, {"GET", "/api/v1/episode/42", device, ""}},
        {"extra", [](auto& p) { p.getExtras(5); }, {"GET", "/api/v1/extra/5", device, ""}},
        {"clip", [](auto& p) { p.getClip(6); }, {"GET", "/api/v1/clip/6", device, ""}},
        {"related: page and length stay home",
         [](auto& p) { p.getRelated(7, 1, 10); },
         {"GET", "/api/v1/related", "by=program&id=7", ""}},
        {"add to my list",
         [](auto& p) { p.addBookmarkPage(42, "episode"); },
         {"POST", "/api/v1/bookmark", "", R"({"id":42,"type":"episode"})"}},
        {"is it in my list",
         [](auto& p) { p.getBookmarkPageBy(42, "episode"); },
         {"GET", "/api/v1/bookmark/42/episode", "", ""}},
        {"a type is one path segment",
         [](auto& p) { p.getBookmarkPageBy(42, "a/../b?x=1#"); },
         {"GET", "/api/v1/bookmark/42/a%2F..%2Fb%3Fx%3D1%23", "", ""}},
        {"remove from my list",
         [](auto& p) { p.removeBookmarkPage(42, "clip"); },
         {"DELETE", "/api/v1/bookmark", "id=42&type=clip", ""}},
        {"rate",
         [](auto& p) { p.rate(42, "episode", "LIKE"); },
         {"POST", "/api/v1/like", "", R"({"id":42,"status":"LIKE","type":"episode"})"}},
        {"read the rating",
         [](auto& p) { p.getRate(42, "extra"); },
         {"GET", "/api/v1/like", "id=42&type=extra", ""}},
        {"programme", [](auto& p) { p.fetchProgramDetail(7); }, kProgramme},
        {"episode probe", [](auto& p) { p.getEpisodeList(7, 1, 1, 1); }, kEpisodeProbe},
        {"episode link",
         [](auto& p) { p.getLink(PlayerDetailKind::episode, 42); },
         {"GET", "/api/v1/episode/42/url", device, ""}},
        {"extras probe", [](auto& p) { p.getExtrasList(7, 1, 1); }, kExtrasProbe},
        {"extra link",
         [](auto& p) { p.getLink(PlayerDetailKind::extras, 5); },
         {"GET", "/api/v1/extra/5/url", device, ""}},
        {"clip probe",
         [](auto& p) { p.getClipList(7, 2, 10); },
         {"GET", "/api/v1/program/7/clip", "length=10&page=2", ""}},
        {"clip link",
         [](auto& p) { p.getLink(PlayerDetailKind::clip, 6); },
         {"GET", "/api/v1/clip/6/url", device, ""}},
    };
    // The second token contains plus, slash and equals, characters that URL escaping would change,
    // so the header check also shows that the token is sent as stored.
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(), std::optional<std::string>("tok+/=")}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (token ? " with a token" : " without a token"));
            // The log keeps growing over all rows and both passes, so each row measures from its
            // own starting length.
            const auto from = service().requests().size();
            // Set before sending, because the header is expected to match the token stored at that
            // moment. The empty optional of the first pass stands for being signed out.
            Defaults::set(DefaultsKeys::token, token);
            service().script(c.request, ScriptedAnswer::statusBlock(200, 0, "", ""), 1);
            c.send(*interactor);
            ASSERT_TRUE(support::drainAfter([&] { return service().requests().size() > from; }));
            // Exactly one new entry: a repeated or additional request fails here, and back() below
            // is then certain to be this row's request.
            ASSERT_EQ(service().requests().size(), from + 1);
            const auto& request = service().requests().back();
            EXPECT_EQ(ScriptedRequest::of(request), c.request);
            // Both sides are optionals, so an absent header matches the empty token. Otherwise the
            // header is the bare token, with no scheme word in front.
            EXPECT_EQ(support::headerOf(request, "Authorization"), token);
        }
    }
}

// What reaches the page of each answer, and what is stored: rating answers only with code 0, the
// my-list check stores "add" with code 0, list probes count whether they decode or not.
TEST_F(PlayerDetailRequestsTest, WhatEachAnswerDoesOnThePage) {
    // A complete answer, whereas ok below is only the status member: rows put it after their data
    // and add the braces themselves.
    const std::string refused = R"({"status":{"code":5,"message_client":"No","message_server":""}})";
    const std::string ok = R"("status":{"code":0,"message_client":"","message_server":""})";
    struct Case {
        const char* name;
        // The interactor is passed in rather than captured, because wire() replaces it for each
        // row after the table has been built.
        std::function<void(PlayerDetailInteractor&)> send;
        ScriptedRequest request;
        ScriptedAnswer answer;
        // The complete list of page calls in order; an empty list means that the page must hear
        // nothing.
        std::vector<std::string> calls;
        // The value expected under isBookmarked. An empty string is what each row starts with, so
        // it means that nothing was stored.
        std::optional<std::string> bookmarked;
        // The tab strip's progress after the answer.
        PlayerDetailTabs tabs = {};
        // The requests the answer leads to, with their answers.
        std::vector<std::pair<ScriptedRequest, ScriptedAnswer>> leadsTo = {};
    };
    // A refused programme has no id: its list probes ask for programme 0, answered with the demo
    // service's lists.
    const auto list = [](const char* kind) {
        // The star stands for the programme id in the fixture's route, so the same list can answer
        // for programme 0.
        return ScriptedAnswer::fixtureRoute("content.routes.json", "GET",
                                            std::string("/api/v1/program/*/") + kind);
    };
    // All three probes find something here, which takes the progress to {3, false, false, false}
    // and makes the page show tabs 0 1 2.
    const std::vector<std::pair<ScriptedRequest, ScriptedAnswer>> probesOfNoProgramme = {
        {{"GET", "/api/v1/program/0/episode", "length=1&page=1&season=1", ""}, list("episode")},
        {{"GET", "/api/v1/program/0/extra", "length=1&page=1", ""}, list("extra")},
        {{"GET", "/api/v1/program/0/clip", "length=1&page=1", ""}, list("clip")},
    };
    // Of several ratings the first counts: LIKE followed by DISLIKE reaches the page as LIKE. A
    // status holding nothing but code 0 is not enough for a rating to be shown. A single list
    // probe produces no page call, since the tabs are shown only once three have been counted; an
    // empty or failed one is still counted, with its tab hidden.
    const std::vector<Case> cases = {
        {"a rating read",
         [](auto& p) { p.getRate(4, "episode"); },
         kReadRating,
         ScriptedAnswer::jsonText(R"({"data":[{"status":"LIKE"},{"status":"DISLIKE"}],)" + ok + "}"),
         {"rating LIKE"},
         ""},
        {"a rating read refused",
         [](auto& p) { p.getRate(4, "episode"); },
         kReadRating,
         ScriptedAnswer::jsonText(refused),
         {},
         ""},
        {"a rating stored",
         [](auto& p) { p.rate(4, "episode", "LIKE"); },
         rating("LIKE"),
         ScriptedAnswer::jsonText(R"({"data":[{"status":"LIKE"}],)" + ok + "}"),
         {"rating LIKE"},
         ""},
        {"a rating refused keeps the rating",
         [](auto& p) { p.rate(4, "episode", "INDIFFERENT"); },
         rating("INDIFFERENT"),
         ScriptedAnswer::jsonText(refused),
         {},
         ""},
        {"a rating without messages",
         [](auto& p) { p.rate(4, "episode", "LIKE"); },
         rating("LIKE"),
         ScriptedAnswer::jsonText(R"({"status":{"code":0}})"),
         {},
         ""},
        {"in my list",
         [](auto& p) { p.getBookmarkPageBy(4, "episode"); },
         kCheckMyList,
         ScriptedAnswer::jsonText(R"({"data":{"content_id":4},)" + ok + "}"),
         {"in my list"},
         "add"},
        {"not in my list",
         [](auto& p) { p.getBookmarkPageBy(4, "episode"); },
         kCheckMyList,
         ScriptedAnswer::jsonText(refused),
         {},
         ""},
        {"the check without status",
         [](auto& p) { p.getBookmarkPageBy(4, "episode"); },
         kCheckMyList,
         ScriptedAnswer::jsonText(R"({"data":{}})"),
         {},
         ""},
        {"added",
         [](auto& p) { p.addBookmarkPage(4, "episode"); },
         kAddToMyList,
         ScriptedAnswer::statusBlock(200, 0, "", ""),
         {"in my list"},
         "add"},
        {"adding refused",
         [](auto& p) { p.addBookmarkPage(4, "episode"); },
         kAddToMyList,
         ScriptedAnswer::statusBlock(200, 13, "Sign in", ""),
         {},
         ""},
        {"removed",
         [](auto& p) { p.removeBookmarkPage(4, "episode"); },
         kRemoveFromMyList,
         ScriptedAnswer::statusBlock(200, 0, "", ""),
         {"not in my list"},
         "remove"},
        {"removal over an HTML error",
         [](auto& p) { p.removeBookmarkPage(4, "episode"); },
         kRemoveFromMyList,
         ScriptedAnswer::text("<html>busy</html>", 500, "text/html"),
         {},
         ""},
        {"a programme, whatever its status",
         [](auto& p) { p.fetchProgramDetail(7); },
         kProgramme,
         ScriptedAnswer::jsonText(refused),
         {"tabs 0 1 2 selected 0"},
         "",
         {3, false, false, false},
         probesOfNoProgramme},
        {"related, whatever its status",
         [](auto& p) { p.getRelated(7, 1, 10); },
         kRelated,
         ScriptedAnswer::jsonText(refused),
         {"related"},
         ""},
        {"an episode probe",
         [](auto& p) { p.getEpisodeList(7, 1, 1, 1); },
         kEpisodeProbe,
         ScriptedAnswer::jsonText(R"({"data":[{"id":1}],"meta":{},)" + ok + "}"),
         {},
         "",
         {1, false, false, false}},
        {"an extras probe without meta",
         [](auto& p) { p.getExtrasList(7, 1, 1); },
         kExtrasProbe,
         ScriptedAnswer::jsonText(R"({"data":[],)" + ok + "}"),
         {},
         "",
         {1, false, true, false}},
        {"a clip probe cut off",
         [](auto& p) { p.getClipList(7, 1, 1); },
         kClipProbe,
         ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost),
         {},
         "",
         {1, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = service().requests().size();
        wire();
        // Without this reset a row would see its predecessor's value: "added" stores "add", and
        // "adding refused" would then find it and fail.
        Defaults::set(DefaultsKeys::isBookmarked, std::string());
        service().script(c.request, c.answer, 1);
        // Follow-up answers are scripted up front too, because the presenter sends those requests
        // while the first answer is being handled, before the test gets control back.
        for (const auto& next : c.leadsTo) {
            service().script(next.first, next.second, 1);
        }
        c.send(*interactor);
        // The answer and all it leads to are in, whether or not the page hears of it.
        ASSERT_TRUE(support::drainAfter([&] { return service().requests().size() > from; }));
        // One request for the operation plus its follow-ups: four for the programme row (the
        // detail and three probes), one for the others.
        EXPECT_EQ(service().requests().size(), from + 1 + c.leadsTo.size());
        EXPECT_EQ(page->calls, c.calls);
        EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), c.bookmarked);
        EXPECT_EQ(presenter->state().tabs, c.tabs);
    }
}

// With the service out of reach (nothing accepts the connection) the list probes still count
// (their tabs hidden); nothing else reaches the page or the store.
TEST_F(PlayerDetailRequestsTest, AServiceOutOfReachCountsTheProbesAndChangesNothingElse) {
    // Nine requests, one for each operation started below; removal is not among them.
    for (const auto& request : {kReadRating, rating("INDIFFERENT"), kCheckMyList, kAddToMyList, kProgramme,
                                kRelated, kEpisodeProbe, kExtrasProbe, kClipProbe}) {
        service().script(request, ScriptedAnswer::failed(kits::http::ErrorKind::cannotConnectToHost), 1);
    }
    service().requireEveryScriptUsed();
    // The seeds differ from what a success would leave: adding would store "add" over "remove", so
    // a write made in spite of the failure would show.
    Defaults::set(DefaultsKeys::isBookmarked, std::string("remove"));
    Defaults::set(DefaultsKeys::isProgramRated, std::string("LIKE"));

    // All nine are started without waiting in between, so the outcome may not depend on one answer
    // being handled before the next operation begins.
    interactor->getRate(4, "episode");
    interactor->rate(4, "episode", "INDIFFERENT");
    interactor->getBookmarkPageBy(4, "episode");
    interactor->addBookmarkPage(4, "episode");
    interactor->fetchProgramDetail(7);
    interactor->getRelated(7, 1, 10);
    interactor->getEpisodeList(7, 1, 1, 1);
    interactor->getExtrasList(7, 1, 1);
    interactor->getClipList(7, 1, 1);
    // The single call is the tab strip, drawn when the third probe has failed.
    ASSERT_TRUE(support::drainAfter([&] { return page->calls.size() == 1; }));

    // Still nine: a programme that could not be fetched sends no probes of its own, unlike the
    // refused one in the test above.
    EXPECT_EQ(service().requests().size(), 9u);
    // No tab numbers stand between "tabs" and "selected", because all three tabs are hidden.
    EXPECT_EQ(page->calls, (std::vector<std::string>{"tabs selected 0"}));
    EXPECT_EQ(presenter->state().tabs, (PlayerDetailTabs{3, true, true, true}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "remove");
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "LIKE");
}

// Answers that arrive once the page has gone are dropped, the stored state with them.
TEST_F(PlayerDetailRequestsTest, AnswersAfterThePageHasGoneAreDropped) {
    // Code 0 would store "add" if the page were still there, as the "added" row above shows; that
    // makes the unchanged value below meaningful.
    service().script(kAddToMyList, ScriptedAnswer::statusBlock(200, 0, "", ""), 1);
    service().script(kClipProbe, ScriptedAnswer::statusBlock(200, 0, "", ""), 1);
    Defaults::set(DefaultsKeys::isBookmarked, std::string("remove"));
    interactor->addBookmarkPage(4, "episode");
    interactor->getClipList(7, 1, 1);
    // Only the page goes. The fixture still holds presenter and interactor, so the answers do find
    // a presenter, but one without a page.
    page.reset();
    // Losing the page does not cancel the operations: both requests are still sent.
    ASSERT_TRUE(support::drainAfter([&] { return service().requests().size() == 2; }));
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "remove");
}

} // namespace
} // namespace orvo
