/*
 * Runs the Exclusive screen and its tab pages as whole screens against the demo service, from
 * opening to scrolling, swiping, tapping and sharing. One fixture shows a single tab page on a
 * navigation stack; the other builds on it to show the whole screen with its paging menu. Tests
 * set routes first, open the page, act through the controls or the page's own methods, and then
 * read the presenter's state, the views, the requests received and the logged events. Events pile
 * up in a shared service, so tests clear them just before the action they check.
 */
#include "Classes/UI/Exclusive/Exclusive/ExclusiveViewController.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveCell.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveTabViewController.hpp"
#include "Classes/UI/Home/Header/HeaderViewCell.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "support/AnalyticsEvents.hpp"
#include "support/WaitTimeout.hpp"

#include "../explore/ExploreScreenFixture.hpp"

#include "demo_service/RequestPattern.hpp"
#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/system/NetworkConditions.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIApplication.hpp"

#include "platform/uikit/ViewQuery.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

const std::string kExclusiveOk = R"("status":{"code":0,"message_client":"","message_server":""})";

// A page of `count` clip items (ids from `firstId`).
Response clipPage(int count, int firstId = 1) {
    // Items are joined by commas with none before the first, so a count of 0 gives an empty but
    // valid list.
    std::string items;
    for (int i = 0; i < count; ++i) {
        items += std::string(i ? "," : "") +
                 R"({"program_id":7,"program_title":"Harbour","program_icon":"/i.png","id":)" +
                 std::to_string(firstId + i) + R"(,"title":"Clip","created_at":1,"type":"clip","images":[]})";
    }
    return Response::jsonText("{\"data\":[" + items + "]," + kExclusiveOk + "}");
}

// Code 1 with no "data" member at all: the end mark needs no rows to be understood.
const Response kEndMark =
    Response::jsonText(R"({"status":{"code":1,"message_client":"No more","message_server":""}})");
const Response kBroken = Response::text("<html>busy</html>", 500, "text/html");

std::string parameter(const std::string& event, const std::string& key) {
    for (const auto& call : platform::AnalyticsService::shared().calls()) {
        if (call.method == "logEvent" && call.name == event) {
            const auto found = call.parameters.find(key);
            if (found != call.parameters.end()) {
                if (const auto* text = std::get_if<std::string>(&found->second)) {
                    return *text;
                }
            }
        }
    }
    return "<none>";
}

class ExclusiveTabTest : public ExploreScreenFixture {
protected:
    void TearDown() override {
        // The network flags are shared by the whole process, so a test that went offline would
        // otherwise leave later tests offline too.
        platform::NetworkConditions::current().setFlags(platform::ReachabilityFlags::reachable);
        ExploreScreenFixture::TearDown();
    }

    // A tab page of `category` on its own navigation stack, its first page loaded.
    void open(const std::string& category = "All") {
        page = std::make_shared<ExclusiveTabViewController>(category, category);
        // The page serves as its own delegate here, since no surrounding screen is there to take
        // that part.
        page->setDelegate(page.get());
        show(page);
        EXPECT_TRUE(drain());
    }
    void scrollToEnd() {
        auto* table = page->tableView();
        table->layoutIfNeeded();
        // The offset is content height less table height, for example 900 - 600 = 300. Content
        // shorter than the table would give a negative offset, so it is held at 0 and the scroll
        // then stays at the top.
        table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->frame().size.height)});
        // Setting the offset moves the table without a drag, so the end of the scroll is reported
        // by hand; this is the call that makes the page ask for more.
        page->scrollViewDidEndDecelerating(*table);
        EXPECT_TRUE(drain());
    }
    ExclusiveCell* cell(int row) {
        auto* table = page->tableView();
        // A table has cells just for the rows on screen, so the row is scrolled into view and laid
        // out before its cell is asked for. The result is null if there is no cell or it is of
        // another type, and a later call may scroll this one away.
        table->scrollToRow(platform::IndexPath::forRow(row, 0), false);
        table->layoutIfNeeded();
        return dynamic_cast<ExclusiveCell*>(table->cellForRow(platform::IndexPath::forRow(row, 0)));
    }

    std::shared_ptr<ExclusiveTabViewController> page;
};

TEST_F(ExclusiveTabTest, PagesOfTenAskForMoreUntilTheEndMark) {
    // Answers the requests that neither page route below matches, which here means page 3 onwards.
    demo().addRoute("GET", "/api/v1/exclusive", kEndMark);
    auto pageN = [](int n) {
        auto pattern = demo_service::RequestPattern::rest("GET", "/api/v1/exclusive");
        pattern.query["page"] = std::to_string(n);
        return pattern;
    };
    demo().addRoute(pageN(1), [](const demo_service::RecordedRequest&) { return clipPage(10); });
    demo().addRoute(pageN(2), [](const demo_service::RecordedRequest&) { return clipPage(2, 11); });
    open();
    EXPECT_EQ(page->presenter->state().rows.size(), 10u);
    EXPECT_TRUE(page->presenter->state().moreAvailable);
    EXPECT_EQ(page->presenter->state().nextPage, 2);
    scrollToEnd();
    EXPECT_EQ(lastQueryTo("/api/v1/exclusive"), "type=All&page=2&length=10");
    // Twelve rows: a short page still advances.
    EXPECT_EQ(page->presenter->state().rows.size(), 12u);
    EXPECT_EQ(page->presenter->state().nextPage, 3);
    // Page 3 gets the end mark: done is set and the rows stay.
    scrollToEnd();
    EXPECT_TRUE(page->presenter->state().done);
    EXPECT_FALSE(page->presenter->state().page.isLoading());
    // The count is taken after the end mark. The first scroll from here finds the list done and
    // turns moreAvailable off, and neither of the two may send a request.
    const auto asked = requestsTo("/api/v1/exclusive");
    scrollToEnd();
    scrollToEnd();
    EXPECT_EQ(requestsTo("/api/v1/exclusive"), asked);
    EXPECT_FALSE(page->presenter->state().moreAvailable);
    EXPECT_FALSE(page->emptyDataSet().isShowing());
}

TEST_F(ExclusiveTabTest, AShortFirstPageOrAnEndMarkAsksForNothingMore) {
    const struct {
        const char* name;
        Response answer;
        std::size_t rows;
    } cases[] = {{"four items", clipPage(4), 4}, {"end mark", kEndMark, 0}, {"no items", clipPage(0), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/exclusive", c.answer);
        // The count checked below is for this case alone, so requests of the previous one must go
        // first.
        demo().clearRequests();
        open();
        EXPECT_EQ(page->presenter->state().rows.size(), c.rows);
        scrollToEnd();
        EXPECT_EQ(requestsTo("/api/v1/exclusive"), 1u);
        EXPECT_FALSE(page->emptyDataSet().isShowing());
    }
}

TEST_F(ExclusiveTabTest, AFailedPageShowsThePlaceholderAndALaterScrollAsksAgain) {
    // The body is HTML with status 500, which the page has to treat as a failed answer; the
    // placeholder belongs to that case.
    demo().addRoute("GET", "/api/v1/exclusive", kBroken);
    open("Drama");
    EXPECT_TRUE(page->emptyDataSet().isShowing());
    EXPECT_EQ(page->emptyDataSet().titleLabel.get()->text(), "Ups! We can't find that.");
    EXPECT_EQ(page->emptyDataSet().descriptionLabel.get()->text(), "no data found");
    EXPECT_EQ(page->emptyDataSet().backgroundColor(), platform::UIColor::rgb255(0x3B, 0x3B, 0x3B));
    EXPECT_FALSE(page->presenter->state().page.isLoading());
    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/exclusive", clipPage(3));
    scrollToEnd();
    // Requests are not cleared in between: one is the failed page and the other the repeated one,
    // whose three rows take the placeholder away.
    EXPECT_EQ(requestsTo("/api/v1/exclusive"), 2u);
    EXPECT_EQ(page->presenter->state().rows.size(), 3u);
    EXPECT_FALSE(page->emptyDataSet().isShowing());
}

TEST_F(ExclusiveTabTest, FixtureRowsShowTheirSlidesBadgesAndPlayMarks) {
    open();
    ASSERT_EQ(page->presenter->state().rows.size(), 10u);
    // The badge shows from two slides on, and pageControlTop is 8 with it and -10 without. Slides
    // are as high as the tallest photo, 400 × 390 / 300 = 520 in the first row, while rows with
    // nothing to measure are drawn 200 high. The play mark is for the episode: the photo item
    // without photos shows none.
    const struct {
        int row;
        bool playShown;
        bool badgeShown;
        std::string badge;
        double pageControlTop;
        double slideHeight;
    } cases[] = {
        // Three photos: 320 × 180, 300 × 400 and 240 × 240 at 390 points wide.
        {0, false, true, "1/3", 8, 520}, {1, true, false, "", -10, 200},  // an episode
        {2, false, false, "", -10, 520},                                  // one photo
        {6, false, true, "1/4", 8, 520}, {8, false, false, "", -10, 200}, // a photo item without photos
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* row = cell(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(!row->playBgView.get()->isHidden(), c.playShown);
        EXPECT_EQ(!row->pageIndicatorView.get()->isHidden(), c.badgeShown);
        if (c.badgeShown) {
            EXPECT_EQ(row->pageIndicatorLbl.get()->text(), c.badge);
        }
        EXPECT_EQ(row->pageControlTop, c.pageControlTop);
        EXPECT_DOUBLE_EQ(row->collectionView.get()->frame().size.height, c.slideHeight);
    }
    // A programme without a title leaves the label empty.
    EXPECT_EQ(cell(9)->titleProgram.get()->text(), "");
}

TEST_F(ExclusiveTabTest, SwipesThroughSlidesMoveTheBadgeAndSendTheirEvents) {
    open("News & Music");
    platform::AnalyticsService::shared().clearCalls();
    auto* row = cell(1); // "News & Music" page 1 is the short page: row 1 has two photos
    ASSERT_NE(row, nullptr);
    auto* slides = row->collectionView.get();
    EXPECT_EQ(row->pageIndicatorLbl.get()->text(), "1/2");
    // One full width to the right is the second slide. The cell works out the slide from this
    // offset when pageDidChange is called, so the offset has to be set first.
    slides->setContentOffset({slides->frame().size.width, 0});
    row->pageDidChange(*slides);
    EXPECT_EQ(row->pageIndicatorLbl.get()->text(), "2/2");
    EXPECT_EQ(row->pageControl.get()->currentPage(), 1);
    // A settle counts as "next" only when the slide number has grown. The moves here are 0 to 1, 1
    // to 1 and 1 to 0, which log one "next" and two "previous".
    row->pageDidChange(*slides); // settles on the same slide
    slides->setContentOffset({0, 0});
    row->pageDidChange(*slides);
    EXPECT_EQ(row->pageIndicatorLbl.get()->text(), "1/2");
    EXPECT_EQ(support::loggedEvents(support::ScreenNames::listed),
              (std::vector<std::string>{"exclusive_photo_slide_next", "exclusive_photo_slide_previous",
                                        "exclusive_photo_slide_previous"}));
    EXPECT_EQ(parameter("exclusive_photo_slide_next", "tab_name"), "News & Music");
    EXPECT_EQ(parameter("exclusive_photo_slide_next", "program_id"), "72");
}

TEST_F(ExclusiveTabTest, RowsOpenThePlayerTheProgrammePageAndTheShareSheet) {
    open();
    platform::AnalyticsService::shared().clearCalls();
    // A photo row opens nothing.
    page->openItem(0);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(support::loggedEvents(support::ScreenNames::listed),
              (std::vector<std::string>{"exclusive_content_clicked"}));
    // An episode row opens the player detail page with the row as its asset.
    platform::AnalyticsService::shared().clearCalls();
    // The play event is logged before the click, and the list below checks that order. The player
    // gets the item's id, type and programme from the row, along with the exclusive source for its
    // own analytics.
    page->openItem(1);
    auto* player = dynamic_cast<PlayerDetailViewController*>(navigation->topViewController());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->presenter->state().itemId, 502);
    EXPECT_EQ(player->presenter->state().contentType, "episode");
    EXPECT_EQ(player->presenter->state().programID, 71);
    EXPECT_EQ(player->presenter->state().typeAnalytic, TypeAnalytic::exclusive);
    EXPECT_EQ(support::loggedEvents(support::ScreenNames::listed),
              (std::vector<std::string>{"exclusive_content_play", "exclusive_content_clicked"}));
    // Going back without animation and draining leaves the tab page on top again, so the next step
    // finds its own screen there.
    navigation->popViewController(false);
    drain();

    // The programme icon opens the programme page; its event names the programme.
    platform::AnalyticsService::shared().clearCalls();
    page->didTapProgramImage(*cell(3));
    auto* programme = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
    ASSERT_NE(programme, nullptr);
    EXPECT_EQ(programme->input().programId, 70);
    EXPECT_EQ(programme->input().typeAnalytic, TypeAnalytic::exclusive);
    EXPECT_EQ(parameter("exclusive_profile_program_clicked", "program_id"), "70");
    navigation->popViewController(false);
    drain();

    // Sharing: a row with a link opens the sheet; one without opens nothing; both are logged.
    platform::AnalyticsService::shared().clearCalls();
    // The sheet may hang on the page or on its navigation controller, so both are asked, the page
    // first.
    const auto presented = [&] {
        return page->presentedViewController() ? page->presentedViewController()
                                               : navigation->presentedViewController();
    };
    // Row 7 has no link: the tap is logged but nothing may be presented.
    cell(7)->shareButton.get()->sendActions(platform::touchUpInside);
    EXPECT_EQ(presented(), nullptr);
    cell(3)->shareButton.get()->sendActions(platform::touchUpInside);
    // Lets the loop's time move on before the sheet is looked for.
    loop().advance(1);
    auto* sheet = dynamic_cast<platform::UIActivityViewController*>(presented().get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->activityItems(), (std::vector<std::string>{"https://orvo.example/exclusive/504"}));
    EXPECT_EQ(support::loggedEvents(support::ScreenNames::listed),
              (std::vector<std::string>{"exclusive_share_clicked", "exclusive_share_clicked"}));
    // parameter reads the first matching event, and the first share tap was the one on row 7.
    EXPECT_EQ(parameter("exclusive_share_clicked", "photo_id"), "N/A");
}

class ExclusiveScreenTest : public ExclusiveTabTest {
protected:
    // There is no recording view to count calls on, so the end of loading is read from the network
    // activity indicator, and draining then settles what is left. Calling it again replaces the
    // screen with a new one, so routes have to be set before the call.
    void openScreen() {
        screen = std::make_shared<ExclusiveViewController>();
        show(screen);
        EXPECT_TRUE(loop().runUntil(
            [&] { return !platform::UIApplication::shared().isNetworkActivityIndicatorVisible(); },
            support::kWaitTimeoutSeconds));
        EXPECT_TRUE(drain());
    }
    std::vector<std::string> tabTitles() {
        std::vector<std::string> titles;
        // No menu means that no tabs were built, and the list stays empty; a tab without a title
        // gives an empty string instead, so the two can be told apart.
        if (auto* menu = screen->pagingMenu()) {
            for (const auto& tab : menu->tabs()) {
                titles.push_back(tab->title(platform::normal).value_or(""));
            }
        }
        return titles;
    }
    std::shared_ptr<ExclusiveViewController> screen;
};

TEST_F(ExclusiveScreenTest, CategoriesBecomeTabsWhosePagesAskForTheirType) {
    openScreen();
    EXPECT_EQ(tabTitles(), (std::vector<std::string>{"All", "News & Music", "Drama"}));
    EXPECT_TRUE(screen->outlets().offline.get()->isHidden());
    // Each category has its own page controller, in tab order, and the type in its presenter is
    // the plain category name, not yet encoded for a query.
    std::vector<std::string> types;
    for (const auto& child : screen->viewControllers()) {
        types.push_back(dynamic_cast<ExclusiveTabViewController*>(child.get())->presenter->state().type);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"All", "News & Music", "Drama"}));
    platform::AnalyticsService::shared().clearCalls();
    // The tap logs the click, the scroll and the screen name, in that order, with the category in
    // lower case in the screen name.
    screen->pagingMenu()->tabs()[1]->sendActions(platform::touchUpInside);
    EXPECT_EQ(support::loggedEvents(support::ScreenNames::listed),
              (std::vector<std::string>{"exclusive_tab_clicked", "exclusive_scroll_vertical",
                                        "screen exclusive/news & music"}));
    EXPECT_TRUE(drain());
    // The last request belongs to the tapped tab. Its "&" and spaces are encoded, so the name
    // stays one query value.
    EXPECT_EQ(lastQueryTo("/api/v1/exclusive"), "type=News%20%26%20Music&page=1&length=10");
}

// In a window of its own the page's bar (back button, title) starts below the status bar and the
// tabs below the bar.
TEST_F(ExclusiveScreenTest, InAWindowOfItsOwnThePageStartsBelowTheStatusBar) {
    openScreen();
    screen->view()->layoutIfNeeded();
    const double statusBar = window->safeAreaInsets().top;
    // With an inset of 0 the positions below would hold even if the page ignored the status bar,
    // so the test needs a real one.
    ASSERT_GT(statusBar, 0);
    auto inWindow = [](const char* identifier) {
        auto* view = platform::ViewQuery::find(identifier);
        // Converting to a null view gives window coordinates. A view that is not found gives an
        // empty rectangle, which fails the comparisons rather than crashing.
        return view ? view->convert(view->bounds(), nullptr) : platform::CGRect{};
    };
    EXPECT_EQ(inWindow("#exclusive.back"), (platform::CGRect{8, statusBar + 4, 36, 36}));
    EXPECT_EQ(inWindow("#exclusive.title").minY(), statusBar + 4);
    const auto pager = inWindow("#exclusive.pager");
    // The bar is 44 high: 4 above the 36 high button and 4 below it. With a status bar of 20, the
    // button starts at 24, ends at 60, and the tabs start at 64.
    EXPECT_EQ(pager.minY(), statusBar + 44);
    EXPECT_EQ(pager.maxY(), window->bounds().height());
    EXPECT_EQ(pager.size.width, window->bounds().width());
}

TEST_F(ExclusiveScreenTest, OddCategoryAnswersLeaveOneTabOrNone) {
    // An empty list is a good answer and still gives the "All" tab, whereas the refusal with code
    // 4 builds no tabs.
    demo().addRoute("GET", "/api/v1/exclusive/category",
                    Response::jsonText("{\"data\":[]," + kExclusiveOk + "}"));
    openScreen();
    EXPECT_EQ(tabTitles(), (std::vector<std::string>{"All"}));
    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/exclusive/category",
                    Response::jsonText(
                        R"({"data":[],"status":{"code":4,"message_client":"Closed","message_server":""}})"));
    openScreen();
    EXPECT_TRUE(tabTitles().empty());
    // The refusal's text does not go into the alert label, which stays empty; the offline test
    // below is where that label has words.
    EXPECT_EQ(screen->alertLabel()->text(), "");
}

TEST_F(ExclusiveScreenTest, OfflineTheScreenOffersAPullToRefresh) {
    // Both halves are set up: the flags report no network, and the reset makes the category
    // request itself fail, as the demo service could otherwise still answer.
    platform::NetworkConditions::current().setFlags(0);
    demo().addRoute("GET", "/api/v1/exclusive/category",
                    Response::jsonText("{}").withFault(demo_service::Fault::reset));
    openScreen();
    EXPECT_FALSE(screen->outlets().offline.get()->isHidden());
    ASSERT_NE(screen->alertLabel(), nullptr);
    EXPECT_EQ(screen->alertLabel()->text(), "No internet connection!");
    EXPECT_TRUE(tabTitles().empty());
    // The network and the normal routes have to be back before the pull, because the pull sends
    // the category request again.
    platform::NetworkConditions::current().setFlags(platform::ReachabilityFlags::reachable);
    demo().clearRoutes();
    screen->outlets().offline.get()->refreshControl()->simulatePull();
    // The arrival of the tabs marks the end of the reload; the offline view must be hidden by
    // then.
    EXPECT_TRUE(loop().runUntil([&] { return !tabTitles().empty(); }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(screen->outlets().offline.get()->isHidden());
    EXPECT_TRUE(drain());
}

// The home page as its header cell reaches it.
struct RecordingHome : HomeNewSectionControllerDelegate {
    std::vector<std::shared_ptr<platform::UIViewController>> pushed;
    void showPopUpMessage(const std::string&) override {}
    void showSectionToast(const std::string&) override {}
    void openLineupItem(const LandscapeLargeCollectionCellEntity&) override {}
    void updateList() override {}
    void removeEmptySection(const kits::listdiff::ListDiffable&) override {}
    // Keeps the pushed screen alive so that the test can look at its type. The other methods are
    // empty, as this test follows the header button through pushScreen alone.
    void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool) override {
        pushed.push_back(std::move(screen));
    }
    void openWebLink(const std::string&, std::int64_t, const std::string&) override {}
    void pushNavigationWithType(ContentTapItem) override {}
};

TEST_F(ExclusiveTabTest, TheHomeHeadersExclusiveEntryOpensTheExclusiveScreen) {
    // Declared before the header that points to it, so it is destroyed after the header.
    RecordingHome home;
    HeaderViewCell header;
    header.delegate = &home;
    platform::AnalyticsService::shared().clearCalls();
    header.exclusiveButton.get()->sendActions(platform::touchUpInside);
    ASSERT_EQ(home.pushed.size(), 1u);
    EXPECT_NE(dynamic_cast<ExclusiveViewController*>(home.pushed.front().get()), nullptr);
    EXPECT_EQ(support::loggedEvents(support::ScreenNames::listed),
              (std::vector<std::string>{"exclusive_clicked"}));
}

} // namespace
} // namespace orvo::testing
