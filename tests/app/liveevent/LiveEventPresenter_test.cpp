/*
 * Sends the live event presenter's own requests to a scripted server and compares what reaches the
 * screen, call by call. The outcome tables go through runCases(), which sends one request per case
 * and lets its answer land before comparing; other tests hand answers to the presenter directly,
 * to choose their order or to drop the screen first. A first link answer also makes the presenter
 * ask for the tab lists, so link tests have to script that request too. Link requests are
 * numbered, and an answer to an older one is dropped. Outcomes are also kept in presenter.state(),
 * even without a screen.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPresenter.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "RecordingLiveEventView.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

struct AnswerCase {
    const char* name;
    ScriptedAnswer answer;
    std::vector<std::string> calls;
};

const std::string kPresenterOk = R"("status":{"code":0,"message_client":"","message_server":""})";
constexpr const char* kTabListsPath = "/api/v3/live-event";
// The inside of an event's details, kept without braces so that a case can put a url before it. It
// has no id and no category: the calls then read chat0 and now_playing_event, whichever event was
// asked for.
const std::string kDetails = R"("chat":"1","live_at":10,"current_date":10)";

class LiveEventPresenterTest : public support::ScriptedAppFixture {
protected:
    // The query of every link request: the device id.
    const std::string deviceQuery = "appierid=" + deviceIdentifier();
    // The first link answer asks for the tab lists once; unless `path` is theirs, they are refused
    // with code 5, which leaves the grid as it was.
    void refuseTabLists(const std::string& path = std::string()) {
        if (path != kTabListsPath) {
            service().get(kTabListsPath, ScriptedAnswer::statusBlock(200, 5, "", ""));
        }
    }

    // One request per case, `request`, answered by the case; the calls compared once the answer
    // has landed.
    void runCases(const support::ScriptedRequest& request, const std::vector<AnswerCase>& cases,
                  const std::function<void(LiveEventPresenter&)>& send) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Scripts of the case before are dropped, so that its answer cannot serve this one.
            // Screen and presenter are new as well, because the presenter remembers whether it has
            // asked for the tab lists.
            service().clear();
            service().script(request, c.answer);
            refuseTabLists(request.path);
            RecordingLiveEventView view;
            LiveEventPresenter presenter(&view);
            send(presenter);
            // The answers land while view and presenter are still in scope, that of the tab lists
            // included when a link answer asks for them.
            ASSERT_TRUE(drain());
            EXPECT_EQ(view.calls, c.calls);
        }
    }
};

// The first loading on and off belong to the link. The second loading on is the request for the
// tab lists, sent before the screen hears how the link went, and the closing loading off and grid
// come from their refusal. What differs between the cases lies in between.
TEST_F(LiveEventPresenterTest, LiveLinkOutcomes) {
    // Code 1 is shown as not available and code 12 as refused, both with the server's message; the
    // status block counts even inside an HTTP 500. An answer without a status block, or one that
    // cannot be decoded, is shown as a missing connection.
    runCases({"GET", "/api/v1/live-event/7/url", deviceQuery, ""},
             {
                 {"playable",
                  ScriptedAnswer::jsonText(R"({"data":{"url":"https://s/l.m3u8",)" + kDetails + "}," +
                                           kPresenterOk + "}"),
                  {"loading on", "loading off", "loading on", "event changed",
                   "play https://s/l.m3u8 as now_playing_event", "chat bar chat0", "loading off",
                   "grid now_playing_event 0"}},
                 {"code 0 without data",
                  ScriptedAnswer::jsonText("{" + kPresenterOk + "}"),
                  {"loading on", "loading off", "loading on", "event changed", "error video",
                   "chat bar chat0", "loading off", "grid now_playing_event 0"}},
                 {"code 1",
                  ScriptedAnswer::statusBlock(200, 1, "Habis", ""),
                  {"loading on", "loading off", "loading on", "error not available Habis", "loading off",
                   "grid now_playing_event 0"}},
                 {"code 12 in an HTTP 500",
                  ScriptedAnswer::statusBlock(500, 12, "Tidak tersedia di wilayah Anda", ""),
                  {"loading on", "loading off", "loading on", "error refused Tidak tersedia di wilayah Anda",
                   "loading off", "grid now_playing_event 0"}},
                 {"no status",
                  ScriptedAnswer::jsonText(R"({"data":{)" + kDetails + "}}"),
                  {"loading on", "loading off", "loading on", "error no connection", "loading off",
                   "grid now_playing_event 0"}},
                 {"undecodable",
                  ScriptedAnswer::text("<html/>", 502, "text/html"),
                  {"loading on", "loading off", "loading on", "error no connection Internal Error",
                   "loading off", "grid now_playing_event 0"}},
             },
             [](LiveEventPresenter& p) { p.getLiveEventLink(7); });
}

TEST_F(LiveEventPresenterTest, MissedLinkUndecodableReachesTheScreen) {
    // The answer is well-formed JSON but has none of the fields in kDetails, so it does not
    // decode, and the calls are the same as for an undecodable live link. Unlike a live link, this
    // request carries no device id.
    runCases({"GET", "/api/v2/missed-event/8/url", "", ""},
             {
                 {"undecodable",
                  ScriptedAnswer::jsonText(R"({"data":{"url":"x"}})"),
                  {"loading on", "loading off", "loading on", "error no connection Internal Error",
                   "loading off", "grid now_playing_event 0"}},
             },
             [](LiveEventPresenter& p) { p.getMissedEventLink(8); });
}

TEST_F(LiveEventPresenterTest, TransportFailureReportsCode500) {
    service().get("/api/v1/live-event/9/url?" + deviceQuery,
                  ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost));
    refuseTabLists();
    RecordingLiveEventView view;
    LiveEventPresenter presenter(&view);
    presenter.getLiveEventLink(9);
    ASSERT_TRUE(drain());
    // The wording after the prefix is the transport's and is not fixed here, so the fourth call is
    // compared by its start. The six are loading on, off and on, the error, then loading off and
    // grid for the refused lists.
    ASSERT_EQ(view.calls.size(), 6u);
    EXPECT_TRUE(view.calls[3].starts_with("error no connection ")) << view.calls[3];
}

TEST_F(LiveEventPresenterTest, AnOlderLinkAnswerIsDropped) {
    // A answers last: only B's answer is applied.
    service().get("/api/v1/live-event/1/url?" + deviceQuery,
                  ScriptedAnswer::jsonText(R"({"data":{"url":"https://s/a.m3u8",)" + kDetails + "}," +
                                           kPresenterOk + "}")
                      .after(0.6));
    service().get("/api/v2/missed-event/2/url",
                  ScriptedAnswer::jsonText(R"({"data":{"url":"https://s/b.m3u8",)" + kDetails + "}," +
                                           kPresenterOk + "}"));
    refuseTabLists();
    RecordingLiveEventView view;
    LiveEventPresenter presenter(&view);
    // A is request 1 and B request 2. B is answered without delay and A after 0.6 seconds, when
    // its number is no longer the latest; had A been taken, a play call with a.m3u8 would show up
    // in the list.
    presenter.getLiveEventLink(1);
    presenter.getMissedEventLink(2);
    // Brings A's answer due, so that there is an old answer to drop.
    loop().advance(0.6);
    ASSERT_TRUE(drain());
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"loading on", "loading on", "loading off", "loading on",
                                        "event changed", "play https://s/b.m3u8 as now_playing_event",
                                        "chat bar chat0", "loading off", "grid now_playing_event 0"}));
}

TEST_F(LiveEventPresenterTest, TabListOutcomes) {
    const std::string empty = R"({"data":[]})";
    const std::string lists = R"({"past_event":)" + empty + R"(,"upcoming_event":)" + empty +
                              R"(,"now_playing_event":{"data":[{"id":1},{"id":2}]}})";
    // runCases() scripts no refusal here, since the lists are themselves the request under test.
    // Two empty lists give no tab, so Now Playing sits at place 0, and with no event playing the
    // chat bar is hidden. Code 1 ends in a failed grid; the other answers without usable lists
    // show zero rows.
    runCases({"GET", kTabListsPath, "", ""},
             {
                 {"lists",
                  ScriptedAnswer::jsonText(R"({"data":)" + lists + "," + kPresenterOk + "}"),
                  {"loading on", "loading off", "tabs Now Playing @0", "chat bar hidden",
                   "grid now_playing_event 2"}},
                 {"code 0 without data",
                  ScriptedAnswer::jsonText("{" + kPresenterOk + "}"),
                  {"loading on", "loading off", "grid now_playing_event 0"}},
                 {"no status",
                  ScriptedAnswer::jsonText(R"({"data":)" + lists + "}"),
                  {"loading on", "loading off", "grid now_playing_event 0"}},
                 {"code 1",
                  ScriptedAnswer::statusBlock(200, 1, "Kosong", ""),
                  {"loading on", "loading off", "grid failed"}},
                 {"undecodable",
                  ScriptedAnswer::jsonText(R"({"data":{"past_event":{}}})"),
                  {"loading on", "loading off", "grid now_playing_event 0"}},
             },
             [](LiveEventPresenter& p) { p.getAllTabContent(); });
}

TEST_F(LiveEventPresenterTest, AgreementAndStickyOutcomes) {
    // On a failure the chat is hidden before the spinner stops; a readable answer stops the
    // spinner first and then opens the chat or its terms.
    runCases({"GET", "/api/v1/agreement/live-chat/status", "", ""},
             {
                 {"signed",
                  ScriptedAnswer::jsonText(R"({"data":{"is_signed":true},)" + kPresenterOk + "}"),
                  {"stop spinner", "chat"}},
                 {"not signed",
                  ScriptedAnswer::jsonText(R"({"data":{"is_signed":false},)" + kPresenterOk + "}"),
                  {"stop spinner", "terms"}},
                 {"undecodable", ScriptedAnswer::text("oops", 200), {"hide chat", "stop spinner"}},
             },
             [](LiveEventPresenter& p) { p.agreementLiveChat(false); });
    // Code 5 without data still sets a sticky message, only with no sponsor name in it. An
    // undecodable answer sets none and ends in the grid instead.
    runCases(
        {"GET", "/api/v1/sticky-message/3", "", ""},
        {
            {"message",
             ScriptedAnswer::jsonText(R"({"data":{"sponsor_name":"Kopi"},)" + kPresenterOk + "}"),
             {"sticky Kopi"}},
            {"status not examined", ScriptedAnswer::statusBlock(200, 5, "x", ""), {"sticky "}},
            {"undecodable", ScriptedAnswer::text("oops", 200), {"loading off", "grid now_playing_event 0"}},
        },
        [](LiveEventPresenter& p) { p.getStickyMessage(3); });
}

TEST_F(LiveEventPresenterTest, SendChatOutcomes) {
    // The text is sent with its outer spaces. Code 13 leads to signing in without showing the
    // server's message, while code 3 shows it.
    runCases(
        {"POST", "/api/v1/chat/4", "", R"({"avatar":"","msg":" halo ","user":"rina"})"},
        {
            {"taken", ScriptedAnswer::statusBlock(200, 0, "", ""), {"sent"}},
            {"session ended", ScriptedAnswer::statusBlock(200, 13, "Silakan masuk", ""), {"sign in"}},
            {"refused", ScriptedAnswer::statusBlock(200, 3, "Terlalu cepat", ""), {"failure Terlalu cepat"}},
            {"undecodable", ScriptedAnswer::text("oops", 200), {"failure Internal Error"}},
        },
        [](LiveEventPresenter& p) { p.sendChat(4, " halo ", "", "rina"); });
}

// The terms, read as the live-TV screen reads them, open the chat, its terms, or close it.
TEST(LiveEventPresenterAnswers, TheChatTermsOpenTheChatItsTermsOrCloseIt) {
    struct Case {
        const char* name;
        ApiOutcome<LiveChatAgreementEntity> outcome;
        std::vector<std::string> calls;
    };
    LiveChatAgreementEntity isSigned;
    isSigned.data.isSigned = true;
    const std::vector<Case> cases = {
        {"signed", isSigned, {"stop spinner", "chat"}},
        {"not signed", LiveChatAgreementEntity{}, {"stop spinner", "terms"}},
        {"failed", ApiFailure{ApiFailure::Kind::network, "offline"}, {"hide chat", "stop spinner"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLiveEventView view;
        LiveEventPresenter presenter(&view);
        presenter.agreementAnswered(c.outcome);
        EXPECT_EQ(view.calls, c.calls);
    }
}

TEST(LiveEventPresenterAnswers, AnswersAfterTheScreenHasGoneTellNobody) {
    auto view = std::make_unique<RecordingLiveEventView>();
    LiveEventPresenter presenter(view.get());
    view.reset();
    presenter.tabContentAnswered(ApiFailure{ApiFailure::Kind::decode, "Internal Error"});
    // Number 0 matches a presenter that has asked for no link yet, so this answer is not dropped
    // as stale and really meets the missing screen.
    presenter.linkAnswered(0, LiveEventDetailsEntity{});
    presenter.chatLineAnswered(MyListModel{});
    EXPECT_EQ(presenter.view(), nullptr);
}

// The presenter keeps how each request went, answers made up: the link of the event picked last
// only, a refused tab list's message, the chat line's outcome; also once the screen has gone.
TEST_F(LiveEventPresenterTest, TheStateKeepsEachAnswerAndOnlyTheLastLinkCounts) {
    // The two picks below do send their requests, so both need a script, and the tab lists need
    // one because the made-up answer to the second pick asks for them.
    refuseTabLists();
    service().get("/api/v1/live-event/1/url?" + deviceQuery, ScriptedAnswer::statusBlock(200, 1, "", ""));
    service().get("/api/v2/missed-event/2/url", ScriptedAnswer::statusBlock(200, 1, "", ""));
    auto view = std::make_unique<RecordingLiveEventView>();
    auto presenter = std::make_shared<LiveEventPresenter>(view.get());
    StatusModel ok;
    LiveEventDetailsEntity details;
    details.status = ok;
    // Two picks: the answer of the first is stale.
    presenter->getLiveEventLink(1);
    presenter->getMissedEventLink(2);
    EXPECT_EQ(presenter->state().linkRequests, 2u);
    EXPECT_TRUE(presenter->state().link->isLoading());
    presenter->linkAnswered(1, details);
    EXPECT_TRUE(presenter->state().link->isLoading()) << "a stale link changes nothing";
    presenter->linkAnswered(2, details);
    EXPECT_EQ(*presenter->state().link, LoadState<LiveEventDetailsEntity>::loaded(details));

    LiveEventTabEntityV3 refused;
    refused.status = StatusModel{};
    refused.status->code = 3;
    refused.status->messageClient = "Closed";
    presenter->tabContentAnswered(refused);
    EXPECT_EQ(*presenter->state().tabs, LoadState<LiveEventTabEntityV3>::failed("Closed"));

    // From here on there is no screen, and the outcomes must be kept all the same. Code 13, which
    // would send a present screen to sign in, is stored as a failure with the server's message.
    view.reset();
    MyListModel line;
    line.status.code = 13;
    line.status.messageClient = "Sign in";
    presenter->chatLineAnswered(line);
    EXPECT_EQ(*presenter->state().chatLine, LoadState<bool>::failed("Sign in"));
    presenter->agreementAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(*presenter->state().terms, LoadState<bool>::failed("offline"));
    // The link's state was compared before this point, because the scripted answer to the second
    // pick carries the latest number and can replace what the test handed in.
    ASSERT_TRUE(drain()) << "the two link requests land on a presenter without a screen";
}

} // namespace
} // namespace orvo::testing
