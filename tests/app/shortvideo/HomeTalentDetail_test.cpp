// The home category page: which list it asks for, what each answer does to it, and its paging.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Cells/HomeCollectionViewCell.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UINavigationBar.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using testing::shortVideoBody;

// The shipped detail page, as page `page` of `totalPage`.
std::string detailPage(int page, int totalPage) {
    // Only the two page numbers are changed. The shipped body holds four videos, so two answers
    // taken in leave 8 in the list.
    auto body = boost::json::parse(shortVideoBody("home-detail-page.json")).as_object();
    // Has to be a reference: a copy would take the new numbers while body was written out with the
    // old ones.
    auto& pagination = body["meta"].as_object()["pagination"].as_object();
    pagination["current_page"] = page;
    pagination["total_page"] = totalPage;
    return boost::json::serialize(body);
}

class HomeTalentDetailTest : public support::AppServiceFixture {
protected:
    // Builds the page the way a tap on a home section does, with the tab's id 7 and the section's
    // id 31 ending up in the request path. The stack is kept in the fixture so that it outlives
    // this call and a test can see what the page pushes onto it; a second call replaces it.
    std::shared_ptr<HomeTalentDetailViewController> openFromHome() {
        HomeTalentEntityModel tab;
        tab.id = 7;
        tab.title = "Dance Off";
        HomeTalentDescriptionModel section;
        section.id = 31;
        section.name = "Trending dances";
        auto page = ModuleBuilder::createHomeTalentDetailModuleWithTalent(tab, section);
        navigation = std::make_shared<platform::UINavigationController>(page);
        // The stack is in no window, so nothing else would load the view here, and loading it is
        // what sends the request for page 1.
        page->loadViewIfNeeded();
        return page;
    }

    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(HomeTalentDetailTest, TheListComesFromTheTappedSectionOrTheLink) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7/videos/31", Response::jsonText(detailPage(1, 1)));
    // A category id of 0 is sent as it stands and gives a path ending in /0.
    demo().addRoute("GET", "/ugc-vote/api/v1/home/12/videos/0", Response::jsonText(detailPage(1, 1)));
    // Set before a page is opened, as the request goes out while the view loads. The header is
    // expected to be this very text, with no scheme word before it.
    Defaults::set(DefaultsKeys::token, std::string("session-token"));

    auto fromHome = openFromHome();
    // The number counts the requests since the test began, so it is 1 here and 2 after the link's
    // page. Waiting in between also fixes the order that requests[0] and requests[1] rely on.
    ASSERT_TRUE(drainAfterRequests(1));
    EXPECT_EQ(fromHome->title(), "Trending dances");
    auto fromLink = ModuleBuilder::createHomeTalentDetailModuleFromLink(12, 0, "Sing & Dance", true);
    fromLink->loadViewIfNeeded();
    ASSERT_TRUE(drainAfterRequests(2));
    EXPECT_EQ(fromLink->title(), "Sing & Dance");

    const auto requests = demo().requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.queryValue("page"), "1");
        EXPECT_EQ(request.queryValue("length"), "100");
        EXPECT_EQ(request.header("Authorization"), "session-token");
    }
    EXPECT_EQ(requests[0].path, "/ugc-vote/api/v1/home/7/videos/31");
    EXPECT_EQ(requests[1].path, "/ugc-vote/api/v1/home/12/videos/0");
}

TEST_F(HomeTalentDetailTest, WhatEachAnswerDoesToTheGrid) {
    struct Case {
        std::string name;
        Response answer;
        std::size_t videos;
        std::int64_t nextPage;
    };
    // Only the page with videos moves the cursor, to 2 even though its total is 1. An empty list,
    // a refusal, null data or a lost connection leaves it at 1, so that the same page is asked for
    // next.
    const std::vector<Case> cases = {
        {"a page of four", Response::jsonText(detailPage(1, 1)), 4, 2},
        {"an empty page",
         Response::jsonText(R"({"data":[],"status":{"code":200,"message_client":"",)"
                            R"("message_server":""}})"),
         0, 1},
        {"a 401 whose body decodes", Response::statusBlock(401, 401, "Sign in again", ""), 0, 1},
        {"data null", Response::jsonText(R"({"data":null})"), 0, 1},
        {"pagination without per_page",
         Response::jsonText(
             R"({"data":[],"meta":{"pagination":{"current_page":1,"total":0,"total_page":0}}})"),
         0, 1},
        {"a reset connection", Response::jsonText("{}").withFault(Fault::reset), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The demo service is shared by the rows. Cleared routes make sure this row's answer is
        // the one served, and cleared requests make drainAfterRequests(1) wait for this row's
        // request.
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", "/ugc-vote/api/v1/home/7/videos/31", c.answer);
        auto page = openFromHome();
        ASSERT_TRUE(drainAfterRequests(1));

        EXPECT_EQ(page->presenter->state().videos.size(), c.videos);
        // Counted in the grid as well as in the state: the list could be right while the grid had
        // not been told to reload.
        EXPECT_EQ(static_cast<std::size_t>(page->homeDetailTalentCollectionView->numberOfItems(0)), c.videos);
        EXPECT_EQ(page->presenter->state().cursor.nextPage(), c.nextPage);
        // An answer of whatever kind has to end the request; a cursor left in flight would block
        // later paging.
        EXPECT_FALSE(page->presenter->state().cursor.inFlight());
        EXPECT_TRUE(page->bottomIndicatorView->isHidden());
    }
}

TEST_F(HomeTalentDetailTest, PagingAsksOnePageAtATimeUntilTheLast) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7/videos/31",
                    [](const demo_service::RecordedRequest& request) {
                        // Answers with the page that was asked for, so two pages of four make the
                        // 8 videos expected at the end.
                        const int page = std::stoi(request.queryValue("page").value_or("1"));
                        return Response::jsonText(detailPage(page, 2));
                    });
    auto page = openFromHome();
    ASSERT_TRUE(drainAfterRequests(1));

    page->didPullPastEnd(20); // not far enough
    page->didPullPastEnd(40);
    // No answer can have been taken in yet, so the indicator appears as the request is sent.
    EXPECT_FALSE(page->bottomIndicatorView->isHidden());
    page->didPullPastEnd(40); // one request in flight at a time
    ASSERT_TRUE(drainAfterRequests(2));
    page->didPullPastEnd(40); // page 2 of 2 has come: nothing more to ask
    // No further request is expected, so there is no count to wait for; pending work is run so
    // that a wrong one would have the chance to show up below.
    drain();

    const auto requests = demo().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].queryValue("page"), "2");
    EXPECT_EQ(requests[1].queryValue("length"), "100");
    EXPECT_EQ(page->presenter->state().videos.size(), 8u);
    EXPECT_TRUE(page->bottomIndicatorView->isHidden());
}

// A person's drag: letting go 31 points past the end of the grid asks for nothing, 32 points asks
// for the next page (a bouncing grid follows the finger at half speed past its end).
TEST_F(HomeTalentDetailTest, LettingGoFarEnoughPastTheEndOfTheGridAsksForTheNextPage) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7/videos/31",
                    [](const demo_service::RecordedRequest& request) {
                        const int page = std::stoi(request.queryValue("page").value_or("1"));
                        // Three pages in all, so that one is still left to ask for after the two
                        // taken in below.
                        return Response::jsonText(detailPage(page, 3));
                    });
    auto page = openFromHome();
    ASSERT_TRUE(drainAfterRequests(1));
    // Handed to the presenter without a request, to make the grid tall enough to scroll. The
    // cursor counts this answer as page 2, although the body calls itself page 1, so the next
    // request is for page 3.
    page->presenter->detailVideosAnswered(
        kits::json::decode<HomeTalentDetailEntity>(detailPage(1, 3)).value()); // 8 videos
    auto& grid = *page->homeDetailTalentCollectionView;
    // The content size comes out of the layout and would not yet cover the new videos.
    grid.layoutIfNeeded();
    ASSERT_GT(grid.contentSize().height, grid.frame().size.height);
    // The finger's travel that lets go `pull` points past the end of the content (its bottom inset
    // included): past the last offset the grid follows at half speed.
    auto fingerFor = [&grid](double pull) {
        const double last = grid.maximumContentOffset().y;
        const double target = grid.contentSize().height - grid.frame().size.height + pull;
        return (last - grid.contentOffset().y) + 2 * (target - last);
    };
    // The list's own requests (the tiles' thumbnails come from the same service).
    auto listPages = [this] {
        std::vector<std::string> pages;
        for (const auto& request : demo().requests()) {
            if (request.path == "/ugc-vote/api/v1/home/7/videos/31") {
                pages.push_back(request.queryValue("page").value_or(""));
            }
        }
        return pages;
    };
    grid.simulateDrag({0, fingerFor(31)});
    EXPECT_EQ(grid.contentOffset().y, grid.maximumContentOffset().y) << "the grid springs back";
    drain();
    EXPECT_EQ(listPages(), std::vector<std::string>{"1"});
    EXPECT_TRUE(page->bottomIndicatorView->isHidden());
    grid.simulateDrag({0, fingerFor(32)});
    EXPECT_FALSE(page->bottomIndicatorView->isHidden());
    // Waits on the list's own requests, because a count of all requests would also take in
    // thumbnails and could be reached too early.
    ASSERT_TRUE(loop().runUntil([&] { return listPages().size() == 2; }, support::kWaitTimeoutSeconds));
    drain();
    // Page 2 is missing here because its place was filled by hand above.
    EXPECT_EQ(listPages(), (std::vector<std::string>{"1", "3"}));
    // Every tile shows its video's thumbnail over "placeholder_portrait" while it loads.
    grid.layoutIfNeeded();
    // With no visible cell the loop below would check nothing and still pass.
    ASSERT_FALSE(grid.visibleCells().empty());
    for (const auto& cell : grid.visibleCells()) {
        auto* tile = dynamic_cast<HomeCollectionViewCell*>(cell.get());
        ASSERT_TRUE(tile);
        ASSERT_TRUE(tile->talentImageView->image());
        EXPECT_FALSE(tile->talentComentLabel->text().empty());
    }
}

TEST_F(HomeTalentDetailTest, ALaterPageThatFailsStopsTheIndicatorAndIsAskedAgain) {
    int calls = 0;
    demo().addRoute(
        "GET", "/ugc-vote/api/v1/home/7/videos/31", [&calls](const demo_service::RecordedRequest&) {
            // The second call fails in decoding, as its HTTP status is 200. The condition is
            // evaluated before either branch, so calls already includes the present request when
            // detailPage reads it.
            return ++calls == 2 ? Response::text("not json", 200) : Response::jsonText(detailPage(calls, 3));
        });
    auto page = openFromHome();
    ASSERT_TRUE(drainAfterRequests(1));
    page->didPullPastEnd(40);
    ASSERT_TRUE(drainAfterRequests(2));
    EXPECT_TRUE(page->bottomIndicatorView->isHidden());
    // The four videos of page 1 stay; a failed later page takes nothing away.
    EXPECT_EQ(page->presenter->state().videos.size(), 4u);

    page->didPullPastEnd(40);
    ASSERT_TRUE(drainAfterRequests(3));
    // The third request repeats page 2, since the failed answer did not move the cursor.
    EXPECT_EQ(demo().requests()[2].queryValue("page"), "2");
    EXPECT_EQ(page->presenter->state().videos.size(), 8u);
}

TEST_F(HomeTalentDetailTest, BannerTargetingAndOpeningAVideo) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/7/videos/31", Response::jsonText(detailPage(1, 1)));
    Defaults::set(DefaultsKeys::targetAudience, std::string("ta-7"));
    auto page = openFromHome();
    ASSERT_TRUE(drainAfterRequests(1));
    // The first answer's banners are asked for before its videos are in the list.
    EXPECT_EQ(page->bannerTargeting(), (std::map<std::string, std::string>{{"logged_in", "false"}}));
    // A second answer refreshes the banners again, this time over the first four videos, and the
    // competition's values appear. The name matches the tab's title "Dance Off" with its space
    // turned into an underscore.
    page->presenter->detailVideosAnswered(
        kits::json::decode<HomeTalentDetailEntity>(detailPage(1, 1)).value());
    EXPECT_EQ(page->bannerTargeting().at("zap_compt_id"), "7");
    EXPECT_EQ(page->bannerTargeting().at("zap_compt_name"), "Dance_Off");
    EXPECT_EQ(page->bannerTargeting().at("ta"), "ta-7");

    // The feed is given the whole list of 8 and the tapped position 2, not just the one video.
    page->homeDetailTalentCollectionView->userSelectItem(platform::IndexPath::forItem(2, 0));
    auto* feed = dynamic_cast<VideoTalentViewController*>(navigation->topViewController());
    ASSERT_TRUE(feed);
    EXPECT_TRUE(feed->hidesBottomBarWhenPushed());
    EXPECT_EQ(feed->state().videoType, "home");
    EXPECT_EQ(feed->state().videoIndex, 2);
    EXPECT_EQ(feed->state().videoMetadata->size(), 8u);
}

// Pushed over the short-video home, the page shows its category's title in the navigation bar and
// the back arrow; going back hides the bar again.
TEST_F(HomeTalentDetailTest, TheBarShowsTheTitleAndTheBackArrowWhileThePageIsOnTop) {
    demo().addRoute("GET", "/ugc-vote/api/v1/home/12/videos/31", Response::jsonText(detailPage(1, 1)));
    auto home = std::make_shared<platform::UIViewController>();
    auto stack = std::make_shared<platform::UINavigationController>(home);
    // The home hides the bar, so the page has to bring it back itself when it comes on top.
    stack->setNavigationBarHidden(true, false);
    auto window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(stack);
    // Showing and hiding the bar hangs on the screens appearing and disappearing, which needs a
    // stack in a visible window.
    window->makeKeyAndVisible();
    stack->pushViewController(
        ModuleBuilder::createHomeTalentDetailModuleFromLink(12, 31, "Sing & Dance", true), false);
    ASSERT_TRUE(drainAfterRequests(1));
    // Commits the pending changes, so that the bar and its title are in place before they are
    // measured.
    platform::CATransaction::flush();
    auto& bar = stack->navigationBar();
    bar.layoutIfNeeded();
    EXPECT_FALSE(stack->isNavigationBarHidden());
    auto* title = platform::ViewQuery::find("Sing & Dance");
    ASSERT_NE(title, nullptr);
    // A title that was found but not laid out would have no width and could not be seen.
    EXPECT_GT(title->frame().size.width, 0);
    ASSERT_NE(bar.backButton(), nullptr);
    EXPECT_EQ(bar.backButton()->title(platform::normal), "‹");
    EXPECT_GT(bar.backButton()->frame().size.width, 0);

    bar.backButton()->sendActions(platform::touchUpInside);
    platform::CATransaction::flush();
    EXPECT_EQ(stack->topViewController(), home.get());
    EXPECT_TRUE(stack->isNavigationBarHidden());
    // Lets go of the stack, so that the window no longer holds these screens when the test ends.
    window->setRootViewController(nullptr);
}

} // namespace
} // namespace orvo
