// The programme page's presenter over a recording page and a recording interactor: what it asks
// for as the page loads, the state each answer leaves (the detail, the rating and my-list state,
// the tabs and the first episode), and answers after the page has gone; no network and no window.
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RatePresenter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ProgramDetailFakes.hpp"

#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Fills in just the id and the category. `data` is optional, so `emplace` has to come before the
// writes to it. The id 7 is the one the fixture opens the page with.
ProgramDetailModel programmeOf(const std::string& category) {
    ProgramDetailModel model;
    model.data.emplace();
    model.data->id = 7;
    model.data->category = category;
    return model;
}

// A list of exactly one episode, whose id the tests expect back as `firstEpisode`.
EpisodeModel episodesFrom(std::int64_t firstId) {
    EpisodeModel model;
    model.data.emplace(1);
    model.data->front().id = firstId;
    return model;
}

// Each test starts with the presenter wired and opened on programme 7, but with `viewLoaded` not
// yet called. Opening alone asks the interactor for nothing, so `asked` is empty until a test
// acts.
class ProgramDetailStateTest : public support::AppFixture {
protected:
    void SetUp() override {
        support::AppFixture::SetUp();
        presenter->interactor = interactor;
        // The presenter gets a plain pointer and the fixture keeps the ownership, so a test can
        // destroy the page while the presenter lives on.
        presenter->view = page.get();
        presenter->open({7, TypeAnalytic::search});
    }
    const ProgramDetailState& state() const { return presenter->state(); }
    // The probes' answers after a loaded detail: the episodes from `firstEpisode`, clips found.
    void answerProbes(std::int64_t firstEpisode) {
        // Extras and photos fail here, and a failed probe still counts as an answer. The tabs are
        // therefore decided at the fourth call, with those two left out.
        const ApiFailure offline{ApiFailure::Kind::network, "offline"};
        presenter->episodeProbeAnswered(episodesFrom(firstEpisode));
        presenter->extrasProbeAnswered(offline);
        ClipModel clips;
        clips.data.emplace(1);
        presenter->clipProbeAnswered(clips);
        presenter->photoProbeAnswered(offline);
    }

    std::shared_ptr<ProgramDetailPresenter> presenter = std::make_shared<ProgramDetailPresenter>();
    std::shared_ptr<testing::FakeProgramDetailInteractor> interactor =
        std::make_shared<testing::FakeProgramDetailInteractor>();
    // Declared last, so it is destroyed first at the end of a test, while the presenter still
    // exists.
    std::unique_ptr<testing::FakeProgramDetailPage> page = std::make_unique<testing::FakeProgramDetailPage>();
};

TEST_F(ProgramDetailStateTest, TheLoadedPageAsksInOrderAndTheDetailSendsTheProbes) {
    // Both keys hold values left by some other page. Loading this one must clear them, or its
    // buttons would start from the wrong programme's rating and my-list state.
    Defaults::set(DefaultsKeys::isProgramRated, std::string("LIKE"));
    Defaults::set(DefaultsKeys::isBookmarked, std::string("add"));
    presenter->viewLoaded();
    // The order is part of the check. No probe is in the list yet, because the probes wait for a
    // loaded detail.
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"detail 7", "related 7 1 10", "get rate 7 program",
                                                           "bookmark? 7 program"}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "") << "another page's rating is not this one's";
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "");
    EXPECT_TRUE(state().detail.isLoading());

    // Cleared so that the next comparison sees only what the detail answer sends.
    interactor->asked.clear();
    presenter->programDetailAnswered(programmeOf("series"));
    ASSERT_NE(state().programme(), nullptr);
    EXPECT_EQ(state().programme()->id, 7);
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"probe episode 7", "probe extras 7",
                                                           "probe clips 7", "probe photos 7"}));
    // Episode 21 is the first of the list, so it becomes `firstEpisode`. Episodes and clips are
    // found, which gives the two tabs in the last drawing call.
    answerProbes(21);
    EXPECT_EQ(state().firstEpisode, 21);
    EXPECT_TRUE(state().tabsDecided);
    // This is everything drawn since the start of the test: the detail twice, loading and then
    // loaded, and the tabs once, after all four probes.
    EXPECT_EQ(page->calls,
              (std::vector<std::string>{"detail loading", "detail loaded", "tabs Episode Clips"}));
}

// A film has no episode tab, whatever its episode probe finds; the play button still opens it.
TEST_F(ProgramDetailStateTest, AFilmHasNoEpisodeTab) {
    // The answer is handed straight to the presenter without `viewLoaded`, so the category alone
    // makes the difference from the series case.
    presenter->programDetailAnswered(programmeOf("movie"));
    answerProbes(5);
    EXPECT_EQ(state().firstEpisode, 5);
    EXPECT_EQ(page->calls.back(), "tabs Clips");
    // A fifth answer changes nothing drawn.
    presenter->photoProbeAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(page->calls.back(), "tabs Clips");
}

// What the page shows of the detail (texts and trailer address) and the tabs it builds are the
// presenter's: kept from the loaded answer, and kept when a later request fails.
TEST_F(ProgramDetailStateTest, TheHeaderAndTheTabsAreKeptFromTheAnswers) {
    auto detail = programmeOf("series");
    detail.data->title = "Night Market";
    // The address has a space in it and must reach the header unchanged, neither encoded nor cut.
    detail.data->trailerUrl = "https://cdn.orvo.example/trailer 1.m3u8";
    presenter->programDetailAnswered(detail);
    EXPECT_EQ(state().header.title, "Night Market");
    EXPECT_EQ(state().header.trailerUrl, "https://cdn.orvo.example/trailer 1.m3u8");
    EXPECT_FALSE(state().header.isMovie());
    EXPECT_TRUE(state().tabs.empty()) << "no tabs before the fourth probe answer";
    answerProbes(3);
    // The tab list in the state matches the probes that found something, with the episode tab
    // ahead of the clips tab.
    EXPECT_EQ(state().tabs, (std::vector<ProgramTab>{ProgramTab::episode, ProgramTab::clips}));

    // The failure replaces `detail` in the state, while the header is held apart from it and
    // survives. The page can then report the error and still keep its title.
    presenter->programDetailAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(state().header.title, "Night Market") << "a failure keeps what the page showed";
    ASSERT_NE(state().detail.failure(), nullptr);
}

TEST_F(ProgramDetailStateTest, TheRatingAndMyListStateAreThePagesOwnAnswers) {
    RateModel disliked;
    disliked.data.emplace(1);
    disliked.data->front().status = "DISLIKE";
    presenter->rateAnswered(disliked);
    EXPECT_EQ(state().rateStatus, "DISLIKE");
    RateModel refused;
    // The request itself succeeded and the refusal sits in the model's own status. The presenter
    // has to look at the code, not only at whether an answer came.
    refused.status.code = 4;
    presenter->rateAnswered(refused);
    EXPECT_EQ(state().rateStatus, "DISLIKE") << "a refusal changes nothing";

    // The rate screen stored a new rating.
    Defaults::set(DefaultsKeys::isProgramRated, std::string("LIKE"));
    // The call carries no rating. The presenter reads the new one from Defaults, so the value has
    // to be stored before it is told.
    presenter->rateChanged();
    EXPECT_EQ(state().rateStatus, "LIKE");

    // A default check answer leaves the programme shown as in the list, which is the state "add".
    presenter->bookmarkChecked(CheckMyListModel{});
    EXPECT_EQ(state().bookmarkState, "add");
    presenter->bookmarkChanged(ProgramBookmarkChange::remove, MyListModel{});
    EXPECT_EQ(state().bookmarkState, "remove");
    // A failed change leaves the last confirmed state, "remove". This failure, with code 13, makes
    // the page ask for sign in.
    presenter->bookmarkChanged(ProgramBookmarkChange::add,
                               ApiFailure{ApiFailure::Kind::status, "Expired", 13});
    EXPECT_EQ(state().bookmarkState, "remove");
    presenter->seasonChosen(3);
    EXPECT_EQ(state().selectedSeason, 3);
    // Five drawings in all. The refused rating and the chosen season draw nothing.
    EXPECT_EQ(page->calls, (std::vector<std::string>{"rate DISLIKE", "rate LIKE", "bookmark add",
                                                     "bookmark remove", "sign in"}));
}

TEST_F(ProgramDetailStateTest, AnswersAfterThePageHasGoneAreKeptAndSendNothing) {
    // The page goes before any answer comes. The presenter must notice this and not call through
    // the old pointer.
    page.reset();
    presenter->programDetailAnswered(programmeOf("series"));
    RecommendationModel related;
    related.data.emplace(2);
    presenter->relatedAnswered(related);
    EXPECT_NE(state().programme(), nullptr);
    // Checked first because the next line reads through the optional.
    ASSERT_TRUE(state().related);
    EXPECT_EQ(state().related->data->size(), 2u);
    EXPECT_TRUE(interactor->asked.empty()) << "no probes for a page that has gone";
}

// The loading and sign-in steps are left empty, so `calls` holds only ratings and failures.
struct RecordingRatePage : RateView {
    std::vector<std::string> calls;
    void didRate(const std::string& status) override { calls.push_back("rated " + status); }
    void showRate(const std::string& status) override { calls.push_back("current " + status); }
    void showFailure(const std::string& message) override { calls.push_back("failed " + message); }
    void startLoading() override {}
    void finishLoading() override {}
    void showSignInRequired() override {}
};

// Notes each request and never answers it. The test plays the service by calling `rateAnswered`
// and `rateReadAnswered` itself.
struct RecordingRateRequests : RateInteractorInputProtocol {
    std::vector<std::string> asked;
    void rate(std::int64_t id, const std::string& type, const std::string& status) override {
        asked.push_back("rate " + std::to_string(id) + " " + type + " " + status);
    }
    void getRate(std::int64_t id, const std::string& type) override {
        asked.push_back("get " + std::to_string(id) + " " + type);
    }
};

struct RateOpener : RateViewDelegate {
    int told = 0;
    void didChangeRate() override { ++told; }
};

// The rate screen's presenter rates the item it was opened with; a stored rating is kept, written
// under "isProgramRated" and told to the opener; a failure only shows.
TEST_F(ProgramDetailStateTest, TheRatePresenterRatesTheItemItWasOpenedWith) {
    RecordingRatePage ratePage;
    auto requests = std::make_shared<RecordingRateRequests>();
    RateOpener opener;
    auto rate = std::make_shared<RatePresenter>();
    // The view and the opener are passed as plain pointers to locals declared before the
    // presenter, so both outlive it.
    rate->view = &ratePage;
    rate->interactor = requests;
    rate->open({12, "episode", &opener, std::nullopt, TypeAnalytic::search});
    EXPECT_EQ(rate->state().typeAnalytic, TypeAnalytic::search);
    // The tap gives only the status. The id 12 and the type "episode" in the request come from
    // what `open` was given.
    rate->rateTapped(kRateLike);
    EXPECT_EQ(requests->asked, std::vector<std::string>{"rate 12 episode LIKE"});
    EXPECT_TRUE(rate->state().rating->isLoading());

    // Code 3 is a refusal, and its client message becomes the text of the failed state. Nothing is
    // stored and the opener is not told.
    RateModel refused;
    refused.status.code = 3;
    refused.status.messageClient = "Try later";
    rate->rateAnswered(kRateLike, refused);
    EXPECT_EQ(*rate->state().rating, LoadState<std::string>::failed("Try later"));
    EXPECT_EQ(opener.told, 0);
    EXPECT_FALSE(Defaults::get(DefaultsKeys::isProgramRated));

    // A default answer has code 0 and no ratings in it, so the "LIKE" that is kept is the status
    // that was sent.
    rate->rateAnswered(kRateLike, RateModel{});
    EXPECT_EQ(*rate->state().rating, LoadState<std::string>::loaded("LIKE"));
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "LIKE");
    EXPECT_EQ(opener.told, 1);
    // Reading the current rating has its own state, `current`. Its failure is kept there and never
    // reaches the view, so "failed offline" is missing from the calls below.
    rate->rateReadAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(*rate->state().current, LoadState<std::string>::failed("offline"));
    EXPECT_EQ(ratePage.calls, (std::vector<std::string>{"failed Try later", "rated LIKE"}));
}

} // namespace
} // namespace orvo
