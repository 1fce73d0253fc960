// The short-video home: its two requests, the category bar, the sections grid with its banner slots
// and blank tiles, paging, refresh, and the ways out to the feed and the category page.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Cells/HomeCollectionViewCell.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::RecordedRequest;
using demo_service::Response;
using testing::shortVideoBody;

// Builds a page of sections from the shipped fixture by overwriting its two pagination numbers, so
// the same two sections can stand for whichever page a test needs. sectionsPage(1, 1) leaves
// nothing more to load, while sectionsPage(1, 2) leaves a second page to ask for.
std::string sectionsPage(int page, int totalPage) {
    auto body = boost::json::parse(shortVideoBody("home-competition.json")).as_object();
    // A reference into body, so the two writes below land in the object that is serialized; a copy
    // here would send the fixture's own numbers.
    auto& pagination = body["meta"].as_object()["pagination"].as_object();
    pagination["current_page"] = page;
    pagination["total_page"] = totalPage;
    return boost::json::serialize(body);
}

class HomeTalentTest : public support::AppServiceFixture {
protected:
    // The base runs first because it brings up the demo service that demo() reaches. Just the tab
    // list gets a route here; a test adds the route for its tab's sections before it calls
    // openHome().
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        demo().addRoute("GET", "/ugc-vote/api/v1/home", Response::jsonText(shortVideoBody("home-tabs.json")));
    }

    // The home's own requests (the banners go to the ad server).
    std::vector<RecordedRequest> homeRequests() {
        // Returns copies in the order the service recorded them. It is a snapshot, so a test has
        // to call it again after more traffic.
        std::vector<RecordedRequest> own;
        for (auto& request : demo().requests()) {
            // rfind with start position 0 can match only at the beginning of the path, which makes
            // this a prefix test.
            if (request.path.rfind("/ugc-vote/", 0) == 0) {
                own.push_back(request);
            }
        }
        return own;
    }

    // The count is the total since the request log was last cleared, not the number of new
    // requests. More requests than asked for also satisfy it, so a test that forbids extras must
    // compare the size itself.
    bool waitForHomeRequests(std::size_t count) {
        return loop().runUntil([&] { return homeRequests().size() >= count; }, support::kWaitTimeoutSeconds);
    }

    // Opens the home and steps through both round trips: the tab list first, then the sections of
    // the selected tab. A counted request only proves that the service was asked, so a drain
    // follows each wait to give the answer time to reach the page. The waits use EXPECT because
    // ASSERT needs a function that returns void.
    std::shared_ptr<HomeTalentViewController> openHome() {
        auto home = ModuleBuilder::createHomeTalentModule();
        navigation = std::make_shared<platform::UINavigationController>(home);
        home->loadViewIfNeeded();
        EXPECT_TRUE(waitForHomeRequests(1));
        support::drainAcross(0.5);
        EXPECT_TRUE(waitForHomeRequests(2));
        support::drainAcross(0.5);
        return home;
    }

    // Holds the navigation controller for the length of the test, since the taps push onto it.
    // Another openHome() replaces it, as the table test does for each case.
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST(TabIndicator, DrawsABarAlongTheBottomOfTheItem) {
    TabIndicator indicator;
    // The bar keeps the item's x and width and is 3 high, so its top lies at 44 - 3 = 41.
    EXPECT_EQ(indicator.indicatorAttributes({10, 0, 80, 44}).path.bounds(),
              (platform::CGRect{10, 41, 80, 3}));
}

// The order is forced by the data: the sections path ends in a tab's id, here 7, which the page
// learns from the first answer.
TEST_F(HomeTalentTest, OpeningAsksForTheTabsThenTheFirstTabsSections) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7", Response::jsonText(sectionsPage(1, 1)));
    auto home = openHome();

    const auto requests = homeRequests();
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/ugc-vote/api/v1/home");
    EXPECT_EQ(requests[0].queryValue("page"), "1");
    // The tab list is asked for with length 0 on opening; a later refresh uses 10, as
    // TabsRefreshAndLoadMore checks.
    EXPECT_EQ(requests[0].queryValue("length"), "0");
    EXPECT_EQ(requests[1].path, "/ugc-vote/api/v1/home/7");
    EXPECT_EQ(requests[1].queryValue("page"), "1");
    EXPECT_EQ(requests[1].queryValue("length"), "100");

    ASSERT_TRUE(home->mdcTabBar);
    EXPECT_EQ(home->mdcTabBar->items().size(), 2u);
    EXPECT_EQ(home->mdcTabBar->items()[1].title, "Sing Along");
    EXPECT_EQ(home->mdcTabBar->selectedIndex(), 0u);
    // The same 3 that the TabIndicator test expects, here measured on the bar inside the page.
    EXPECT_EQ(home->mdcTabBar->indicatorFrame().size.height, 3);
    EXPECT_EQ(home->presenter->state().sections.size(), 2u);
    EXPECT_TRUE(home->errorView->isHidden());
    // Nothing in this test signs in, so the ad targeting reports logged_in as false.
    EXPECT_EQ(home->bannerTargeting(),
              (std::map<std::string, std::string>{{"logged_in", "false"}, {"ta", ""}}));
}

TEST_F(HomeTalentTest, BannerSlotsOpenOnceABannerHasAnAdAndBlackTilesStayDark) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7", Response::jsonText(sectionsPage(1, 1)));
    auto home = openHome();
    // Counts the visible cells whose banner view is showing. The layout pass comes first so that
    // visibleCells() reflects the latest state of the grid, and the cast skips cells of other
    // types.
    auto slots = [&] {
        int banners = 0;
        home->homeTalentCollectionView->layoutIfNeeded();
        for (const auto& view : home->homeTalentCollectionView->visibleCells()) {
            if (auto* cell = dynamic_cast<HomeCollectionViewCell*>(view.get());
                cell && !cell->viewBannerAds->isHidden()) {
                ++banners;
            }
        }
        return banners;
    };
    // openHome() waits just for the home's own requests, and the banners come from another server,
    // so the ad needs a wait of its own.
    ASSERT_TRUE(loop().runUntil([&] { return home->adsBannerContentView->hasLoadedAd(); },
                                support::kWaitTimeoutSeconds));
    // The ad being loaded does not yet mean that the grid has reacted to it; this gives the slots
    // time to open before they are counted.
    support::drainAcross(0.5);
    EXPECT_TRUE(home->bannersHaveAds());
    EXPECT_EQ(slots(), 2);
    // A plain pointer into a cell that the grid owns. It stays null when no visible cell carries
    // the identifier, and the ASSERT below then ends the test before it is used.
    HomeCollectionViewCell* black = nullptr;
    for (const auto& view : home->homeTalentCollectionView->visibleCells()) {
        if (view->accessibilityIdentifier() == "home.video.0.5") {
            black = dynamic_cast<HomeCollectionViewCell*>(view.get());
        }
    }
    ASSERT_TRUE(black);
    // viewHideVideo is the cover over the tile, so it must be showing here even though the banners
    // have opened.
    EXPECT_FALSE(black->viewHideVideo->isHidden());
}

// Separates three outcomes that leave no sections: an empty page shows the error view, a 404 or an
// unreadable body shows neither error view nor toast, and a dropped connection shows both.
TEST_F(HomeTalentTest, WhatEachSectionsAnswerDoes) {
    struct Case {
        std::string name;
        Response answer;
        std::size_t sections;
        bool errorShown;
        // Only whether this is empty counts. "<any>" means that a toast must appear, whatever it
        // says.
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"a page of sections", Response::jsonText(sectionsPage(1, 1)), 2, false, ""},
        {"an empty page", Response::statusBlock(200, 200, "", ""), 0, true, ""},
        {"a 404 status", Response::jsonText(shortVideoBody("videos-not-found.json"), 404), 0, false, ""},
        {"a body that does not read", Response::text("<html>busy</html>", 503, "text/html"), 0, false, ""},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset), 0, true, "<any>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // clearRoutes() takes the tab list's route away too, so it is added again below. The log
        // must be cleared because the waits in openHome() count totals: requests left from the
        // previous case would satisfy them at once.
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", "/ugc-vote/api/v1/home", Response::jsonText(shortVideoBody("home-tabs.json")));
        demo().addRoute("GET", "/ugc-vote/api/v1/home/7", c.answer);
        auto home = openHome();

        EXPECT_EQ(home->presenter->state().sections.size(), c.sections);
        EXPECT_EQ(!home->errorView->isHidden(), c.errorShown);
        EXPECT_FALSE(home->indicatorView->isAnimating());
        // A cursor left in flight would hold back later pages, so it has to be released after
        // failures as well as after a good page.
        EXPECT_FALSE(home->presenter->state().cursor.inFlight());
        bool toast = false;
        // Looks for the toast among the direct subviews by its identifier; its text is not
        // compared.
        for (const auto& view : home->view()->subviews()) {
            toast = toast || view->accessibilityIdentifier() == kToastIdentifier;
        }
        EXPECT_EQ(toast, !c.toast.empty());
    }
}

TEST_F(HomeTalentTest, TabsRefreshAndLoadMore) {
    // The answer is computed from the request, so asking for page 2 gives page 2 of 2. A request
    // without a page is treated as page 1.
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7", [](const RecordedRequest& request) {
        return Response::jsonText(sectionsPage(std::stoi(request.queryValue("page").value_or("1")), 2));
    });
    demo().addRoute("GET", "/ugc-vote/api/v1/home/8", Response::jsonText(sectionsPage(1, 1)));
    auto home = openHome();

    // A person's drags: past the end of the grid (half the finger's excess shows), then again
    // while that page is on its way.
    auto& grid = *home->homeTalentCollectionView;
    // The content size must be settled before the farthest offset is read, or toEnd would be too
    // short.
    grid.layoutIfNeeded();
    const double toEnd = grid.maximumContentOffset().y - grid.contentOffset().y;
    // Goes 100 beyond the distance to the end. With half the excess showing, the grid ends up 50
    // past its end, which starts the next page.
    grid.simulateDrag({0, toEnd + 100});
    EXPECT_FALSE(home->bottomIndicator->isHidden());
    grid.simulateDrag({0, 100}); // one page in flight at a time
    // The first page took two requests, so the third is the next page. The exact size checked
    // below proves that the second drag added none.
    ASSERT_TRUE(waitForHomeRequests(3));
    support::drainAcross(0.5);
    // Calls the handler directly, with page 2 of 2 already loaded, so no fourth request may
    // follow.
    home->didPullPastEnd(40); // the last page has come
    support::drainAcross(0.5);
    auto requests = homeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].queryValue("page"), "2");
    EXPECT_EQ(requests[2].queryValue("length"), "100");
    // The second page is appended: 2 + 2 sections.
    EXPECT_EQ(home->presenter->state().sections.size(), 4u);

    // The button index is zero-based, so 1 is the second tab, whose id is 8.
    home->mdcTabBar->itemButton(1)->sendActions(platform::touchUpInside);
    ASSERT_TRUE(waitForHomeRequests(4));
    support::drainAcross(0.5);
    EXPECT_EQ(homeRequests()[3].path, "/ugc-vote/api/v1/home/8");
    EXPECT_EQ(home->presenter->state().selectedTab, 1);
    // Back to 2 rather than 6, because switching tabs replaces the sections instead of appending
    // to them.
    EXPECT_EQ(home->presenter->state().sections.size(), 2u);

    // A refresh whose tab list no longer holds the selected tab falls back to the first.
    demo().addRoute("GET", "/ugc-vote/api/v1/home",
                    Response::jsonText(R"({"data":[{"id":7,"title":"Dance Off"}]})"));
    // The first part of the distance returns the grid to offset 0 and the other 200 pulls it
    // beyond the top, so the drag works from wherever the grid stands.
    grid.simulateDrag({0, -(grid.contentOffset().y + 200)}); // pulled down from the top
    EXPECT_TRUE(home->refreshControl->isRefreshing());
    // A refresh repeats both round trips, tab list and then sections, so it is waited for in two
    // steps, as in openHome().
    ASSERT_TRUE(waitForHomeRequests(5));
    support::drainAcross(0.5);
    ASSERT_TRUE(waitForHomeRequests(6));
    support::drainAcross(0.5);
    // Taken again because the earlier snapshot holds just the first three requests.
    requests = homeRequests();
    EXPECT_EQ(requests[4].queryValue("length"), "10");
    EXPECT_EQ(requests[5].path, "/ugc-vote/api/v1/home/7");
    // Index 1 was selected, but its tab 8 is gone from the new list, so the selection returns to
    // index 0 and the sections come from tab 7.
    EXPECT_EQ(home->presenter->state().selectedTab, 0);
    EXPECT_FALSE(home->refreshControl->isRefreshing());
}

TEST_F(HomeTalentTest, AVideoOpensTheFeedAndAHeaderTheWholeList) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7", Response::jsonText(sectionsPage(1, 1)));
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7/videos/31", Response::jsonText("{}"));
    auto home = openHome();

    // Item 4 of section 0. The feed must start at that same index within the whole section, which
    // is why it receives six videos and not one.
    home->homeTalentCollectionView->userSelectItem(platform::IndexPath::forItem(4, 0));
    auto* feed = dynamic_cast<VideoTalentViewController*>(navigation->topViewController());
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->state().videoType, "home");
    EXPECT_EQ(feed->state().videoIndex, 4);
    // This is the id of the tab, 7, not the id of the tapped video; the video is found through the
    // index.
    EXPECT_EQ(feed->state().videoID, 7);
    EXPECT_EQ(feed->state().videoMetadata->size(), 6u);
    // Pops without animation so that the home is on top again before the header tap pushes the
    // next page.
    navigation->popViewController(false);

    // The header of the second section, as a person taps it.
    auto& grid = *home->homeTalentCollectionView;
    using Flow = platform::UICollectionViewFlowLayout;
    grid.layoutIfNeeded();
    // The layout knows where a header belongs even while it is off screen. The header view itself
    // exists only once it is shown, so the place is looked up first and the grid scrolled there.
    const auto place = grid.collectionViewLayout()->layoutAttributesForSupplementaryView(
        Flow::elementKindSectionHeader, {1, 0});
    ASSERT_TRUE(place);
    // Limited to the farthest offset, because a header near the end cannot be brought to the top:
    // with a header at 900 and a limit of 700, the grid stops at 700.
    grid.setContentOffset({0, std::min(place->frame().origin.y, grid.maximumContentOffset().y)});
    grid.layoutIfNeeded();
    auto* header = grid.supplementaryView(Flow::elementKindSectionHeader, {1, 0});
    ASSERT_TRUE(header);
    auto* tap = dynamic_cast<platform::UITapGestureRecognizer*>(header->gestureRecognizers().front().get());
    ASSERT_TRUE(tap);
    tap->simulateTap();
    auto* detail = dynamic_cast<HomeTalentDetailViewController*>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // The whole list is addressed by two ids, the tab's (7) and the tapped section's (32).
    EXPECT_EQ(detail->presenter->listCompetitionID(), 7);
    EXPECT_EQ(detail->presenter->listCategoryID(), 32);
}

// The close button leaves the section for a new window on the video pillar's tabs.
TEST_F(HomeTalentTest, CloseOpensTheVideoTabsInANewWindow) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7", Response::jsonText(sectionsPage(1, 1)));
    auto home = openHome();
    home->closeTalentButton->sendActions(platform::touchUpInside);
    auto* key = platform::UIApplication::shared().keyWindow();
    ASSERT_NE(key, nullptr);
    // The router's window member must point at the key window itself, so the new window has an
    // owner after the tap handler returns.
    EXPECT_EQ(key, home->presenter->router->window.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<TabBarViewController>(key->rootViewController()));
    EXPECT_FALSE(key->isHidden());
}

} // namespace
} // namespace orvo
