/*
 * Feeds a presenter hand-made service answers and compares the requests, state and drawing calls
 * that result. Nothing answers by itself: the interactor double only records what it is asked, and
 * each test calls the presenter's answer methods in the order and with the outcome it wants to
 * study. A test opens the presenter first, which connects the three objects, and calls viewDidLoad
 * only where the initial requests matter. Rating and my-list state also lives in Defaults, so
 * those tests check the stored value as well as the page. The last test covers LoadState, whose
 * equality the detail checks rely on.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using testing::FakePlayerDetailInteractor;
using testing::FakePlayerDetailPage;
using State = LoadState<PlayerItemDetail>;
using testing::list;
using testing::programme;

// Serves where only the fact of failure counts: it converts to the outcome of whichever request is
// being answered, and no test compares its text.
ApiFailure offline() {
    return {ApiFailure::Kind::network, "The Internet connection appears to be offline."};
}

// The presenter over a fake page and a fake interactor: what it asks for, what it keeps and what
// it tells the page to draw. No network, no window.
class PlayerDetailPresenterTest : public support::AppFixture {
protected:
    // Sends no request itself, so a test that skips viewDidLoad sees only the requests its own
    // steps cause. A test that replaces the presenter or the page has to call it again, because
    // the links between the objects are set here.
    void open(const std::string& type, std::int64_t id = 42, bool fromAction = false) {
        PlayerDetailInput input;
        input.id = id;
        input.contentType = type;
        input.programID = 7;
        input.isFromActionCLick = fromAction;
        presenter->open(std::move(input));
        presenter->interactor = interactor;
        interactor->output = presenter;
        // The presenter gets a handle that does not own the page; the fixture alone keeps the page
        // alive.
        presenter->view = page.get();
    }

    std::shared_ptr<PlayerDetailPresenter> presenter = std::make_shared<PlayerDetailPresenter>();
    std::shared_ptr<FakePlayerDetailInteractor> interactor = std::make_shared<FakePlayerDetailInteractor>();
    // Sole ownership lets a test destroy the page with reset() while the presenter lives on.
    std::unique_ptr<FakePlayerDetailPage> page = std::make_unique<FakePlayerDetailPage>();
};

TEST_F(PlayerDetailPresenterTest, TheDetailIsLoadingThenLoadedOrFailed) {
    struct Case {
        std::string name;
        ApiOutcome<EpisodeDetailModel> answer;
        State shown;
        std::string shareText;
    };
    const std::vector<Case> cases = {
        {"decoded answer", testing::episodeDetail(), State::loaded(testing::itemDetail()),
         "https://orvo.example/e/42"},
        {"transport failure", ApiFailure{ApiFailure::Kind::network, "The request timed out."},
         State::failed("The request timed out."), ""},
        {"answer that does not decode", ApiFailure{ApiFailure::Kind::decode, "Internal Error"},
         State::failed("Internal Error"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter = std::make_shared<PlayerDetailPresenter>();
        page = std::make_unique<FakePlayerDetailPage>();
        // The interactor outlives the cases while presenter and page are new for each, so an
        // uncleared record would carry the previous case's 42 into this one.
        interactor->episodesAsked.clear();
        open("episode");
        presenter->viewDidLoad();
        EXPECT_EQ(interactor->episodesAsked, std::vector<std::int64_t>{42});
        EXPECT_TRUE(presenter->state().detail.isLoading());

        presenter->episodeAnswered(c.answer);

        // The whole history is compared: loading is shown once by viewDidLoad, then the outcome
        // once. A failure carries the message of its ApiFailure, whether transport or decoding
        // went wrong.
        EXPECT_EQ(page->shown, (std::vector<State>{State::loading(), c.shown}));
        EXPECT_EQ(presenter->state().detail, c.shown);
        EXPECT_EQ(presenter->state().shareText, c.shareText);
    }
}

TEST_F(PlayerDetailPresenterTest, AFailedDetailKeepsTheShareTextOfTheLastItem) {
    open("episode");
    presenter->play(PlayerDetailKind::episode, 42);
    presenter->episodeAnswered(testing::episodeDetail());
    presenter->play(PlayerDetailKind::clip, 8);
    presenter->clipAnswered(offline());

    // Episode detail requests are recorded in episodesAsked instead, so the episode leaves only
    // its link here while the clip leaves a link and a detail. The first number of a link entry is
    // the kind: 0 for an episode, 2 for a clip.
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"link 0 42", "link 2 8", "clip 8"}));
    EXPECT_NE(presenter->state().detail.failure(), nullptr);
    // The failure replaces the detail but not the share text, so with clip 8 failed the text is
    // still that of episode 42.
    EXPECT_EQ(presenter->state().shareText, "https://orvo.example/e/42");
}

// The programme's three probes build the strip once, in the order episodes, extras, clips,
// selecting the tab of the page's content type.
TEST_F(PlayerDetailPresenterTest, TheThirdProbeAnswerDrawsTheTabs) {
    struct Case {
        const char* name;
        std::optional<std::string> category;
        std::string type;
        std::function<void(PlayerDetailPresenter&)> answers;
        // Kinds come first (0 episodes, 1 extras, 2 clips), then the selected place in the strip,
        // which is not a kind. For "tabs 1 2 selected 0" the page's type is extras, kind 1,
        // standing at place 0 because episodes are left out.
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {"all three, a clip playing",
         {},
         "clip",
         [](auto& p) {
             p.clipListAnswered(list<ClipModel, DataClip>(1));
             p.episodeListAnswered(list<EpisodeModel, DataEpisode>(1));
             p.extrasListAnswered(list<ExtrasModel, DataExtras>(1));
         },
         {"tabs 0 1 2 selected 2"}},
        {"a film shows no episodes",
         "movie",
         "extra",
         [](auto& p) {
             // The episode answer has items and still counts towards the three; the category only
             // takes its tab away.
             p.episodeListAnswered(list<EpisodeModel, DataEpisode>(1));
             p.extrasListAnswered(list<ExtrasModel, DataExtras>(1));
             p.clipListAnswered(list<ClipModel, DataClip>(1));
         },
         {"tabs 1 2 selected 0"}},
        {"empty and failed probes hide their tabs",
         {},
         "clip",
         [](auto& p) {
             p.episodeListAnswered(list<EpisodeModel, DataEpisode>(0));
             // A failed probe counts as an answer too; otherwise one failure would keep the strip
             // from being drawn at all. Only clips remain, so kind 2 is selected at place 0.
             p.extrasListAnswered(offline());
             p.clipListAnswered(list<ClipModel, DataClip>(3));
         },
         {"tabs 2 selected 0"}},
        {"two answers draw nothing yet",
         {},
         "episode",
         [](auto& p) {
             p.episodeListAnswered(list<EpisodeModel, DataEpisode>(1));
             p.extrasListAnswered(list<ExtrasModel, DataExtras>(1));
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter = std::make_shared<PlayerDetailPresenter>();
        page = std::make_unique<FakePlayerDetailPage>();
        interactor->asked.clear();
        open(c.type);
        presenter->programAnswered(programme(c.category));
        // The same three probes go out for a film as well, since the category matters only when
        // the tabs are chosen.
        EXPECT_EQ(interactor->asked,
                  (std::vector<std::string>{"episodes 7 1 1 1", "extras 7 1 1", "clips 7 1 1"}));
        c.answers(*presenter);
        EXPECT_EQ(page->calls, c.drawn);
    }
}

TEST_F(PlayerDetailPresenterTest, APermalinkAsksForTheProgrammeOnceTheDetailNamesIt) {
    open("episode", 42, true);
    presenter->viewDidLoad();
    // The programme and related requests are held back even though open() passed programme 7 in
    // the input; they follow once the detail has arrived.
    EXPECT_EQ(interactor->asked,
              (std::vector<std::string>{"get rate 42 episode", "bookmark 42 episode", "link 0 42"}));
    interactor->asked.clear();

    presenter->episodeAnswered(testing::episodeDetail());

    EXPECT_EQ(presenter->state().programID, 7);
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"programme 7", "related 7 1 10"}));
}

TEST_F(PlayerDetailPresenterTest, ALinkMakesItsItemThePagesItem) {
    open("episode");
    GetLinkModel link;
    link.data = DataLink{};
    link.data->id = 61;

    // The failed link goes first, so the single entry expected below also shows that it left
    // nothing behind.
    presenter->linkAnswered(PlayerDetailKind::clip, offline());
    EXPECT_TRUE(page->links.empty());
    presenter->linkAnswered(PlayerDetailKind::clip, link);

    ASSERT_EQ(page->links.size(), 1u);
    EXPECT_EQ(page->links[0].first, PlayerDetailKind::clip);
    EXPECT_EQ(presenter->state().itemId, 61);
    EXPECT_EQ(presenter->state().playingKind, PlayerDetailKind::clip);
    // The content type stays the one the page was opened with, so after a clip's link only
    // playingKind tells what is playing.
    EXPECT_EQ(presenter->state().contentType, "episode");
}

TEST_F(PlayerDetailPresenterTest, RatingAndMyListFollowAcceptedAnswersOnly) {
    open("episode");
    RateModel liked;
    liked.data = std::vector<DataRate>{DataRate{42, "episode", "LIKE"}};
    RateModel refused = liked;
    // Differs from the accepted answer in its status alone: a decoded answer with a non-zero
    // status is ignored like a transport failure. Were it accepted, "rating LIKE" would be
    // recorded twice.
    refused.status.code = 5;

    presenter->rateStatusAnswered(refused);
    presenter->rateStatusAnswered(offline());
    presenter->rateStatusAnswered(liked);
    presenter->bookmarkChangeAnswered(BookmarkChange::add, offline());
    presenter->bookmarkCheckAnswered(CheckMyListModel{});
    presenter->bookmarkChangeAnswered(BookmarkChange::remove, MyListModel{});

    EXPECT_EQ(page->calls, (std::vector<std::string>{"rating LIKE", "in my list", "not in my list"}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "LIKE");
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "remove");

    // A rated item goes back to indifferent; my list removes what it does not know to be absent.
    presenter->rateTapped();
    // With no user signed in, the tap asks the page for sign-in instead of sending a rating.
    EXPECT_EQ(page->calls.back(), "sign in");
    presenter->bookmarkTapped();
    // The accepted removal above stored "remove", which means the item is absent, so the tap adds
    // it.
    EXPECT_EQ(interactor->asked.back(), "add 42 episode");
}

TEST_F(PlayerDetailPresenterTest, AnswersAfterThePageHasGoneAreDropped) {
    open("episode");
    presenter->viewDidLoad();
    // The opposite of what the add answer below would store, so a late write would show.
    Defaults::set(DefaultsKeys::isBookmarked, std::string("remove"));
    page.reset();

    presenter->episodeAnswered(testing::episodeDetail());
    presenter->bookmarkChangeAnswered(BookmarkChange::add, MyListModel{});
    presenter->programAnswered(programme({}));
    presenter->clipListAnswered(offline());

    // The test never clears the view itself: the handle turns null when the page is destroyed, and
    // the presenter drops answers from then on, leaving even the detail at loading.
    EXPECT_EQ(presenter->view.get(), nullptr);
    EXPECT_TRUE(presenter->state().detail.isLoading());
    EXPECT_EQ(presenter->state().shareText, "");
    EXPECT_EQ(presenter->state().tabs, PlayerDetailTabs{});
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "remove");
}

// value() and failure() return pointers that are null outside their own case, so callers test them
// before dereferencing.
TEST(LoadStateTest, EachCaseAnswersOnlyItsOwnQuestion) {
    const auto loading = State::loading();
    EXPECT_TRUE(loading.isLoading());
    EXPECT_EQ(loading.value(), nullptr);
    EXPECT_EQ(loading.failure(), nullptr);

    const auto loaded = State::loaded(testing::itemDetail());
    EXPECT_FALSE(loaded.isLoading());
    ASSERT_NE(loaded.value(), nullptr);
    EXPECT_EQ(loaded.value()->title, "Episode 3");
    EXPECT_EQ(loaded.failure(), nullptr);

    const auto failed = State::failed("Internal Error");
    EXPECT_FALSE(failed.isLoading());
    EXPECT_EQ(failed.value(), nullptr);
    ASSERT_NE(failed.failure(), nullptr);
    EXPECT_EQ(*failed.failure(), "Internal Error");
    // Equality includes the message, which is what lets the detail test tell a timeout from a
    // decoding failure.
    EXPECT_NE(failed, State::failed("Server in problem"));
}

} // namespace
} // namespace orvo
