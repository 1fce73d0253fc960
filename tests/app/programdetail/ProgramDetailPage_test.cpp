#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ProgramDetailFakes.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/ScriptedMedia.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include "platform/uikit/UIDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

std::string eventValue(const platform::ServiceCall& call, const char* key) {
    const auto found = call.parameters.find(key);
    return found == call.parameters.end() ? "<none>" : std::get<std::string>(found->second);
}

std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (const auto& call : platform::AnalyticsService::shared().calls()) {
        if (call.method == "logEvent") {
            names.push_back(call.name);
        }
    }
    return names;
}

bool hasSignInPrompt(const platform::UIViewController& page) {
    return std::any_of(page.children().begin(), page.children().end(), [](const auto& child) {
        auto* dialog = dynamic_cast<CustomDialogViewController*>(child.get());
        return dialog && dialog->popUpMessage == "\nto access this feature.";
    });
}

class ProgramDetailPageTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        support::resetUIKit();
        registerDialogNibs();
        loop().useVirtualClock();
    }
    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        support::resetUIKit();
        ScriptedAppFixture::TearDown();
    }

    // What programme `id`'s page sends as it opens, answered from the demo service's fixtures: its
    // detail, related programmes, rating and my-list state and the player's ad durations; for a
    // programme the service knows (70, 71), the four list probes, the first tab's own pages, the
    // pictures and, for 70, its trailer.
    void scriptProgrammePage(std::int64_t id) {
        const std::string programme = "/api/v1/program/" + std::to_string(id);
        const bool known = id == 70 || id == 71;
        const char* pages = known ? "programdetail.routes.json" : "content.routes.json";
        const auto route = [&](const std::string& path) {
            return ScriptedAnswer::fixtureRoute(pages, "GET", known ? path : "/api/v1/program/*/detail");
        };
        service().get(programme + "/detail", route(programme + "/detail"));
        service().get(
            "/api/v1/related?by=program&id=" + std::to_string(id),
            ScriptedAnswer::fixtureRoute(id == 70 ? pages : "content.routes.json", "GET", "/api/v1/related"));
        service().get("/api/v1/like?id=" + std::to_string(id) + "&type=program",
                      ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/like"));
        service().get("/api/v1/bookmark/" + std::to_string(id) + "/program",
                      ScriptedAnswer::fixtureRoute("lists.routes.json", "GET", "/api/v1/bookmark/*/*"));
        service().get("/api/v1/get-ads-duration",
                      ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/get-ads-duration"));
        if (!known) {
            return;
        }
        for (const char* list :
             {"/episode?season=1&page=1&length=1", "/extra?page=1&length=1", "/clip?page=1&length=1",
              "/photo?length=5&page=1", "/episode?season=1&page=1&length=5", "/photo?page=1&length=5"}) {
            const std::string target = programme + list;
            service().get(target, route(target.substr(0, target.find('?'))));
        }
        service().get("/api/v1/bookmark/" + std::to_string(id),
                      ScriptedAnswer::fixtureRoute("lists.routes.json", "GET", "/api/v1/bookmark/*"));
        // The pictures (the images host's one picture): the key art, the related programmes on
        // screen and the photos.
        const auto picture = ScriptedAnswer::fixtureRoute("images.routes.json", "GET", "/*");
        for (const char* name :
             {"/300tov-art.jpg", "/300sr-art.jpg", "/300r0-p.jpg", "/300r1-p.jpg", "/300r2-p.jpg",
              "/300nw-p.jpg", "/300ss-p.jpg", "/300tf-p.jpg", "/400tov-1-1-l.jpg", "/400tov-1-2-l.jpg",
              "/400tov-1-3-l.jpg", "/400tov-1-4-l.jpg", "/400tov-1-5-l.jpg"}) {
            service().get(name, picture);
        }
        for (const char* size : {"390", "400"}) {
            for (const char* photo : {"photo-wide", "photo-tall", "photo-square"}) {
                service().get(std::string("/exclusive/") + size + "/" + photo + ".png", picture);
            }
        }
        // The trailer: the demo service's master playlist, its 720p playlist and segments.
        for (const char* playlist : {"/vod/demo/demo-master.m3u8", "/vod/demo/demo-720p.m3u8"}) {
            service().get(playlist, ScriptedAnswer::fixtureRoute("media.routes.json", "GET", playlist));
        }
        for (int segment = 0; segment < 5; ++segment) {
            support::scriptDemoMedia(service(),
                                     "/media/segment/188000/demo-720p-" + std::to_string(segment) + ".ts");
        }
    }

    // The page of a programme in a navigation controller, shown in a window.
    std::shared_ptr<ProgramDetailController> open(std::int64_t programId,
                                                  TypeAnalytic context = TypeAnalytic::home) {
        scriptProgrammePage(programId);
        auto page = ProgramDetailController::instantiate(programId, context);
        navigation = std::make_shared<platform::UINavigationController>(page);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        return page;
    }

    // What the page with a recording interactor still sends itself: the trailer player's ad
    // durations, and programme 7's episode tab its first page and the episodes kept in the list.
    void scriptRecordedPage() {
        service().get("/api/v1/get-ads-duration",
                      ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/get-ads-duration"));
        service().get(
            "/api/v1/program/7/episode?season=1&page=1&length=5",
            ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/program/*/episode"));
        service().get("/api/v1/bookmark/7",
                      ScriptedAnswer::fixtureRoute("lists.routes.json", "GET", "/api/v1/bookmark/*"));
    }

    // The page with an interactor that only records what it is asked.
    std::shared_ptr<ProgramDetailController> openRecorded(TypeAnalytic context) {
        scriptRecordedPage();
        auto page = ProgramDetailController::instantiate(7, context);
        page->presenter->interactor = interactor;
        navigation = std::make_shared<platform::UINavigationController>(page);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        return page;
    }

    // The page's own requests, in the order sent (the trailer player's and pictures' left out).
    std::vector<std::string> paths() {
        std::vector<std::string> result;
        for (const auto& sent : service().requests()) {
            const auto request = support::ScriptedRequest::of(sent);
            const bool page = request.path.rfind("/api/v1/program", 0) == 0 ||
                              request.path == "/api/v1/related" || request.path == "/api/v1/like" ||
                              request.path.rfind("/api/v1/bookmark", 0) == 0;
            if (page) {
                result.push_back(request.method + " " + request.path);
            }
        }
        return result;
    }

    void signIn() {
        ProfileModel profile;
        profile.data = DataProfileModel{};
        profile.data->id = 99;
        ProfileStore::write(profile);
    }

    std::shared_ptr<testing::FakeProgramDetailInteractor> interactor =
        std::make_shared<testing::FakeProgramDetailInteractor>();
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

// A programme link: the detail, related, rating and my-list requests in that order, then the four
// probes; the header, four tabs, the "show more" of 22 related programmes and the trailer playing.
TEST_F(ProgramDetailPageTest, TheProgrammeLinkBuildsItsPage) {
    auto page = open(70);
    ASSERT_TRUE(loop().runUntil([&] { return !page->pagerTabs().empty(); }, support::kWaitTimeoutSeconds));
    // The page's own requests, in any order but the probes only after the detail was answered (the
    // order of sending is the recorded interactor's test).
    const std::vector<std::string> expected{
        "GET /api/v1/bookmark/70/program", "GET /api/v1/like",
        "GET /api/v1/program/70/clip",     "GET /api/v1/program/70/detail",
        "GET /api/v1/program/70/episode",  "GET /api/v1/program/70/extra",
        "GET /api/v1/program/70/photo",    "GET /api/v1/related"};
    const auto seenAll = [&] {
        const auto sent = paths();
        return std::all_of(expected.begin(), expected.end(), [&](const std::string& path) {
            return std::find(sent.begin(), sent.end(), path) != sent.end();
        });
    };
    ASSERT_TRUE(loop().runUntil(seenAll, support::kWaitTimeoutSeconds));
    const auto sent = paths();
    // Each once, and nothing else but the first tab's own requests (its episodes and the ones
    // watched), which can reach the service before a slower one of the page's.
    for (const auto& path : expected) {
        const auto times = std::count(sent.begin(), sent.end(), path);
        EXPECT_TRUE(times == 1 || (times == 2 && path == "GET /api/v1/program/70/episode"))
            << path << ": " << times;
    }
    for (const auto& path : sent) {
        const bool known = std::find(expected.begin(), expected.end(), path) != expected.end();
        EXPECT_TRUE(known || path == "GET /api/v1/bookmark/70") << path;
    }
    const auto detail = std::find(sent.begin(), sent.end(), "GET /api/v1/program/70/detail") - sent.begin();
    for (const char* probe :
         {"GET /api/v1/program/70/clip", "GET /api/v1/program/70/extra", "GET /api/v1/program/70/photo"}) {
        EXPECT_GT(std::find(sent.begin(), sent.end(), probe) - sent.begin(), detail) << probe;
    }

    EXPECT_EQ(page->outlets().programTitleLabel->text(), "Tides of Varo");
    EXPECT_EQ(page->outlets().programSubTitleLabel->text(), "| 2024 | Drama, Family |");
    EXPECT_EQ(
        page->outlets().programSummaryLabel->text(),
        "Three generations of a fishing family hold on to their harbour as the town around them changes."
        "\n\nArtis: Ana Reyes, Tomas Varga, Lia Moreno");
    EXPECT_EQ(page->pagerTabs(), (std::vector<std::string>{"Episode", "Extras", "Clips", "Photos"}));
    EXPECT_NE(dynamic_cast<ItemsViewController*>(page->pagerPages().back().get()), nullptr);
    EXPECT_EQ(page->presenter->state().firstEpisode, 7001);
    ASSERT_TRUE(loop().runUntil([&] { return !page->outlets().relatedView->showMoreButton->isHidden(); },
                                support::kWaitTimeoutSeconds));
    loop().advance(0);
    EXPECT_EQ(page->outlets().relatedView->collectionView->numberOfItems(0), 22);
    EXPECT_FALSE(page->outlets().trailerButton->isHidden());
    ASSERT_TRUE(
        loop().runUntil([&] { return !page->trailer().box()->isHidden(); }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(page->trailer().player()->controls().outlets().btnBackPlayer->isHidden());
    // The trailer box lies over the page's top corner: the page's back button stays in front of it.
    window->layoutIfNeeded();
    auto* back = page->outlets().backButton.get();
    const auto backCentre = back->convert(platform::CGPoint{20, 20}, nullptr);
    EXPECT_TRUE(
        page->trailer().box()->convert(page->trailer().box()->bounds(), nullptr).contains(backCentre));
    const auto& parts = page->view()->subviews();
    const auto at = [&](const platform::UIView* part) {
        return std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.get() == part; }) -
               parts.begin();
    };
    EXPECT_GT(at(back), at(page->trailer().box().get())) << "the back button lies in front of the box";
    EXPECT_EQ(Defaults::get(DefaultsKeys::isShowAltura), false);
}

// The trailer box's buttons: fullscreen in landscape fills the page with the box in front, back in
// portrait it floats at the top again; its close button ends the trailer and hides the box.
TEST_F(ProgramDetailPageTest, TheTrailerBoxGoesFullScreenAndCloses) {
    auto page = open(70);
    ASSERT_TRUE(
        loop().runUntil([&] { return !page->trailer().box()->isHidden(); }, support::kWaitTimeoutSeconds));
    auto& box = *page->trailer().box();
    const auto& parts = page->view()->subviews();

    platform::UIDevice::current().setOrientation(platform::UIDeviceOrientation::landscapeLeft);
    page->trailer().playerDidTapFullscreen();
    window->layoutIfNeeded();
    EXPECT_EQ(box.frame(), page->view()->bounds());
    EXPECT_EQ(parts.back().get(), &box) << "the box lies in front of the page";

    platform::UIDevice::current().setOrientation(platform::UIDeviceOrientation::portrait);
    page->trailer().playerDidTapFullscreen();
    window->layoutIfNeeded();
    EXPECT_EQ(box.frame().origin, (platform::CGPoint{12, 12}));
    EXPECT_EQ(parts.back().get(), page->outlets().backButton.get()) << "the back button is in front again";

    page->trailer().closeButton()->sendActions(platform::touchUpInside);
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(page->trailer().player()->videoPlayer()->currentItem(), nullptr);
}

// A film with an empty extras list, a failing clip probe and photos: only Photos and its filler.
TEST_F(ProgramDetailPageTest, AFilmWithOnlyPhotosAndAFailingProbe) {
    auto page = open(71);
    ASSERT_TRUE(loop().runUntil([&] { return !page->pagerTabs().empty(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(page->pagerTabs(), (std::vector<std::string>{"Photos", ""}));
    EXPECT_EQ(page->outlets().programSubTitleLabel->text(), "| 2023 |  |");
    EXPECT_EQ(page->outlets().programSummaryLabel->text(), "A night drive along the coast.");
    EXPECT_TRUE(page->outlets().trailerButton->isHidden());
    EXPECT_TRUE(page->trailer().box()->isHidden());
}

// A detail refused by the service (an id it does not know): the cover goes and the message offers
// the way back.
TEST_F(ProgramDetailPageTest, AFailedDetailShowsItsMessageWithAWayBack) {
    scriptProgrammePage(9999);
    auto root = std::make_shared<platform::UIViewController>();
    auto page = ProgramDetailController::instantiate(9999, TypeAnalytic::home);
    navigation = std::make_shared<platform::UINavigationController>(root);
    window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    navigation->pushViewController(page, false);
    platform::CATransaction::flush();
    ASSERT_TRUE(loop().runUntil([&] { return navigation->presentedViewController() != nullptr; },
                                support::kWaitTimeoutSeconds));
    auto* alert = dynamic_cast<platform::UIAlertController*>(navigation->presentedViewController().get());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), "Program not found");
    EXPECT_TRUE(page->view()->isUserInteractionEnabled());
    EXPECT_TRUE(page->pagerTabs().empty());
    EXPECT_TRUE(alert->tapAction("OK"));
    platform::CATransaction::flush();
    EXPECT_EQ(navigation->topViewController(), root.get());
}

// Related programmes: 21 keep the "show more" button hidden, 22 show it.
TEST_F(ProgramDetailPageTest, ShowMoreFollowsTheRelatedCount) {
    auto page = openRecorded(TypeAnalytic::home);
    for (const std::size_t count : {std::size_t{21}, std::size_t{22}}) {
        SCOPED_TRACE(count);
        RecommendationModel model;
        model.data = std::vector<ItemRecommendationModel>(count);
        page->showRelated(model);
        loop().advance(0);
        EXPECT_EQ(page->outlets().relatedView->collectionView->numberOfItems(0), static_cast<int>(count));
        EXPECT_EQ(page->outlets().relatedView->showMoreButton->isHidden(), count < 22);
    }
}

// The rating the service confirmed to the page's presenter.
RateModel rated(const std::string& status) {
    RateModel model;
    model.data.emplace(1);
    model.data->front().status = status;
    return model;
}

// Rate and my list act on the page's own answers; signed out they only prompt.
TEST_F(ProgramDetailPageTest, RateAndMyListActOnThePagesOwnState) {
    auto page = openRecorded(TypeAnalytic::home);
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"detail 7", "related 7 1 10", "get rate 7 program",
                                                           "bookmark? 7 program"}));
    interactor->asked.clear();
    page->rateButtonAction();
    page->myListButtonAction();
    EXPECT_TRUE(interactor->asked.empty());
    EXPECT_TRUE(hasSignInPrompt(*page));

    signIn();
    page->presenter->rateAnswered(rated("DISLIKE"));
    // Another page writes the shared key: this page still withdraws its own rating.
    Defaults::set(DefaultsKeys::isProgramRated, std::string("INDIFFERENT"));
    page->rateButtonAction();
    EXPECT_EQ(interactor->asked, std::vector<std::string>{"rate 7 program INDIFFERENT"});
    EXPECT_EQ(page->outlets().rateImage->image()->name(), "ic_dislike_rated");
    page->presenter->rateAnswered(rated("INDIFFERENT"));
    page->rateButtonAction();
    EXPECT_NE(dynamic_cast<RateViewController*>(navigation->presentedViewController().get()), nullptr);
    navigation->dismiss(false);

    interactor->asked.clear();
    Defaults::set(DefaultsKeys::isBookmarked, std::string("add"));
    page->myListButtonAction();
    page->myListButtonAction();
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"bookmark+ 7 program", "bookmark+ 7 program"}));
    page->presenter->bookmarkChecked(CheckMyListModel{});
    EXPECT_EQ(page->outlets().bookmarkImage->tintColor(), platform::UIColor::rgb255(0, 121, 255));
    interactor->asked.clear();
    page->myListButtonAction();
    EXPECT_EQ(interactor->asked, std::vector<std::string>{"bookmark- 7 program"});

    // Leaving empties the shared keys.
    page->viewWillDisappear(false);
    for (const auto& key :
         {DefaultsKeys::isProgramRated, DefaultsKeys::isBookmarked, DefaultsKeys::selectedSeason}) {
        EXPECT_EQ(Defaults::get(key), "");
    }
}

// The events of the buttons and the tab pages by the context the page was opened from.
TEST_F(ProgramDetailPageTest, EventsFollowTheContext) {
    struct Case {
        TypeAnalytic context;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {TypeAnalytic::home,
         {"homepage_program_share_clicked", "program_share_clicked", "content_tab_clicked",
          "homepage_program_tab_clicked", "homepage_program_season_list_clicked",
          "homepage_program_back_clicked"}},
        {TypeAnalytic::library,
         {"library_program_share_clicked", "program_share_clicked", "content_tab_clicked",
          "library_program_season_list_clicked", "library_program_back_clicked"}},
        {TypeAnalytic::search,
         {"search_program_share_clicked", "program_share_clicked", "content_tab_clicked",
          "search_program_tab_clicked", "search_program_season_list_clicked", "search_program_back_clicked"}},
        {TypeAnalytic::other, {"program_share_clicked", "content_tab_clicked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.context));
        auto page = openRecorded(c.context);
        page->showTabs({ProgramTab::episode, ProgramTab::clips});
        platform::AnalyticsService::shared().clearCalls();
        page->shareButtonAction();
        page->didMoveToPage(1);
        page->didSelectSeason(3);
        page->doClickBack();
        EXPECT_EQ(eventNames(), c.events);
        EXPECT_EQ(page->presenter->state().selectedSeason, 3);
        const auto calls = platform::AnalyticsService::shared().calls();
        for (const auto& call : calls) {
            if (call.name.find("season_list") != std::string::npos) {
                EXPECT_EQ(eventValue(call, "season"), "Season 3");
                EXPECT_EQ(eventValue(call, "program_name"), "N/A");
            }
            if (call.name == "search_program_back_clicked") {
                EXPECT_EQ(eventValue(call, "content_name"), "N/A");
                EXPECT_EQ(eventValue(call, "tab_name"), "N/A");
            }
            if (call.name == "content_tab_clicked") {
                EXPECT_EQ(eventValue(call, "tab_name"), "Clips");
            }
        }
    }
}

// Play opens the player detail page of the first episode (0 when none) in the "homeProgram" context.
TEST_F(ProgramDetailPageTest, PlayOpensThePlayerDetailPage) {
    auto page = openRecorded(TypeAnalytic::search);
    // The player detail page it opens asks for the programme, its related programmes, and for the
    // episode (none: 0) its detail, rating and my-list state.
    service().get("/api/v1/program/7/detail",
                  ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/program/7/detail"));
    service().get("/api/v1/related?by=program&id=7",
                  ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/related"));
    service().get("/api/v1/episode/0?appierid=" + deviceIdentifier(),
                  ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/episode/*"));
    service().get("/api/v1/like?id=0&type=episode",
                  ScriptedAnswer::fixtureRoute("content.routes.json", "GET", "/api/v1/like"));
    service().get("/api/v1/bookmark/0/episode",
                  ScriptedAnswer::fixtureRoute("lists.routes.json", "GET", "/api/v1/bookmark/*/*"));
    page->playButtonAction();
    EXPECT_EQ(navigation->topViewController(), page.get());
    ProgramDetailModel model;
    model.data = ItemProgramDetailModel{};
    model.data->id = 7;
    model.data->title = "Tides";
    page->presenter->programDetailAnswered(model);
    platform::AnalyticsService::shared().clearCalls();
    page->playButtonAction();
    platform::CATransaction::flush();
    auto* player = dynamic_cast<PlayerDetailViewController*>(navigation->topViewController());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->presenter->state().itemId, 0);
    EXPECT_EQ(player->presenter->state().programID, 7);
    EXPECT_EQ(player->presenter->state().typeAnalytic, TypeAnalytic::homeProgram);
    const auto calls = platform::AnalyticsService::shared().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().name, "homepage_program_button_play_clicked");
    EXPECT_EQ(eventValue(calls.front(), "users_id"), "0");
    EXPECT_EQ(eventValue(calls.front(), "content_id"), "0");
}

// Page heights reported within 0.3 s: the last one wins, below the tab row.
TEST_F(ProgramDetailPageTest, TheLastReportedPageHeightWins) {
    auto page = openRecorded(TypeAnalytic::home);
    page->updateContentHeight(300);
    loop().advance(0.1);
    page->updateContentHeight(500);
    loop().advance(0.5);
    EXPECT_EQ(page->outlets().tabPagerViewHeight->constant(), 548);
}

// The tab on screen sizes the area below the tab row: a tab the viewer has left that reports its
// height late (its rows measured a moment after they loaded) does not cut the photos grid shown
// instead to its own height.
TEST_F(ProgramDetailPageTest, ALateHeightOfATabLeftDoesNotSizeTheTabShown) {
    auto page = open(70);
    ASSERT_TRUE(
        loop().runUntil([&] { return page->pagerPages().size() == 4; }, support::kWaitTimeoutSeconds));
    auto* extras = dynamic_cast<RectangleMediumViewController*>(page->pagerPages()[1].get());
    auto* photos = dynamic_cast<ItemsViewController*>(page->pagerPages()[3].get());
    ASSERT_NE(extras, nullptr);
    ASSERT_NE(photos, nullptr);
    page->outlets().pager->moveToPage(3);
    // The grid measures its photos once their pictures are probed; the page takes the height 0.3 s
    // after it is told (virtual time moves on while the answers come in).
    ASSERT_TRUE(loop().runUntil(
        [&] {
            loop().advance(0.1);
            return photos->contentHeight() > 0 &&
                   page->outlets().tabPagerViewHeight->constant() == photos->contentHeight() + 48;
        },
        support::kWaitTimeoutSeconds));
    extras->heightMeasured(photos->contentHeight() - 100);
    loop().advance(0.5);
    EXPECT_EQ(page->outlets().tabPagerViewHeight->constant(), photos->contentHeight() + 48);
}

// A tab's list grows the page: the page then scrolls to the list's end, and it ends above the tab
// bar (the bottom of the safe area), so that the lowest card's buttons can be reached.
TEST_F(ProgramDetailPageTest, ThePageScrollsToTheEndOfItsTallestTab) {
    auto page = openRecorded(TypeAnalytic::home);
    auto& root = *page->view();
    auto& scroll = *page->outlets().scrollView;
    for (const double height : {300.0, 1500.0}) {
        page->updateContentHeight(height);
        loop().advance(0.5);
        const auto tabs =
            page->outlets().tabPagerView->convert(page->outlets().tabPagerView->bounds(), &scroll);
        EXPECT_DOUBLE_EQ(tabs.size.height, height + 48);
        EXPECT_GE(scroll.contentSize().height, tabs.origin.y + tabs.size.height) << height;
    }
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(scroll.frame().origin.y + scroll.frame().size.height,
                     root.bounds().size.height - root.safeAreaInsets().bottom);
}

} // namespace
} // namespace orvo
