/*
 * Tests how the presenter of the live event home page turns the answers of three lists into the
 * states its page draws. A fake interactor writes down the requests, and the tests hand in the
 * answers themselves through eventsAnswered(), so nothing has to be waited for. An answer taken
 * while a page is attached draws one whole state, so a test reads either the drawn states in order
 * or presenter.state(). The lists load apart from one another, and a round is over once none of
 * them is loading.
 */
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// A home page that keeps every state it is asked to draw.
struct FakeHome : LiveEventHomeViewProtocol {
    std::vector<LiveEventHomeState> drawn;
    void draw(const LiveEventHomeState& state) override { drawn.push_back(state); }
};

// An interactor that writes down the lists asked for.
struct FakeLists : LiveEventHomeInteractorInputProtocol {
    std::vector<std::string> asked;
    void getLiveEvent(std::int64_t page, std::int64_t length) override { note("live", page, length); }
    void getUpcomingEvent(std::int64_t page, std::int64_t length) override { note("upcoming", page, length); }
    void getMissedEvent(std::int64_t page, std::int64_t length) override { note("missed", page, length); }
    // One entry per request in the form "list page/length", so the first page of 20 live events
    // reads "live 1/20".
    void note(const std::string& list, std::int64_t page, std::int64_t length) {
        asked.push_back(list + " " + std::to_string(page) + "/" + std::to_string(length));
    }
};

// Code 0 brings a data list and meta even for no events, so answer(0, 0) is an accepted but empty
// list. Other codes bring the status alone, and their data stays unset.
LiveEventHomeEntity answer(std::int64_t code, std::size_t events = 0) {
    LiveEventHomeEntity entity;
    entity.status = StatusEventHome{};
    entity.status->code = code;
    if (code == 0) {
        entity.data = std::vector<DataEventHome>(events);
        entity.meta = MetaEventHome{};
    }
    return entity;
}

class LiveEventHomePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The page is handed over as a plain pointer and is not kept alive by the presenter: once
        // home is reset, presenter.view reads null.
        presenter.view = home.get();
        presenter.interactor = lists;
    }

    std::shared_ptr<FakeHome> home = std::make_shared<FakeHome>();
    std::shared_ptr<FakeLists> lists = std::make_shared<FakeLists>();
    LiveEventHomePresenter presenter;
};

TEST_F(LiveEventHomePresenterTest, ARoundAsksForTheThreeListsAndEndsWithItsThirdAnswer) {
    presenter.loadAllEventLists();
    EXPECT_EQ(lists->asked, (std::vector<std::string>{"live 1/20", "upcoming 1/20", "missed 1/20"}));
    EXPECT_TRUE(presenter.state().isLoading());
    for (const auto* list :
         {&presenter.state().live, &presenter.state().upcoming, &presenter.state().missed}) {
        EXPECT_TRUE(list->isLoading());
    }

    presenter.eventsAnswered(LiveEventType::liveEvent, answer(0, 2));
    presenter.eventsAnswered(LiveEventType::upcomingEvent, answer(1));
    presenter.eventsAnswered(LiveEventType::missedEvent, answer(0, 3));

    // Three drawings for three answers: asking for the lists drew nothing. Index 1 is the state
    // after the second answer, when the missed list was still on its way.
    ASSERT_EQ(home->drawn.size(), 3u);
    EXPECT_TRUE(home->drawn[1].isLoading());
    const auto& last = home->drawn.back();
    EXPECT_FALSE(last.isLoading());
    EXPECT_FALSE(last.failed);
    EXPECT_EQ(last.live.events->size(), 2u);
    EXPECT_EQ(last.live.title, "Now Playing");
    EXPECT_EQ(last.upcoming.code, 1) << "code 1: a list with nothing to show, titled all the same";
    EXPECT_TRUE(last.upcoming.title);
    EXPECT_FALSE(last.upcoming.hasEvents());
    EXPECT_EQ(last.missed.events->size(), 3u);
    EXPECT_EQ(last.live.request, LoadState<std::int64_t>::loaded(0));
    EXPECT_EQ(last.upcoming.request, LoadState<std::int64_t>::loaded(1));
}

// Which answers show the error message, and what each leaves of a list shown before.
TEST_F(LiveEventHomePresenterTest, FailuresShowTheErrorAndKeepWhatWasShown) {
    struct Case {
        const char* name;
        ApiOutcome<LiveEventHomeEntity> outcome;
        bool failed;
        std::optional<std::int64_t> code;
        LoadState<std::int64_t> request;
    };
    LiveEventHomeEntity noStatus;
    LiveEventHomeEntity refused = answer(7);
    refused.status->messageClient = "Not now";
    using Request = LoadState<std::int64_t>;
    const std::vector<Case> cases = {
        {"refused", refused, true, 0, Request::failed("Not now")},
        {"no status block", noStatus, true, 0, Request::failed("")},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error"}, true, 0,
         Request::failed("Internal Error")},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline"}, true, 0, Request::failed("offline")},
        {"nothing to show", answer(1), false, 1, Request::loaded(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveEventHomePresenter fresh;
        auto page = std::make_shared<FakeHome>();
        fresh.view = page.get();
        // Four events are shown first, so a count of 4 at the end proves that the second answer
        // did not touch them, whether it failed or came with code 1.
        fresh.eventsAnswered(LiveEventType::liveEvent, answer(0, 4));
        fresh.eventsAnswered(LiveEventType::liveEvent, c.outcome);
        const auto& state = page->drawn.back();
        EXPECT_EQ(state.failed, c.failed);
        // After a failure the list's code reads 0, even for a refusal with code 7; the reason is
        // found in request instead.
        EXPECT_EQ(state.live.code, c.code);
        EXPECT_EQ(state.live.request, c.request);
        EXPECT_EQ(state.live.events->size(), 4u) << "the list shown before stays";
    }
}

TEST_F(LiveEventHomePresenterTest, AnAcceptedListClearsTheErrorAndAllListsEmptyIsNothingToShow) {
    presenter.loadAllEventLists();
    presenter.eventsAnswered(LiveEventType::liveEvent, ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_TRUE(home->drawn.back().failed);
    presenter.eventsAnswered(LiveEventType::upcomingEvent, answer(0, 1));
    // The error does not wait for the live list to recover: an accepted upcoming list is enough to
    // take it away.
    EXPECT_FALSE(home->drawn.back().failed);
    presenter.eventsAnswered(LiveEventType::missedEvent, answer(0, 0));
    EXPECT_FALSE(home->drawn.back().missed.hasEvents()) << "an empty list of code 0: no header, no tiles";
    EXPECT_EQ(home->drawn.back().missed.request, LoadState<std::int64_t>::loaded(0));
    EXPECT_FALSE(home->drawn.back().isLoading());

    // With neither page nor interactor set, answers still update the state.
    LiveEventHomePresenter empty;
    for (auto list : {LiveEventType::liveEvent, LiveEventType::upcomingEvent, LiveEventType::missedEvent}) {
        empty.eventsAnswered(list, answer(1));
    }
    EXPECT_TRUE(empty.state().allListsEmpty());
}

TEST_F(LiveEventHomePresenterTest, AnswersAfterThePageHasGoneStillCountButDrawNothing) {
    presenter.loadAllEventLists();
    home.reset();
    presenter.eventsAnswered(LiveEventType::liveEvent, answer(0, 1));
    // One answer of three is in: the live list has stopped loading, and the round goes on for the
    // other two.
    EXPECT_FALSE(presenter.state().live.isLoading());
    EXPECT_TRUE(presenter.state().upcoming.isLoading());
    EXPECT_TRUE(presenter.state().isLoading());
    EXPECT_EQ(presenter.state().live.events->size(), 1u);
    EXPECT_EQ(presenter.view.get(), nullptr);
}

} // namespace
} // namespace orvo::testing
