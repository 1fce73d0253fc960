/*
 * Runs the items grid as a whole, from its controller through its requests to a demo service whose
 * routes and recorded requests the tests control. A test builds an opening, creates the grid with
 * it, and loads it, which sends the mode's first request; then it types, scrolls, sorts or taps.
 * Typing waits on the loop's clock, which the tests advance, while answers are waited for by
 * watching the presenter's state. Results are read from that state, from the queries the service
 * recorded, and from the layout's sizes.
 */
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"

#include "Classes/UI/Explore/Items/ItemsGridCells.hpp"
#include "Classes/UI/Explore/Items/ItemsGridLayout.hpp"
#include "Classes/UI/Explore/Items/ItemsPaging.hpp"
#include "Classes/UI/Explore/Items/ItemsSortMenu.hpp"

#include "ExploreScreenFixture.hpp"

#include "Core/Network/BaseApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "demo_service/RequestPattern.hpp"
#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// A host that writes down the heights the grid reports.
struct RecordingHost : platform::UIViewController, ItemsViewDelegate {
    std::vector<double> heights;
    void updateContentHeight(double height) override { heights.push_back(height); }
};

// A programme search with one query item set.
demo_service::RequestPattern queryPattern(const std::string& name, const std::string& value) {
    // Only requests with this query value match, so a test can replace the answer for one page or
    // one keyword while other searches keep the service's usual answers.
    auto pattern = demo_service::RequestPattern::rest("GET", "/api/v1/search/program");
    pattern.query[name] = value;
    return pattern;
}

// A plain request whose answer the test schedules.
struct LateApi : BaseApi {
    // The path is relative: the request goes out to /api/v1/late, where the test adds its route.
    std::string path() const { return "late"; }
};

class ItemsViewControllerTest : public ExploreScreenFixture {
protected:
    // A grid of `mode` on genre 12 in a page without its own bar, as the explore pages open it.
    static ItemsOpening opening(ItemViewMoreType mode) {
        // The genre name stays empty, and with it EXPLORE asks for the recommendations although a
        // genre id is set. A test that wants the genre's own list has to set the name too.
        ItemsOpening opening;
        opening.input.mode = mode;
        opening.input.genreId = 12;
        opening.typeAnalytic = TypeAnalytic::search;
        opening.navBarIsHidden = true;
        return opening;
    }
    std::shared_ptr<ItemsViewController> open(ItemsOpening opening, std::optional<std::string> keyword = "") {
        // Replaces the fixture's grid, so a test that loops over cases works with the newest one
        // only. The keyword defaults to an empty string, which is different from passing none.
        grid = ItemsViewController::create(std::move(opening), std::move(keyword));
        return grid;
    }
    std::shared_ptr<ItemsViewController> open(ItemViewMoreType mode,
                                              std::optional<std::string> keyword = "") {
        return open(opening(mode), std::move(keyword));
    }
    // Loads the grid and waits for its first answer.
    void load() {
        show(grid);
        // Two waits, because a request that has reached the service says nothing about its answer:
        // only when requesting turns false has the grid dealt with it. Failures are recorded
        // without stopping the test that called this.
        EXPECT_TRUE(runUntilRequests(1));
        EXPECT_TRUE(loop().runUntil([&] { return !grid->presenter().state().requesting; },
                                    support::kWaitTimeoutSeconds));
    }
    void searchAndWait(const std::string& keyword, std::size_t items) {
        grid->searchWithKeyword(keyword);
        // Lets the 0.2 s pass that a new keyword waits before it is searched; without this step no
        // request would start.
        loop().advance(0.2);
        EXPECT_TRUE(loop().runUntil(
            [&] {
                // Both conditions matter. A new keyword empties the list at once, so when 0 items
                // are expected the count fits before the answer has come, and the requesting flag
                // has to hold the wait.
                return grid->presenter().state().items.size() == items &&
                       !grid->presenter().state().requesting;
            },
            support::kWaitTimeoutSeconds));
    }
    // Scrolls to the end and lets the grid ask for its next page.
    void scrollToEnd() {
        auto* view = grid->outlets().grid.get();
        // The content size must include the items that arrived last before the bottom is worked
        // out from it. When the content is shorter than the view, the difference is negative and
        // the offset stays at 0.
        view->layoutIfNeeded();
        const double bottom = std::max(0.0, view->contentSize().height - view->frame().size.height);
        view->setContentOffset({0, bottom});
        // Moving the offset from code is not a drag, so the end of the scroll is reported by hand;
        // this is where the grid looks for a next page.
        grid->layout().scrollViewDidEndDecelerating(*view);
    }

    std::shared_ptr<ItemsViewController> grid;
};

// The first request of each mode, as the grid's view loads.
TEST_F(ItemsViewControllerTest, EachModeAsksForItsFirstList) {
    // A home grid without a lineup asks for genre 12 with an empty category, so its path ends in a
    // slash. This route gives that path a successful answer without any data.
    demo().addRoute("GET", "/api/v1/search/12/",
                    Response::jsonText(R"({"status":{"code":0,"message_client":"","message_server":""}})"));
    const struct {
        const char* name;
        ItemViewMoreType mode;
        std::string genreName;
        std::optional<std::int64_t> programId;
        std::string path;
        std::string query;
    } cases[] = {
        {"For You", ItemViewMoreType::EXPLORE, "", std::nullopt, "/api/v1/recommendation",
         "page=1&length=100"},
        {"a genre", ItemViewMoreType::EXPLORE, "Drama", std::nullopt, "/api/v1/search/12/program",
         "page=1&length=100"},
        {"programmes", ItemViewMoreType::EXPLORE_PROGRAM, "", std::nullopt, "/api/v1/search/12/program",
         "page=1&length=100"},
        {"episodes", ItemViewMoreType::EXPLORE_EPISODE, "", std::nullopt, "/api/v1/search/12/episode",
         "page=1&length=100"},
        {"extras", ItemViewMoreType::EXPLORE_EXTRAS, "", std::nullopt, "/api/v1/search/12/extra",
         "page=1&length=100"},
        {"clips", ItemViewMoreType::EXPLORE_CLIP, "", std::nullopt, "/api/v1/search/12/clip",
         "page=1&length=100"},
        {"a programme's photos", ItemViewMoreType::EXPLORE_PHOTO, "", 7, "/api/v1/program/7/photo",
         "page=1&length=5"},
        {"photos without a programme", ItemViewMoreType::EXPLORE_PHOTO, "", std::nullopt,
         "/api/v1/program/0/photo", "page=1&length=5"},
        {"programme search", ItemViewMoreType::EXPLORE_SEARCH_PROGRAM, "", std::nullopt,
         "/api/v1/search/photo", "page=0&length=0&q="},
        {"home without a lineup", ItemViewMoreType::HOMEPAGE, "", std::nullopt, "/api/v1/search/12/",
         "page=1&length=100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, load() could be satisfied by an earlier case's request. The count by path
        // would be wrong as well: "a genre" and "programmes" ask for the same path with the same
        // query.
        demo().clearRequests();
        auto list = opening(c.mode);
        list.input.genreName = c.genreName;
        list.input.programId = c.programId;
        open(list);
        load();
        ASSERT_GE(demo().requests().size(), 1u);
        // Counted by path: a poster of the list loaded before may still reach the service now.
        EXPECT_EQ(requestsTo(c.path), 1u);
        EXPECT_EQ(lastQueryTo(c.path), c.query);
    }
}

TEST_F(ItemsViewControllerTest, SearchPagesWhileAPageBringsTenItems) {
    open(ItemViewMoreType::EXPLORE_SEARCH_PROGRAM);
    load();
    EXPECT_EQ(grid->headerTitle(), "") << "nothing typed yet: no verdict";
    demo().clearRequests();
    searchAndWait("harbour", 10);
    EXPECT_EQ(lastQueryTo("/api/v1/search/program"), "page=1&length=10&q=harbour");
    // Ten items fill the page of 10 that was asked for, so the grid expects another: the cursor
    // points to page 2 and the footer keeps its 50 points.
    EXPECT_TRUE(grid->presenter().state().morePages);
    EXPECT_EQ(grid->presenter().state().cursor.nextPage(), 2);
    EXPECT_EQ(grid->headerTitle(), "Search Result");
    EXPECT_EQ(grid->layout().referenceSizeForFooter(*grid->outlets().grid.get(), 0)->height, 50);
    EXPECT_EQ(grid->presenter().state().items[0].image,
              "https://images.orvo.example/explore/300/harbour-lights-p.jpg");
    EXPECT_EQ(grid->presenter().state().items[0].label, "NEW");

    scrollToEnd();
    ASSERT_TRUE(loop().runUntil(
        [&] { return grid->presenter().state().items.size() == 14 && !grid->presenter().state().requesting; },
        support::kWaitTimeoutSeconds));
    EXPECT_EQ(lastQueryTo("/api/v1/search/program"), "page=2&length=10&q=harbour");
    // The second page brought 14 - 10 = 4 items, fewer than ten, which makes it the last one and
    // removes the footer.
    EXPECT_FALSE(grid->presenter().state().morePages);
    EXPECT_EQ(grid->layout().referenceSizeForFooter(*grid->outlets().grid.get(), 0)->height, 0);
    // Taken after the last page, so the scroll and the full second of loop time that follow show
    // that the end of the list sends nothing more.
    const auto asked = requestsTo("/api/v1/search/program");
    scrollToEnd();
    loop().advance(1);
    EXPECT_EQ(requestsTo("/api/v1/search/program"), asked);

    searchAndWait("harbour", 14); // the keyword already stored: nothing happens
    EXPECT_EQ(requestsTo("/api/v1/search/program"), asked);
    searchAndWait("nothing here", 0);
    EXPECT_EQ(grid->headerTitle(), "No Result");
}

TEST_F(ItemsViewControllerTest, AFailedPageKeepsTheListAndRetriesOnTheNextScroll) {
    open(ItemViewMoreType::EXPLORE_SEARCH_PROGRAM);
    load();
    searchAndWait("harbour", 10);
    // The HTTP status is 200 and the failure lies in the body, whose status code is 5 where
    // successful answers have 0.
    demo().addRoute(queryPattern("page", "2"), [](const demo_service::RecordedRequest&) {
        return Response::statusBlock(200, 5, "Busy", "");
    });
    const auto asked = requestsTo("/api/v1/search/program");
    scrollToEnd();
    // The list already holds ten items, so the checks below would pass before anything had
    // happened. First page 2 has to reach the service, then its failure has to be handled.
    ASSERT_TRUE(loop().runUntil([&] { return requestsTo("/api/v1/search/program") == asked + 1; },
                                support::kWaitTimeoutSeconds));
    ASSERT_TRUE(
        loop().runUntil([&] { return !grid->presenter().state().requesting; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(grid->presenter().state().items.size(), 10u);
    // The cursor must not move on a failure, or the next scroll would skip the four items of page
    // 2.
    EXPECT_EQ(grid->presenter().state().cursor.nextPage(), 2);
    EXPECT_TRUE(grid->presenter().state().morePages);
    // Brings back the service's usual answer for page 2, so the same request now succeeds and the
    // list grows to 10 + 4 = 14.
    demo().clearRoutes();
    scrollToEnd();
    ASSERT_TRUE(loop().runUntil([&] { return grid->presenter().state().items.size() == 14; },
                                support::kWaitTimeoutSeconds));
}

// Two keywords 0.1 s apart: the first one's search never starts. Two keywords both asked for, with
// the answers arriving in the opposite order: only the last keyword's items stay.
TEST_F(ItemsViewControllerTest, OnlyTheLastKeywordsItemsStay) {
    open(ItemViewMoreType::EXPLORE_SEARCH_PROGRAM);
    load();
    demo().clearRequests();
    grid->searchWithKeyword("alpha");
    // Half of the 0.2 s delay: "alpha" is still waiting when "harbour" replaces it, so the service
    // sees a single search.
    loop().advance(0.1);
    grid->searchWithKeyword("harbour");
    loop().advance(0.2);
    ASSERT_TRUE(loop().runUntil([&] { return grid->presenter().state().items.size() == 10; },
                                support::kWaitTimeoutSeconds));
    ASSERT_EQ(requestsTo("/api/v1/search/program"), 1u);
    EXPECT_EQ(lastQueryTo("/api/v1/search/program"), "page=1&length=10&q=harbour");

    // "slow" answers 4 items, late; "harbour" answers 10 at once.
    demo().addRoute(queryPattern("q", "slow"), [](const demo_service::RecordedRequest&) {
        return Response::jsonText(
                   R"({"data":[{"type":"program","id":1,"program_id":1,"program_title":"S","icon_image":"/i","release_date":1,"season":1,"episode":1,"summary":"s","total_image":0}],"status":{"code":0,"message_client":"","message_server":""}})")
            .withFault(Fault::trickle, 0.3);
    });
    grid->searchWithKeyword("slow");
    loop().advance(0.2);
    // The slow search has to be on its way before the next keyword is typed. Otherwise it would be
    // dropped during the delay, as "alpha" was, and no two answers would cross.
    ASSERT_TRUE(loop().runUntil([&] { return requestsTo("/api/v1/search/program") == 2; },
                                support::kWaitTimeoutSeconds));
    grid->searchWithKeyword("harbour");
    loop().advance(0.2);
    ASSERT_TRUE(loop().runUntil([&] { return grid->presenter().state().items.size() == 10; },
                                support::kWaitTimeoutSeconds));
    // A request answered after the slow one has surely finished: by then its answer has come.
    demo().addRoute("GET", "/api/v1/late",
                    Response::statusBlock(200, 0, "", "").withFault(Fault::trickle, 0.6));
    bool lateDone = false;
    // This request goes past the grid and leaves its state alone. It starts after the slow one and
    // is given 0.6 s against 0.3 s, so it serves as a clock for the late answer.
    auto handle =
        NetworkManager<LateApi>().request(LateApi{}, [&](const kits::http::Result&) { lateDone = true; });
    ASSERT_TRUE(loop().runUntil([&] { return lateDone; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(grid->presenter().state().items.size(), 10u);
    EXPECT_EQ(grid->presenter().state().keyword, "harbour");
    EXPECT_FALSE(grid->presenter().state().requesting);
}

TEST_F(ItemsViewControllerTest, PhotoSearchMeasuresEveryPictureAndSkipsEmptyGalleries) {
    auto photos = opening(ItemViewMoreType::EXPLORE_SEARCH_PHOTO);
    photos.input.typeCell = TypeCell::photo;
    open(photos, std::nullopt);
    load();
    searchAndWait("harbour", 10);
    const auto& first = grid->presenter().state().items.front();
    EXPECT_EQ(first.listImage->size(), 5u);
    EXPECT_GT(first.maxHeight, 0);
    // A position of 0 means that the address starts with the base and the screen's width; photo
    // results use that width instead of the 300 of the other lists.
    EXPECT_EQ(first.image->find("https://images.orvo.example/explore/" +
                                std::to_string(grid->presenter().state().input.widthScreen)),
              0u);
    EXPECT_TRUE(grid->presenter().state().morePages);
    scrollToEnd();
    // Page 2: three hits, one without pictures.
    ASSERT_TRUE(loop().runUntil(
        [&] { return grid->presenter().state().items.size() == 12 && !grid->presenter().state().requesting; },
        support::kWaitTimeoutSeconds));
    EXPECT_FALSE(grid->presenter().state().morePages);
}

TEST_F(ItemsViewControllerTest, ProgrammePhotosReportTheirHeightToTheHost) {
    demo().addRoute(
        "GET", "/api/v1/program/7/photo",
        Response::jsonText(
            R"({"data":[{"id":1,"photos":[{"image":"/photo-1.jpg"},{"image":"/photo-2.jpg"}]},{"id":2}],"meta":{"image_path":"https://images.orvo.example/explore/"},"status":{"code":0,"message_client":"","message_server":""}})"));
    // The second card has no photo: its cell asks for the address ending in "-".
    demo().addRoute("GET", "/explore/400-", Response::text("", 404));
    // The opening gets a plain pointer to the host, so this variable keeps the host alive while
    // the grid reports to it.
    auto host = std::make_shared<RecordingHost>();
    auto photos = opening(ItemViewMoreType::EXPLORE_PHOTO);
    photos.input.programId = 7;
    photos.input.typeCell = TypeCell::photo;
    photos.headerTitleIsHidden = true;
    photos.delegateItems = host.get();
    open(photos);
    load();
    // load() waits for the answer only, and the pictures are measured after it; the first reported
    // height tells that the measures are in.
    ASSERT_TRUE(loop().runUntil([&] { return !host->heights.empty(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(grid->cells().numberOfItems(*grid->outlets().grid.get(), 0), 2);
    // 320 × 180 pictures shown across the 390-point screen; a card with nothing to measure keeps
    // a pager of the standard height.
    EXPECT_EQ(grid->presenter().state().galleries[0].maxHeight, 219.375);
    EXPECT_EQ(grid->presenter().state().galleries[1].maxHeight, 200);
    EXPECT_EQ(host->heights.back(), grid->contentHeight());
    EXPECT_EQ(grid->contentHeight(), grid->paging().measureContentHeight() + 50);
}

TEST_F(ItemsViewControllerTest, TheSortMenuAsksForTheListInItsOrder) {
    const struct {
        const char* name;
        ItemViewMoreType mode;
        std::int64_t genreId;
        int choice;
        std::string path;
        std::string query;
    } cases[] = {
        {"For You by date", ItemViewMoreType::EXPLORE, 0, 1, "/api/v1/recommendation", "order=date"},
        {"a genre by title", ItemViewMoreType::EXPLORE, 12, 0, "/api/v1/search/12/program", "order=title"},
        {"clips by date", ItemViewMoreType::EXPLORE_CLIP, 12, 1, "/api/v1/search/12/clip", "order=date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = opening(c.mode);
        list.input.genreId = c.genreId;
        list.input.genreName = c.genreId == 0 ? "" : "Drama";
        open(list);
        load();
        // The first load asked for the same path, so it has to be forgotten before the sorted
        // request is counted.
        demo().clearRequests();
        grid->sortMenu().chooseSort(c.choice);
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(loop().runUntil([&] { return !grid->presenter().state().requesting; },
                                    support::kWaitTimeoutSeconds));
        // Counted by path: a poster of the list loaded before may still reach the service now.
        EXPECT_EQ(requestsTo(c.path), 1u);
        // The whole query is compared: a sorted request carries the order alone, without page or
        // length.
        EXPECT_EQ(lastQueryTo(c.path), c.query);
        EXPECT_EQ(grid->outlets().sort.get()->text(), ItemsSortMenu::sortTitles[c.choice]);
    }
}

} // namespace
} // namespace orvo::testing

namespace orvo::testing {
namespace {

// A home lineup's show-more page pages by 21 and keeps going while a page maps to ten items or
// more.
TEST_F(ItemsViewControllerTest, AHomeLineupPagesItsContents) {
    std::string items;
    for (int i = 0; i < 10; ++i) {
        items += std::string(i ? "," : "") + R"({"content_id":)" + std::to_string(i + 1) +
                 R"(,"content_title":"Item","portrait_image":"/p.jpg"})";
    }
    // The route answers every page with the same ten items. The second page thus brings ids the
    // list already has, and they are still appended, which gives 20.
    demo().addRoute(
        "GET", "/api/v1/homepage/44/contents",
        Response::jsonText(
            R"({"data":[)" + items +
            R"(],"meta":{"image_path":"https://i.example/"},"status":{"code":0,"message_client":"","message_server":""}})"));
    auto lineup = opening(ItemViewMoreType::HOMEPAGE);
    lineup.input.idHomepage = 44;
    lineup.titleString = "Drama picks";
    open(lineup);
    load();
    EXPECT_EQ(lastQueryTo("/api/v1/homepage/44/contents"), "page=1&length=21&platform=ios");
    ASSERT_EQ(grid->presenter().state().items.size(), 10u);
    EXPECT_EQ(grid->presenter().state().items[0].image, "https://i.example/300/p.jpg");
    // Ten items are enough to go on, although the page was asked for with a length of 21.
    EXPECT_TRUE(grid->presenter().state().morePages);
    EXPECT_EQ(grid->layout().referenceSizeForHeader(*grid->outlets().grid.get(), 0)->height, 0);
    scrollToEnd();
    ASSERT_TRUE(loop().runUntil(
        [&] { return grid->presenter().state().items.size() == 20 && !grid->presenter().state().requesting; },
        support::kWaitTimeoutSeconds));
    EXPECT_EQ(lastQueryTo("/api/v1/homepage/44/contents"), "page=2&length=21&platform=ios");
}

// A tapped programme opens its page on the grid's host and is reported as a search programme tap.
TEST_F(ItemsViewControllerTest, ATappedProgrammeOpensItsPage) {
    // The grid sits on its opener's page, which the programme's page is pushed over.
    auto host = std::make_shared<platform::UIViewController>();
    auto list = opening(ItemViewMoreType::EXPLORE);
    list.delegate = host.get();
    open(list);
    show(host);
    // The grid is placed inside a host that is already on screen, so load() cannot be used here,
    // as it would show the grid by itself. The order is the usual one for a child controller: add
    // the child, add its view, then tell it that it has moved.
    host->addChild(grid);
    host->view()->addSubview(grid->view());
    grid->didMove(host.get());
    EXPECT_TRUE(runUntilRequests(1));
    ASSERT_TRUE(
        loop().runUntil([&] { return !grid->presenter().state().requesting; }, support::kWaitTimeoutSeconds));
    ASSERT_FALSE(grid->presenter().state().items.empty());
    // Forgets what opening the screens reported, so that a match below can only come from the tap.
    platform::AnalyticsService::shared().clearCalls();
    grid->layout().didSelectItem(*grid->outlets().grid.get(), {0, 0});
    // Commits the pending changes before the navigation stack is read; it then holds the host and
    // the programme's page.
    platform::CATransaction::flush();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    bool reported = false;
    for (const auto& call : platform::AnalyticsService::shared().calls()) {
        reported = reported || call.name == "search_program_clicked";
    }
    EXPECT_TRUE(reported);
}

} // namespace
} // namespace orvo::testing
