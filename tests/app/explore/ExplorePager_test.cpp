/*
 * Opens the explore pager over a demo service and checks the menu of genre cards, the pages below
 * it, the requests they send and the analytics events they log. All tests but the one with a
 * failed genre list go in through openPager, which runs the loop until the genres are there and
 * the selected page has stopped requesting. Taps, drags and offsets are then simulated, and the
 * checks read cells, presenter state and recorded requests. The helpers work on the pager member,
 * so it has to be set before paging(), page() or card() is used.
 */
#include "Classes/UI/Explore/ExploreContent/ExploreContentViewController.hpp"
#include "Classes/UI/Explore/ExploreHeaderPagingCell.hpp"
#include "Classes/UI/Explore/ExplorePagerViewController.hpp"

#include "ExploreScreenFixture.hpp"

#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/AnalyticsEvents.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace orvo::testing {
namespace {

using demo_service::Response;

class ExplorePagerTest : public ExploreScreenFixture {
protected:
    void SetUp() override {
        ExploreScreenFixture::SetUp();
        platform::AnalyticsService::shared().configure();
    }

    // The pager on `genre`, once its genres and its first page have come.
    void openPager(std::optional<std::int64_t> genre) {
        // Makes a new pager on each call. The helper returns void because gtest's ASSERT macros
        // leave a function with a plain return.
        pager = ExplorePagerViewController::instantiate(genre, TypeAnalytic::search);
        show(pager);
        ASSERT_TRUE(loop().runUntil([&] { return !paging().items().empty(); }, support::kWaitTimeoutSeconds));
        // The null check covers the time before the selected page is made. A failed request stops
        // requesting too, so this wait also ends on a failure, and
        // AFailureShowsItsTextUntilAPageArrives depends on that.
        ASSERT_TRUE(loop().runUntil([&] { return page() && !page()->presenter().state().requesting(); },
                                    support::kWaitTimeoutSeconds));
    }
    CustomPagingViewController& paging() { return *pager->pagingViewController; }
    // The page shown.
    ExploreContentViewController* page() {
        return dynamic_cast<ExploreContentViewController*>(paging().page(paging().selectedIndex()));
    }
    // The menu card of `index`, when it is in the menu's view.
    ExploreHeaderPagingCell* card(std::size_t index) {
        // The layout pass comes first so that a selection or scroll made just before shows in the
        // cells. A card out of view has no cell and gives null.
        paging().collectionView()->layoutIfNeeded();
        return dynamic_cast<ExploreHeaderPagingCell*>(
            paging().collectionView()->cellForItem({0, static_cast<int>(index)}));
    }
    // A finger drags the pages by `distance` points sideways (positive: towards later pages) and
    // lets go at `velocity`.
    void dragPages(double distance, double velocity) {
        paging().pageView().simulateDrag({distance, 0}, {velocity, 0});
        platform::CATransaction::flush();
    }
    // The genre ids of the "explore_category_clicked" events logged so far.
    std::vector<std::string> categoryClicks() {
        std::vector<std::string> genres;
        for (const auto& call : platform::AnalyticsService::shared().calls()) {
            if (call.method == "logEvent" && call.name == "explore_category_clicked") {
                const auto genre = call.parameters.find("genre_id");
                const auto* text =
                    genre != call.parameters.end() ? std::get_if<std::string>(&genre->second) : nullptr;
                // An event without a text genre_id still counts: it is listed as "?", which can't
                // equal an expected id.
                genres.push_back(text ? *text : "?");
            }
        }
        return genres;
    }
    // Jumps to the bottom and reports the end of the scroll by hand. With content 1000 high in a
    // grid of 600 the offset is 400; content shorter than the grid would give a negative one, so
    // it is held at 0.
    void scrollToEnd() {
        auto* grid = page()->outlets().grid.get();
        grid->layoutIfNeeded();
        grid->setContentOffset({0, std::max(0.0, grid->contentSize().height - grid->frame().size.height)});
        page()->scrollViewDidEndDecelerating(*grid);
    }

    // Replaced by each openPager, so views and pages taken from an earlier pager must be looked up
    // again.
    std::shared_ptr<ExplorePagerViewController> pager;
};

// For You holds index 0, so the genre with id 2 sits at index 2, while 77, an id the list lacks,
// falls back to index 0 and the recommendation request.
TEST_F(ExplorePagerTest, ForYouComesFirstAndTheLinkedGenreIsSelected) {
    const struct {
        const char* name;
        std::optional<std::int64_t> genre;
        std::size_t index;
        std::string path;
    } cases[] = {
        {"no genre", std::nullopt, 0, "/api/v1/recommendation"},
        {"Comedy", 2, 2, "/api/v1/search/2/program"},
        {"an unknown genre", 77, 0, "/api/v1/recommendation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first and third cases use the same path. Without this reset the third would count
        // two requests where one is expected.
        demo().clearRequests();
        openPager(c.genre);
        ASSERT_EQ(pager->exploreItems.size(), 7u);
        EXPECT_EQ(pager->exploreItems[0].title, "For You");
        EXPECT_EQ(pager->exploreItems[0].genreId, 999);
        EXPECT_EQ(pager->exploreItems[1].imageUrl, "300"); // the fixture gives empty paths
        EXPECT_EQ(paging().selectedIndex(), c.index);
        EXPECT_EQ(requestsTo(c.path), 1u);
        // The menu draws the same cards; only the selected genre's page is made.
        ASSERT_EQ(paging().items().size(), pager->exploreItems.size());
        // Pages are made on demand, so page(i) is still null for the six items not selected.
        for (std::size_t i = 0; i < paging().items().size(); ++i) {
            EXPECT_EQ(paging().items()[i].genreId, pager->exploreItems[i].genreId);
            EXPECT_EQ(paging().page(i) != nullptr, i == c.index) << "page " << i;
        }
        EXPECT_EQ(page()->presenter().state().input.genreId, pager->exploreItems[c.index].genreId);
        EXPECT_EQ(page()->presenter().state().input.genreName, pager->exploreItems[c.index].title);
        ASSERT_NE(card(c.index), nullptr);
        EXPECT_EQ(card(c.index)->titleLabel.get()->text(), *pager->exploreItems[c.index].title);
        EXPECT_EQ(card(c.index)->underlineView.get()->alpha(), 1);
        EXPECT_EQ(card(c.index)->backgroundImageView.get()->transform(),
                  platform::CGAffineTransform::makeScale(2, 2));
        EXPECT_TRUE(categoryClicks().empty()) << "opening on a genre is no move to it";
    }
}

// The menu over the pages: the genre cards at the top of the pager below the search row, as high
// as a card and its insets, the pages from there down to the safe area's bottom.
TEST_F(ExplorePagerTest, TheMenuLiesOverThePages) {
    openPager(std::nullopt);
    auto* view = dynamic_cast<CustomPagingView*>(paging().view().get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(paging().parent(), pager.get());
    EXPECT_EQ(view->alpha(), 1);
    pager->view()->layoutIfNeeded();
    // Converting to a null view gives window coordinates, so frames from different parents can be
    // compared directly.
    const auto menu = paging().collectionView()->convert(paging().collectionView()->bounds(), nullptr);
    const auto pages = paging().pageView().convert(paging().pageView().bounds(), nullptr);
    const auto search = pager->searchView.get()->convert(pager->searchView.get()->bounds(), nullptr);
    EXPECT_GE(menu.minY(), search.maxY());
    // A card's height of 60 plus 15 above and 15 below; the first card's frame, checked further
    // down, starts at y 15.
    EXPECT_EQ(menu.size.height, 90);
    EXPECT_EQ(menu.size.width, 390);
    EXPECT_EQ(pages.minY(), menu.maxY());
    EXPECT_EQ(pages.maxY(), window->bounds().height() - window->safeAreaInsets().bottom);
    const auto grid = page()->view()->convert(page()->view()->bounds(), nullptr);
    EXPECT_EQ(grid, pages) << "the page fills the page view";
    const auto first = paging().collectionView()->layoutAttributesForItem({0, 0})->frame();
    const auto second = paging().collectionView()->layoutAttributesForItem({0, 1})->frame();
    EXPECT_EQ(first, (platform::CGRect{18, 15, 120, 60}));
    EXPECT_EQ(second.minX() - first.maxX(), 8);
}

// The genre cards scroll sideways: the chosen genre's card is shown whole, whether a link chose
// it or a tap on a card cut at the edge.
TEST_F(ExplorePagerTest, TheChosenGenresCardIsScrolledIntoView) {
    openPager(std::nullopt);
    const std::int64_t lastGenre = pager->exploreItems.back().genreId;
    const int last = static_cast<int>(pager->exploreItems.size()) - 1;
    auto* cards = dynamic_cast<platform::UICollectionView*>(platform::ViewQuery::find("#explore.genreCards"));
    ASSERT_NE(cards, nullptr);
    // Captures cards by reference, so it measures the second pager's menu once cards points there.
    // It asks for layout attributes because a card out of view has no cell.
    auto wholeInView = [&](int item) {
        cards->layoutIfNeeded();
        auto attributes = cards->layoutAttributesForItem({0, item});
        if (!attributes) {
            return false;
        }
        const auto frame = attributes->frame();
        // A scroll view's bounds start at its content offset, so they compare directly with a
        // frame in the content. With cards 120 wide and gaps of 8, the seventh spans 786 to 906,
        // outside the 0 to 390 shown before scrolling.
        const auto shown = cards->bounds();
        return frame.minX() >= shown.minX() && frame.maxX() <= shown.maxX();
    };
    ASSERT_FALSE(wholeInView(last)) << "the fixture's last card starts out of view";
    cards->userSelectItem({0, last});
    EXPECT_EQ(paging().selectedIndex(), static_cast<std::size_t>(last));
    EXPECT_TRUE(wholeInView(last));
    // The tap shows the card's page and counts as a move to it; a tap on the card shown does not.
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->presenter().state().input.genreId, lastGenre);
    EXPECT_FALSE(page()->view()->isHidden());
    EXPECT_TRUE(paging().page(0)->view()->isHidden());
    EXPECT_EQ(card(static_cast<std::size_t>(last))->underlineView.get()->alpha(), 1);
    cards->userSelectItem({0, last});
    // One check after both taps covers the two: an unlogged first tap would leave the list empty,
    // a logged second tap would give two entries.
    EXPECT_EQ(categoryClicks(), std::vector<std::string>{std::to_string(lastGenre)});

    openPager(lastGenre);
    cards = dynamic_cast<platform::UICollectionView*>(platform::ViewQuery::find("#explore.genreCards"));
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(paging().selectedIndex(), static_cast<std::size_t>(last));
    EXPECT_TRUE(wholeInView(last));
}

// A swipe of the pages moves the menu's selection to the page it comes to rest on; a swipe that
// springs back, or one past the last page, leaves it.
TEST_F(ExplorePagerTest, SwipingThePagesMovesTheMenusSelection) {
    openPager(2);
    const double width = paging().pageView().bounds().width();
    // The swipes build on one another, each starting where the last came to rest: from page 2 to
    // 3, still 3, then 2 and 1. The index is the one expected afterwards.
    const struct {
        const char* name;
        double distance, velocity;
        std::size_t index;
    } swipes[] = {
        {"a swipe to the next page", width / 2, 1.5, 3},
        {"a short drag let go without speed", 40, 0, 3},
        {"a swipe back", -width / 2, -1.5, 2},
        {"a swipe back again", -width / 2, -1.5, 1},
    };
    std::vector<std::string> moves;
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.name);
        // Has to be read before the drag, since afterwards the selection already equals the
        // expected index.
        const bool moved = swipe.index != paging().selectedIndex();
        dragPages(swipe.distance, swipe.velocity);
        EXPECT_EQ(paging().selectedIndex(), swipe.index);
        EXPECT_DOUBLE_EQ(paging().pageView().contentOffset().x, width * static_cast<double>(swipe.index));
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->presenter().state().input.genreId, pager->exploreItems[swipe.index].genreId);
        EXPECT_FALSE(page()->view()->isHidden());
        ASSERT_NE(card(swipe.index), nullptr);
        EXPECT_EQ(card(swipe.index)->underlineView.get()->alpha(), 1);
        EXPECT_EQ(card(swipe.index)->backgroundImageView.get()->transform(),
                  platform::CGAffineTransform::makeScale(2, 2));
        if (moved) {
            moves.push_back(std::to_string(pager->exploreItems[swipe.index].genreId));
        }
        // The log isn't cleared between swipes, so the whole history is compared each time; at the
        // end it holds three ids, those of pages 3, 2 and 1.
        EXPECT_EQ(categoryClicks(), moves)
            << "one event per completed move, none for a drag that sprang back";
    }
    for (std::size_t i = 0; i < paging().items().size(); ++i) {
        if (auto* made = paging().page(i); made && i != paging().selectedIndex()) {
            EXPECT_TRUE(made->view()->isHidden()) << "page " << i << " rests out of view";
        }
    }

    paging().select(paging().items().size() - 1, false);
    dragPages(width / 2, 1.5);
    EXPECT_EQ(paging().selectedIndex(), paging().items().size() - 1) << "no page after the last";
}

// Half way through a swipe the two cards share the zoom of the chosen card's picture.
TEST_F(ExplorePagerTest, TheCardsPicturesFollowThePagesPosition) {
    openPager(2);
    const double width = paging().pageView().bounds().width();
    // The drag is begun by hand and left unfinished, because dragPages lets go and the pages would
    // come to rest before the checks.
    paging().scrollViewWillBeginDragging(paging().pageView());
    // An offset of 2.5 widths is half a page from both page 2 and page 3. A picture's scale falls
    // from 2 on its page to 1 a full page away, so both cards get 1.5, while card 1, one and a
    // half pages off, keeps its plain size.
    paging().pageView().setContentOffset({width * 2.5, 0});
    paging().collectionView()->layoutIfNeeded();
    EXPECT_EQ(card(2)->backgroundImageView.get()->transform(),
              platform::CGAffineTransform::makeScale(1.5, 1.5));
    EXPECT_EQ(card(3)->backgroundImageView.get()->transform(),
              platform::CGAffineTransform::makeScale(1.5, 1.5));
    EXPECT_EQ(card(1)->backgroundImageView.get()->transform(), platform::CGAffineTransform::identity());
    EXPECT_FALSE(paging().page(3)->view()->isHidden()) << "the next page shows as it is dragged in";
}

// The fixture's genre has 26 programmes: the first page brings 21 and the second the last 5, after
// which morePages is false.
TEST_F(ExplorePagerTest, AGenrePagePagesByTwentyOne) {
    openPager(2);
    EXPECT_EQ(lastQueryTo("/api/v1/search/2/program"), "page=1&length=21");
    EXPECT_EQ(page()->presenter().state().items.size(), 21u);
    EXPECT_TRUE(page()->presenter().state().morePages);
    EXPECT_EQ(page()->referenceSizeForFooter(*page()->outlets().grid.get(), 0)->height, 50);
    // Three cards share a row: on a screen 390 wide each gets (390 - 36) / 3 = 118, and 21 cards
    // fill seven rows.
    const double width = (page()->screenSize().size.width - 36) / 3;
    EXPECT_DOUBLE_EQ(page()->sizeForItem(*page()->outlets().grid.get(), {0, 0})->width, width);
    scrollToEnd();
    ASSERT_TRUE(loop().runUntil(
        [&] {
            return page()->presenter().state().items.size() == 26 &&
                   !page()->presenter().state().requesting();
        },
        support::kWaitTimeoutSeconds));
    EXPECT_EQ(lastQueryTo("/api/v1/search/2/program"), "page=2&length=21");
    EXPECT_FALSE(page()->presenter().state().morePages);
    EXPECT_EQ(page()->referenceSizeForFooter(*page()->outlets().grid.get(), 0)->height, 0);
}

TEST_F(ExplorePagerTest, AFailureShowsItsTextUntilAPageArrives) {
    // Scripted before the pager opens, because openPager already sends the first page's request.
    // The HTTP status is 200; the failure is the code 5 in the body.
    demo().addRoute("GET", "/api/v1/search/2/program",
                    Response::statusBlock(200, 5, "Server in problem", ""));
    openPager(2);
    EXPECT_TRUE(page()->presenter().state().items.empty());
    EXPECT_EQ(page()->numberOfItems(*page()->outlets().grid.get(), 0), 1);
    EXPECT_EQ(page()->presenter().state().emptyTexts().first, "Ooops, something went wrong");
    EXPECT_EQ(page()->presenter().state().emptyTexts().second, "Server in problem");

    // With the scripted route gone the fixture's own answer returns, and the pull asks for the
    // page again.
    demo().clearRoutes();
    page()->outlets().refreshControl->simulatePull();
    ASSERT_TRUE(loop().runUntil([&] { return page()->presenter().state().items.size() == 21; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(page()->presenter().state().lastPage.failure(), nullptr);
}

TEST_F(ExplorePagerTest, AFailedGenreListOffersToTryAgain) {
    demo().addRoute(
        "GET", "/api/v1/genre",
        Response::jsonText(
            R"({"data":[],"meta":{"pagination":{"current_page":1,"total":0}},"status":{"code":3,"message_client":"Genres are resting","message_server":""}})"));
    // openPager isn't used here: it waits for genres, which this answer doesn't deliver.
    pager = ExplorePagerViewController::instantiate(std::nullopt, TypeAnalytic::search);
    show(pager);
    ASSERT_TRUE(runUntilRequests(1));
    auto* error = pager->emptyLoadingView->errorView.get();
    ASSERT_TRUE(loop().runUntil([&] { return error->alpha() > 0; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(error->titleLabel.get()->text(), "Ups! We can’t find that.");
    EXPECT_EQ(error->descriptionLabel.get()->text(), "Genres are resting");
    demo().clearRoutes();
    pager->didClickTryAgain();
    // Checked before the loop runs again, while the new genre request is still unanswered and the
    // pages have to stay hidden.
    EXPECT_EQ(pager->pagingViewController->view()->alpha(), 0);
    ASSERT_TRUE(loop().runUntil([&] { return !paging().items().empty(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(pager->exploreItems.size(), 7u);
    EXPECT_EQ(pager->pagingViewController->view()->alpha(), 1);
    ASSERT_TRUE(loop().runUntil([&] { return page() && !page()->presenter().state().requesting(); },
                                support::kWaitTimeoutSeconds));
}

} // namespace
} // namespace orvo::testing
