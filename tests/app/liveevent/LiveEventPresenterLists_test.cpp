/*
 * Drives the live event presenter by hand: a test opens it, passes answers to linkAnswered() and
 * tabContentAnswered(), and checks presenter.state() and the calls written down by a recording
 * view. The first link answer that counts makes the presenter ask for the tab lists; these give
 * the tabs, the selected one and the rows of the grid, on which the next and previous buttons
 * depend. Requests that a step sends must be announced before that step through the expect
 * functions. Tabs carry the tags 0 for live, 1 for upcoming and 2 for missed events.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPresenter.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "RecordingLiveEventView.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// Made-up answers for the presenter's decisions: which tabs the lists give and which is selected,
// what the grid shows, next and previous of a missed event, the one fallback, sharing. Each test
// names the requests its decisions send (the tab lists after the first link, the links next and
// previous ask for); their scripted answers land only after the calls are compared and the
// presenter has gone, so the presenter reads nothing but the answers a test hands it.

DataEventHome event(std::int64_t id) {
    DataEventHome entry;
    entry.contentID = id;
    entry.shareLink = "https://orvo.example/e/" + std::to_string(id);
    return entry;
}

LiveEventTabListDataV3 listOf(std::vector<std::int64_t> ids) {
    LiveEventTabListDataV3 list;
    for (auto id : ids) {
        list.data.push_back(event(id));
    }
    return list;
}

LiveEventTabEntityV3 answeredLists(std::vector<std::int64_t> now, std::vector<std::int64_t> upcoming,
                                   std::vector<std::int64_t> past) {
    LiveEventTabEntityV3 answer;
    answer.status = StatusEventHome{};
    // The parameters follow the order of the tabs, but LiveEventTabListV3 is filled the other way
    // round, past list first. All three hold the same type, so a swap would compile and put events
    // under the wrong tab.
    answer.data =
        LiveEventTabListV3{listOf(std::move(past)), listOf(std::move(upcoming)), listOf(std::move(now))};
    return answer;
}

// The category names the list an event belongs to, such as past_event, and decides which tab is
// selected when the lists arrive. The id is passed apart from it, so a test can play an event that
// is in no list.
LiveEventDetailsEntity details(std::int64_t id, const char* category, const char* url = "https://s/e.m3u8") {
    LiveEventDetailsEntity answer;
    answer.status = StatusModel{};
    LiveEventDetailsData data;
    data.id = id;
    data.title = "Event " + std::to_string(id);
    data.url = url;
    data.liveEventCategory = category;
    answer.data = data;
    return answer;
}

LiveEventDetailsEntity refusal(std::int64_t code, const char* message) {
    LiveEventDetailsEntity answer;
    answer.status = StatusModel{code, message, ""};
    return answer;
}

class LiveEventPresenterListsTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        service().requireEveryScriptUsed();
    }
    // The requests the test expects its steps to send, each `times` times; any other fails it.
    void expectTabLists(std::size_t times = 1) { expect("/api/v3/live-event", times); }
    void expectLiveLink(std::int64_t id) {
        expect("/api/v1/live-event/" + std::to_string(id) + "/url?appierid=" + deviceIdentifier(), 1);
    }
    void expectMissedLink(std::int64_t id) {
        expect("/api/v2/missed-event/" + std::to_string(id) + "/url", 1);
    }
    // A second call within a test replaces the presenter but keeps the view, whose calls pile up;
    // tests that compare whole call lists clear them first. open() itself asks for no link,
    // start() does.
    void open(LiveEventInput input) {
        presenter = std::make_unique<LiveEventPresenter>(view.get());
        presenter->open(std::move(input));
    }
    // The answer to the link request made last.
    void answerLink(ApiOutcome<LiveEventDetailsEntity> outcome) {
        // Answers are matched by number, and the count so far is the number of the last request.
        // Before any request it is 0, which also matches, so a test can answer a link after open()
        // without start().
        presenter->linkAnswered(presenter->state().linkRequests, std::move(outcome));
    }
    void TearDown() override {
        presenter.reset();
        EXPECT_TRUE(drain());
        ScriptedAppFixture::TearDown();
    }

    std::unique_ptr<RecordingLiveEventView> view = std::make_unique<RecordingLiveEventView>();
    std::unique_ptr<LiveEventPresenter> presenter;

private:
    // Refused (code 5): what a late answer says is never read.
    void expect(const std::string& target, std::size_t times) {
        service().get(target, support::ScriptedAnswer::statusBlock(200, 5, "", ""), times);
    }
};

// The category of a playing event wins over the tab the screen was opened on: the second case
// opens on live events and ends on tab 2. Empty lists get no tab, and the selection does not move
// to a neighbour: with past events alone and a live category, no tab is selected and the grid has
// 0 rows.
TEST_F(LiveEventPresenterListsTest, TheListsGiveTheTabsAndTheSelectedOne) {
    const struct {
        const char* name;
        LiveEventType openedOn;
        const char* playingCategory; // nullptr: no details before the lists
        LiveEventTabEntityV3 lists;
        std::vector<std::string> calls;
    } cases[] = {
        {"the opener's tab",
         LiveEventType::upcomingEvent,
         nullptr,
         answeredLists({1}, {2, 3}, {4}),
         {"tabs Now Playing Upcoming Events Past Events @1", "chat bar hidden", "grid upcoming_event 2"}},
        {"the playing event's category",
         LiveEventType::liveEvent,
         "past_event",
         answeredLists({1}, {2}, {4, 5, 6}),
         {"tabs Now Playing Upcoming Events Past Events @2", "chat bar hidden", "grid past_event 3",
          "next on previous off"}},
        {"an empty list has no tab, a missing category selects none",
         LiveEventType::liveEvent,
         "now_playing_event",
         answeredLists({}, {}, {4}),
         {"tabs Past Events @none", "grid now_playing_event 0"}},
        {"no lists at all",
         LiveEventType::liveEvent,
         nullptr,
         answeredLists({}, {}, {}),
         {"tabs @none", "grid now_playing_event 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open({std::nullopt, c.openedOn, false});
        if (c.playingCategory) {
            expectTabLists(); // the first link answer asks for them
            // Event 9 is in none of the lists, so among the past events it counts as the first:
            // next on, previous off.
            answerLink(details(9, c.playingCategory));
        }
        view->calls.clear();
        presenter->tabContentAnswered(c.lists);
        ASSERT_FALSE(view->calls.empty());
        EXPECT_EQ(view->calls.front(), "loading off");
        EXPECT_EQ(std::vector<std::string>(view->calls.begin() + 1, view->calls.end()), c.calls);
    }
}

TEST_F(LiveEventPresenterListsTest, ATabSwitchesTheGridTheChatBarAndTheShare) {
    open({501, LiveEventType::liveEvent, false});
    expectTabLists();
    answerLink(details(501, "now_playing_event"));
    presenter->tabContentAnswered(answeredLists({501, 502}, {601}, {701, 702, 703}));
    // The made-up details carry no link; it comes from the listed event with the same id, 501.
    EXPECT_EQ(presenter->shareText(), "Now Playing - Event 501\nhttps://orvo.example/e/501");

    const struct {
        int tag;
        LiveEventType type;
        std::size_t rows;
        const char* chatBar;
        const char* share;
    } cases[] = {
        {1, LiveEventType::upcomingEvent, 1, "chat bar hidden", "Upcoming Event - Event 501\n"},
        {2, LiveEventType::missedEvent, 3, "chat bar hidden", "Past Event - Event 501\n"},
        {7, LiveEventType::missedEvent, 3, "chat bar hidden", "Past Event - Event 501\n"},
        {0, LiveEventType::liveEvent, 2, "chat bar chat501",
         "Now Playing - Event 501\nhttps://orvo.example/e/501"},
    };
    // Event 501 keeps playing while the tabs change, so its title stays in the share text. The
    // link and the chat bar are there on the live tab alone, the one whose list holds 501. Tag 7
    // belongs to no tab; tried after 2, it gives the missed list and a full redraw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        view->calls.clear();
        presenter->selectTab(c.tag);
        EXPECT_EQ(presenter->state().input.type, c.type);
        EXPECT_EQ(presenter->state().grid.rows.size(), c.rows);
        EXPECT_EQ(view->calls, (std::vector<std::string>{c.chatBar, "grid " + rawValue(c.type) + " " +
                                                                        std::to_string(c.rows)}));
        EXPECT_EQ(presenter->shareText(), c.share);
    }
}

TEST_F(LiveEventPresenterListsTest, AMissedEventsNextAndPreviousFollowItsPlaceInTheGrid) {
    const struct {
        std::vector<std::int64_t> past;
        std::int64_t playing;
        const char* buttons;
        std::optional<std::int64_t> nextAsks, previousAsks;
    } cases[] = {
        {{1, 2, 3}, 1, "next on previous off", 2, std::nullopt},
        {{1, 2, 3}, 2, "next on previous on", 3, 1},
        {{1, 2, 3}, 3, "next off previous on", std::nullopt, 2},
        {{1}, 1, "next off previous off", std::nullopt, std::nullopt},
        {{1, 2}, 9, "next on previous off", 2, std::nullopt}, // not in the list: counted as the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playing);
        open({c.playing, LiveEventType::missedEvent, false});
        expectTabLists();
        answerLink(details(c.playing, "past_event"));
        presenter->tabContentAnswered(answeredLists({}, {}, c.past));
        EXPECT_EQ(view->calls.back(), c.buttons);
        // The link asked for by the step forward is not answered before the step back, so both
        // count from the event that plays: with 2 playing in 1, 2, 3, next asks for 3 and previous
        // still asks for 1.
        for (const auto& [step, asks] : {std::pair{+1, c.nextAsks}, std::pair{-1, c.previousAsks}}) {
            const auto before = presenter->state().linkRequests;
            if (asks) {
                expectMissedLink(*asks);
            }
            step > 0 ? presenter->playNext() : presenter->playPrevious();
            if (!asks) {
                EXPECT_EQ(presenter->state().linkRequests, before)
                    << "a step outside the grid asks for nothing";
                continue;
            }
            EXPECT_EQ(presenter->state().linkAskedFor, asks);
            EXPECT_TRUE(presenter->state().linkAskedAsMissed);
        }
    }
}

TEST_F(LiveEventPresenterListsTest, ARefusedLiveLinkIsTriedOnceAsAMissedEvent) {
    // The last field allows the second try. The first refusal uses it up, so a second refusal
    // reaches the screen instead of going round again.
    open({701, LiveEventType::liveEvent, true});
    expectLiveLink(701);
    presenter->start();
    EXPECT_EQ(presenter->state().linkAskedFor, 701);
    EXPECT_FALSE(presenter->state().linkAskedAsMissed);
    view->calls.clear();
    expectMissedLink(701);
    answerLink(refusal(1, "Belum mulai"));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"loading off", "loading on"})) << "no error yet";
    EXPECT_TRUE(presenter->state().linkAskedAsMissed);
    EXPECT_FALSE(presenter->state().input.shouldTryOtherApiOnError);
    EXPECT_TRUE(presenter->state().isFirstOpen) << "the lists wait for an answer that counts";

    view->calls.clear();
    expectTabLists();
    answerLink(refusal(1, "Habis"));
    // This time the loading on stands for the tab lists, which are asked for before the error is
    // shown.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"loading off", "loading on", "error not available Habis"}));
    EXPECT_EQ(presenter->state().input.type, LiveEventType::liveEvent);
    EXPECT_FALSE(presenter->state().isFirstOpen);

    // The lists are asked for once only: a later answer does not ask again.
    view->calls.clear();
    // The number is still that of the second link request, so this further answer is taken. No
    // loading on follows the loading off, which shows that the lists are not asked for again.
    answerLink(details(702, "now_playing_event", ""));
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"loading off", "event changed", "error video", "chat bar chat702"}));
}

TEST_F(LiveEventPresenterListsTest, AGridTapOutsideTheGridAsksForNothing) {
    open({1, LiveEventType::liveEvent, false});
    expectTabLists();
    answerLink(details(1, "upcoming_event"));
    presenter->tabContentAnswered(answeredLists({}, {5, 6}, {}));
    const auto before = presenter->state().linkRequests;
    // The grid holds 5 and 6 at places 0 and 1, so 2 is the first place past the end and -1 the
    // last before the start.
    presenter->selectEvent(2);
    presenter->selectEvent(-1);
    EXPECT_EQ(presenter->state().linkRequests, before);
    expectLiveLink(6);
    presenter->selectEvent(1);
    EXPECT_EQ(presenter->state().linkAskedFor, 6);
    EXPECT_FALSE(presenter->state().linkAskedAsMissed) << "an upcoming event's link is a live one";
}

TEST_F(LiveEventPresenterListsTest, AnswersAfterThePageHasGoneAreKeptAndTellNobody) {
    open({1, LiveEventType::liveEvent, false});
    expectLiveLink(1);
    presenter->start();
    view.reset();
    // No request for the tab lists is announced here, so one sent now would fail the test: without
    // a page, the first link answer is kept in the state and goes no further.
    answerLink(details(1, "now_playing_event"));
    EXPECT_TRUE(presenter->state().link->value());
    EXPECT_FALSE(presenter->state().selectedLiveEvent) << "no event is started for a page that has gone";
    presenter->tabContentAnswered(answeredLists({1}, {}, {}));
    EXPECT_TRUE(presenter->state().tabs->value());
    // With nobody to tell, these must neither reach for the page nor ask for a link.
    presenter->selectTab(1);
    presenter->playNext();
    EXPECT_EQ(presenter->view(), nullptr);
}

} // namespace
} // namespace orvo::testing
