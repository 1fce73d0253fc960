#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/CustomView/ShowMoreCell.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "PlayerDetailFakes.hpp"
#include "kits/json/Json.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/ScriptedMedia.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;
using testing::list;
using testing::programme;

const std::string kEpisodes = "/api/v1/program/7/episode";

// A stream link to episode `id`, as the service answers it.
GetLinkModel linkTo(std::int64_t id) {
    GetLinkModel link;
    link.data = DataLink{};
    link.data->id = id;
    link.data->url = "https://stream.orvo.example/media/vod/20/6/1000/index.m3u8";
    link.status = StatusModel{0, "", ""};
    return link;
}

// The episodes `first` to `last` of a programme of `total`, as the service answers a page of them.
ScriptedAnswer episodePage(int first, int last, int total) {
    auto model = list<EpisodeModel, DataEpisode>(0);
    for (int id = first; id <= last; ++id) {
        DataEpisode item;
        item.id = id;
        item.title = "Item " + std::to_string(id);
        model.data->push_back(item);
    }
    model.meta.pagination = Pagination{};
    model.meta.pagination->total = total;
    return ScriptedAnswer::jsonText(kits::json::encode(model));
}

// The page opened on a programme, with an interactor that records what it is asked.
class PlayerDetailPageActionsTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        support::resetUIKit();
        registerDialogNibs();
        loop().useVirtualClock();
        scriptTheListPages();
    }
    // What the page's own lists and player send, answered from the demo service's content
    // fixtures: the first pages of programme 7's episodes, extras and clips, the episodes kept in the
    // list, their pictures and the player's ad durations.
    void scriptTheListPages() {
        service().get(
            kEpisodes + "?season=1&page=1&length=5",
            ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/program/*/episode"));
        for (const char* list : {"extra", "clip"}) {
            service().get(std::string("/api/v1/program/7/") + list + "?page=1&length=5",
                          ScriptedAnswer::fixtureRoute("content.routes.json", "GET",
                                                       std::string("/api/v1/program/*/") + list));
        }
        service().get("/api/v1/bookmark/7",
                      ScriptedAnswer::fixtureRoute("lists.routes.json", "GET", "/api/v1/bookmark/*"));
        service().get("/api/v1/get-ads-duration",
                      ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/get-ads-duration"));
        const auto picture = ScriptedAnswer::fixtureRoute("images.routes.json", "GET", "/*");
        for (const char* name : {"/400hl-1-l.jpg", "/400hl-2-l.jpg", "/400hl-3-l.jpg", "/400hl-4-l.jpg",
                                 "/400hl-5-l.jpg", "/400hl-x31-l.jpg"}) {
            service().get(name, picture);
        }
    }
    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        support::resetUIKit();
        ScriptedAppFixture::TearDown();
    }

    std::shared_ptr<PlayerDetailViewController> open(std::string type, std::int64_t id = 3) {
        PlayerDetailInput input;
        input.id = id;
        input.programID = 7;
        input.contentType = std::move(type);
        input.titleString = "Episode 3";
        auto page = ModuleBuilder::createPlayerDetailModule(std::move(input));
        page->presenter->interactor = interactor;
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        return page;
    }

    std::shared_ptr<testing::FakePlayerDetailInteractor> interactor =
        std::make_shared<testing::FakePlayerDetailInteractor>();
    std::shared_ptr<platform::UIWindow> window;
};

// The tab strip: built by exactly the third list answer, in the order episode, extras, clips,
// whatever order the answers come in; a lone tab gets an empty companion; none hides the container.
TEST_F(PlayerDetailPageActionsTest, TheTabStripFollowsTheThreeListAnswers) {
    struct Case {
        const char* name;
        std::optional<std::string> category;
        std::string type;
        // "e", "x", "c": an answer with items; "E", "X", "C": an empty one; "!x": a failed probe.
        std::vector<std::string> answers;
        std::vector<std::string> tabs;
        std::size_t selected;
    };
    const std::vector<Case> cases = {
        {"all three, a clip playing", {}, "clip", {"e", "x", "c"}, {"Episode", "Extras", "Clips"}, 2},
        {"a film never shows episodes", "movie", "episode", {"e", "x", "c"}, {"Extras", "Clips"}, 0},
        {"only clips", {}, "clip", {"c", "E", "X"}, {"Clips", ""}, 0},
        {"any order, a failed probe", {}, "extra", {"c", "!x", "e"}, {"Episode", "Clips"}, 0},
        {"a kind answered twice counts twice", {}, "extra", {"X", "x", "c"}, {"Episode", "Clips"}, 0},
        {"nothing at all", {}, "episode", {"E", "X", "C"}, {}, 0},
        {"two answers build nothing yet", {}, "episode", {"e", "x"}, {}, 0},
        {"a fourth answer builds nothing more", {}, "episode", {"e", "X", "C", "c"}, {"Episode", ""}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        interactor->asked.clear();
        auto page = open(c.type);
        page->presenter->programAnswered(programme(c.category));
        EXPECT_EQ(std::vector<std::string>(interactor->asked.end() - 3, interactor->asked.end()),
                  (std::vector<std::string>{"episodes 7 1 1 1", "extras 7 1 1", "clips 7 1 1"}));
        for (const auto& answer : c.answers) {
            if (answer == "e" || answer == "E") {
                page->presenter->episodeListAnswered(list<EpisodeModel, DataEpisode>(answer == "e" ? 2 : 0));
            } else if (answer == "x" || answer == "X") {
                page->presenter->extrasListAnswered(list<ExtrasModel, DataExtras>(answer == "x" ? 2 : 0));
            } else if (answer == "c" || answer == "C") {
                page->presenter->clipListAnswered(list<ClipModel, DataClip>(answer == "c" ? 2 : 0));
            } else {
                page->presenter->extrasListAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
            }
        }
        EXPECT_EQ(page->pagerTabs(), c.tabs);
        const bool counted = c.answers.size() >= 3;
        const bool none = counted && c.tabs.empty();
        EXPECT_EQ(page->outlets().pagerTab->isHidden(), none);
        if (none) {
            EXPECT_EQ(page->outlets().pagerTabHeight->constant(), 0);
        }
        ASSERT_EQ(page->pager() != nullptr, !c.tabs.empty());
        if (page->pager()) {
            EXPECT_EQ(page->pager()->currentIndex(), c.selected);
            EXPECT_EQ(page->pager()->tabs().size(), c.tabs.size());
        }
    }
    // The episode answers store the programme's disclaimer flag for the list pages.
    EXPECT_EQ(Defaults::get(DefaultsKeys::isShowAltura), std::optional<bool>(true));
}

TEST_F(PlayerDetailPageActionsTest, NextAndPreviousFollowThePlaceInTheList) {
    // The page opened on episode `playing` of a list of `items` episodes.
    struct Case {
        std::int64_t playing;
        int items;
        bool next, previous;
        std::vector<std::string> taps; // what a tap on next, then on previous, asks for
    };
    const Case cases[] = {
        {3, 5, true, true, {"link 0 4", "link 0 2"}},
        {1, 5, true, false, {"link 0 2"}},
        {5, 5, false, true, {"link 0 4"}},
        {1, 1, false, false, {}},
    };
    // The episode page's own request is answered with the case's list.
    const auto answerWith = [&](int items) {
        service().get(kEpisodes + "?season=1&page=1&length=5", episodePage(1, items, items));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playing);
        answerWith(c.items);
        auto page = open("episode", c.playing);
        page->presenter->programAnswered(programme({}));
        page->presenter->episodeListAnswered(list<EpisodeModel, DataEpisode>(1));
        page->presenter->extrasListAnswered(list<ExtrasModel, DataExtras>(0));
        page->presenter->clipListAnswered(list<ClipModel, DataClip>(2));
        auto* episodes = dynamic_cast<RectangleMediumViewController*>(page->pagerPages().at(0).get());
        ASSERT_NE(episodes, nullptr);
        ASSERT_TRUE(loop().runUntil([&] { return episodes->episodeData().size() == std::size_t(c.items); },
                                    support::kWaitTimeoutSeconds));
        page->FPlayerVC->embed(page.get(), {.kind = NPlayerType::vod});

        page->didReloadList(0);
        EXPECT_EQ(page->FPlayerVC->controls().outlets().btnNext->isHidden(), !c.next);
        EXPECT_EQ(page->FPlayerVC->controls().outlets().btnPrev->isHidden(), !c.previous);

        // Next and previous ask for the neighbour's link, then its detail; the ends do nothing.
        interactor->asked.clear();
        page->playerDidTapNext();
        page->playerDidTapPrev();
        EXPECT_EQ(interactor->asked, c.taps);
    }

    // An item not in the list leaves the buttons as they were.
    answerWith(5);
    auto page = open("episode", 9);
    page->presenter->programAnswered(programme({}));
    page->presenter->episodeListAnswered(list<EpisodeModel, DataEpisode>(1));
    page->presenter->extrasListAnswered(list<ExtrasModel, DataExtras>(0));
    page->presenter->clipListAnswered(list<ClipModel, DataClip>(2));
    auto* episodes = dynamic_cast<RectangleMediumViewController*>(page->pagerPages().at(0).get());
    ASSERT_NE(episodes, nullptr);
    ASSERT_TRUE(
        loop().runUntil([&] { return episodes->episodeData().size() == 5; }, support::kWaitTimeoutSeconds));
    page->FPlayerVC->embed(page.get(), {.kind = NPlayerType::vod});
    page->FPlayerVC->showNextPrevButtons(true, false);
    page->didReloadList(0);
    EXPECT_FALSE(page->FPlayerVC->controls().outlets().btnNext->isHidden());
    EXPECT_TRUE(page->FPlayerVC->controls().outlets().btnPrev->isHidden());

    // A clip picked from the Clips page is asked for as a clip; the page keeps its content type.
    interactor->asked.clear();
    page->didSelectContent(2, 3, "Item 2", "", "", "", TypeAnalytic::other);
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"link 2 2", "clip 2"}));
    EXPECT_EQ(page->presenter->state().contentType, "episode");
}

// The link played on the page shows next and previous by the item's place in its list, whether
// the list was there before the link or answers after the stream plays; a tap on a shown button
// asks for the neighbour.
TEST_F(PlayerDetailPageActionsTest, NextAndPreviousStandWhateverArrivesFirst) {
    struct Case {
        const char* name;
        bool listFirst;
        std::int64_t playing;
        bool next, previous;
        const char* tapAsks;
    };
    const Case cases[] = {
        {"list first, last item", true, 5, false, true, "link 0 4"},
        {"list first, first item", true, 1, true, false, "link 0 2"},
        {"list after, last item", false, 5, false, true, "link 0 4"},
        {"list after, middle item", false, 3, true, true, "link 0 4"},
    };
    // The episode page's first page holds all five episodes, or the first of them only, the others
    // following on its second page; the link played is the demo service's made-up stream.
    service().get(kEpisodes + "?season=1&page=2&length=5", episodePage(2, 5, 5));
    support::scriptDemoMedia(service(), "/media/vod/20/6/1000/index.m3u8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service().get(kEpisodes + "?season=1&page=1&length=5", episodePage(1, c.listFirst ? 5 : 1, 5));
        auto page = open("episode", c.playing);
        page->presenter->programAnswered(programme({}));
        page->presenter->episodeListAnswered(list<EpisodeModel, DataEpisode>(1));
        page->presenter->extrasListAnswered(list<ExtrasModel, DataExtras>(0));
        page->presenter->clipListAnswered(list<ClipModel, DataClip>(0));
        auto* episodes = dynamic_cast<RectangleMediumViewController*>(page->pagerPages().at(0).get());
        ASSERT_NE(episodes, nullptr);
        // The episode page's own first request lands first; asked for more, the list then holds all
        // five.
        ASSERT_TRUE(drain());
        const auto answerList = [&] {
            if (episodes->episodeData().size() < 5) {
                auto cell = episodes->cellForRow(*episodes->tableView(), platform::IndexPath::forRow(1, 0));
                auto* more = dynamic_cast<ShowMoreCell*>(cell.get());
                ASSERT_NE(more, nullptr);
                more->showMoreButton->sendActions(platform::touchUpInside);
                ASSERT_TRUE(loop().runUntil([&] { return episodes->episodeData().size() == 5; },
                                            support::kWaitTimeoutSeconds));
            }
            page->didReloadList(0);
        };
        if (c.listFirst) {
            answerList();
        }
        page->presenter->linkAnswered(PlayerDetailKind::episode, linkTo(c.playing));
        auto& player = *page->FPlayerVC;
        ASSERT_TRUE(loop().runUntil(
            [&] {
                return player.videoPlayer()->timeControlStatus() ==
                       platform::AVPlayer::TimeControlStatus::playing;
            },
            support::kWaitTimeoutSeconds));
        if (!c.listFirst) {
            answerList();
        }
        EXPECT_EQ(player.controls().outlets().btnNext->isHidden(), !c.next);
        EXPECT_EQ(player.controls().outlets().btnPrev->isHidden(), !c.previous);
        interactor->asked.clear();
        (c.next ? player.controls().outlets().btnNext : player.controls().outlets().btnPrev)
            ->sendActions(platform::touchUpInside);
        EXPECT_EQ(interactor->asked, (std::vector<std::string>{c.tapAsks}));
    }
}

// The page empties the stored rating and my-list state when it loads, so its actions act on the
// item on screen; the rating withdraws LIKE and DISLIKE and needs a signed-in user.
TEST_F(PlayerDetailPageActionsTest, RatingAndMyListActOnTheItemOnScreen) {
    Defaults::set(DefaultsKeys::isProgramRated, std::string("DISLIKE"));
    Defaults::set(DefaultsKeys::isBookmarked, std::string("add"));
    auto page = open("episode", 3);
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "");
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "");
    EXPECT_EQ(page->outlets().bookmarkImage->image()->name(), "ic_add_playlist");
    EXPECT_EQ(std::vector<std::string>(interactor->asked.begin(), interactor->asked.begin() + 4),
              (std::vector<std::string>{"programme 7", "related 7 1 10", "get rate 3 episode",
                                        "bookmark 3 episode"}));

    // My list: an empty or "remove" state adds, anything else removes.
    interactor->asked.clear();
    page->addBookmark();
    page->presenter->bookmarkChangeAnswered(BookmarkChange::add, MyListModel{});
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "add");
    EXPECT_EQ(page->outlets().bookmarkImage->image()->name(), "ic_my_list");
    page->addBookmark();
    Defaults::remove(DefaultsKeys::isBookmarked);
    page->addBookmark();
    EXPECT_EQ(interactor->asked,
              (std::vector<std::string>{"add 3 episode", "remove 3 episode", "remove 3 episode"}));

    // Rating: signed out, the sign-in dialog and no request.
    interactor->asked.clear();
    page->setRate();
    EXPECT_TRUE(interactor->asked.empty());
    EXPECT_TRUE(std::any_of(page->children().begin(), page->children().end(), [](const auto& child) {
        return std::dynamic_pointer_cast<CustomDialogViewController>(child) != nullptr;
    }));
    ProfileModel profile;
    profile.data = DataProfileModel{};
    profile.data->id = 99;
    ProfileStore::write(profile);
    // Signed in with no rating stored: the rate screen opens over the page and sends nothing itself.
    Defaults::remove(DefaultsKeys::isProgramRated);
    page->setRate();
    EXPECT_NE(std::dynamic_pointer_cast<RateViewController>(page->presentedViewController()), nullptr);
    EXPECT_TRUE(interactor->asked.empty());
    page->dismiss(false);
    RateModel liked;
    liked.data = std::vector<DataRate>{DataRate{3, "episode", "LIKE"}};
    page->presenter->rateStatusAnswered(liked);
    EXPECT_EQ(page->outlets().imageRate->image()->name(), "ic_new_like");
    page->setRate();
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"rate 3 episode INDIFFERENT"}));

    // An empty list keeps the rating; an answer without a list clears it.
    RateModel empty;
    empty.data = std::vector<DataRate>{};
    page->presenter->rateSentAnswered(empty);
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "LIKE");
    page->presenter->rateSentAnswered(RateModel{});
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), std::nullopt);
    EXPECT_EQ(page->outlets().imageRate->image()->name(), "ic_new_rate");
}

TEST_F(PlayerDetailPageActionsTest, DescriptionToggleShareAndTheirEvent) {
    platform::UIView::setAnimationMode(platform::UIAnimationMode::runLoopClock);
    auto page = open("episode", 3);
    platform::AnalyticsService::shared().clearCalls();

    const double before = page->outlets().descriptionOpenView->frame().size.height;
    EXPECT_GT(before, 0);
    page->expandView();
    page->expandView(); // ignored while the first animation runs
    EXPECT_TRUE(page->isAnimatingDescription());
    loop().advance(0.6);
    EXPECT_FALSE(page->isAnimatingDescription());
    page->view()->layoutIfNeeded();
    EXPECT_EQ(page->outlets().descriptionOpenView->frame().size.height, 0);
    page->expandView();
    loop().advance(0.6);
    page->view()->layoutIfNeeded();
    EXPECT_EQ(page->outlets().descriptionOpenView->frame().size.height, before);

    const auto calls = platform::AnalyticsService::shared().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "homepage_program_fullscreen_clicked");
    EXPECT_EQ(std::get<std::string>(calls[0].parameters.at("program_id")), "7");
    EXPECT_EQ(std::get<std::string>(calls[0].parameters.at("content_id")), "3");
    EXPECT_EQ(std::get<std::string>(calls[0].parameters.at("program_type")), "episode");
    EXPECT_EQ(std::get<std::string>(calls[0].parameters.at("duration")), "N/A");

    // Full screen in portrait: 260 points and the back button shown; the same event.
    platform::UIDevice::current().setOrientation(platform::UIDeviceOrientation::faceUp);
    page->playerDidTapFullscreen();
    EXPECT_EQ(page->outlets().playerHeightView->constant(), 260);
    EXPECT_FALSE(page->FPlayerVC->controls().outlets().btnBackPlayer->isHidden());
    platform::UIDevice::current().setOrientation(platform::UIDeviceOrientation::landscapeLeft);
    page->playerDidTapFullscreen();
    EXPECT_EQ(page->outlets().playerHeightView->constant(), platform::UIScreen::main().bounds().size.width);
    EXPECT_TRUE(page->FPlayerVC->controls().outlets().btnBackPlayer->isHidden());
    EXPECT_EQ(platform::AnalyticsService::shared().calls().size(), 4u);

    // Share before the detail answer shares an empty text.
    page->shareUrl();
    auto sheet =
        std::dynamic_pointer_cast<platform::UIActivityViewController>(page->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{""});
}

// Opened from a permalink the page knows only the item: the programme is asked for once the item's
// detail has named it.
TEST_F(PlayerDetailPageActionsTest, APermalinkLearnsTheProgrammeFromTheDetail) {
    PlayerDetailInput input;
    input.id = 42;
    input.contentType = "episode";
    input.isFromActionCLick = true;
    auto page = ModuleBuilder::createPlayerDetailModule(std::move(input));
    page->presenter->interactor = interactor;
    page->loadViewIfNeeded();
    EXPECT_EQ(interactor->asked.front(), "get rate 42 episode");

    interactor->asked.clear();
    page->presenter->episodeAnswered(testing::episodeDetail());
    EXPECT_EQ(page->presenter->state().programID, 7);
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"programme 7", "related 7 1 10"}));
}

// Every list reports its height to the page; the tab area takes the height of the list shown, also
// when another list reported last, and a tab change brings its own list's height.
TEST_F(PlayerDetailPageActionsTest, TheTabAreaFollowsTheListShown) {
    auto page = open("episode");
    page->presenter->programAnswered(programme(std::nullopt));
    page->presenter->episodeListAnswered(list<EpisodeModel, DataEpisode>(5));
    page->presenter->extrasListAnswered(list<ExtrasModel, DataExtras>(1));
    page->presenter->clipListAnswered(list<ClipModel, DataClip>(1));
    ASSERT_EQ(page->pagerTabs(), (std::vector<std::string>{"Episode", "Extras", "Clips"}));
    auto* episodes = dynamic_cast<RectangleMediumViewController*>(page->pagerPages()[0].get());
    auto* extras = dynamic_cast<RectangleMediumViewController*>(page->pagerPages()[1].get());
    ASSERT_NE(episodes, nullptr);
    ASSERT_NE(extras, nullptr);
    constexpr double kTabRow = 45;
    // The lists' own measurements settle first; then each test value stands.
    const auto report = [&](double height) {
        drain();
        loop().advance(1);
        episodes->heightMeasured(700);
        extras->heightMeasured(200);
        page->updateContentHeight(height);
        loop().advance(1);
    };
    report(200); // the extras list reported last
    EXPECT_EQ(page->outlets().pagerTabHeight->constant(), 700 + kTabRow);
    page->pager()->moveToPage(1);
    report(999); // the episode list reported again
    EXPECT_EQ(page->outlets().pagerTabHeight->constant(), 200 + kTabRow);
}

// More than 21 related programmes show the "more" button; 21 leave it as it was.
TEST_F(PlayerDetailPageActionsTest, TheMoreButtonShowsFromTwentyTwoRelatedProgrammes) {
    auto page = open("episode");
    RecommendationModel related;
    related.data = std::vector<ItemRecommendationModel>(21);
    page->presenter->relatedAnswered(related);
    EXPECT_TRUE(page->outlets().relatedProgramView->showMoreButton->isHidden());
    EXPECT_EQ(page->presenter->state().related, LoadState<RecommendationModel>::loaded(related));
    EXPECT_EQ(page->outlets().relatedProgramView->relatedContentModel, related);
    related.data->emplace_back();
    page->presenter->relatedAnswered(related);
    EXPECT_FALSE(page->outlets().relatedProgramView->showMoreButton->isHidden());
    loop().advance(0);
    EXPECT_EQ(page->outlets().relatedProgramView->collectionView->numberOfItems(0), 22);
}

} // namespace
} // namespace orvo
