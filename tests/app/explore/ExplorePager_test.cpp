#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/UI/Explore/ExploreContent/ExploreContentViewController.hpp"
#include "Classes/UI/Explore/ExplorePagerViewController.hpp"

#include "ExploreScreenFixture.hpp"

#include "demo_service/Response.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/ViewQuery.hpp"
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
    // The pager on `genre`, once its genres and its first page have come.
    void openPager(std::optional<std::int64_t> genre) {
        pager = ExplorePagerViewController::instantiate(genre, TypeAnalytic::search);
        show(pager);
        ASSERT_TRUE(
            loop().runUntil([&] { return pager->pagingMenu() != nullptr; }, support::kWaitTimeoutSeconds));
        ASSERT_TRUE(
            loop().runUntil([&] { return page() && !page()->isRequesting; }, support::kWaitTimeoutSeconds));
    }
    ExploreContentViewController* page() {
        auto* menu = pager->pagingMenu();
        return menu ? dynamic_cast<ExploreContentViewController*>(menu->pages()[menu->currentIndex()].get())
                    : nullptr;
    }
    void scrollToEnd() {
        auto* grid = page()->collectionView.get();
        grid->layoutIfNeeded();
        grid->setContentOffset({0, std::max(0.0, grid->contentSize().height - grid->frame().size.height)});
        page()->scrollViewDidEndDecelerating(*grid);
    }

    std::shared_ptr<ExplorePagerViewController> pager;
};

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
        demo().clearRequests();
        openPager(c.genre);
        ASSERT_EQ(pager->exploreItems.size(), 7u);
        EXPECT_EQ(pager->exploreItems[0].title, "For You");
        EXPECT_EQ(pager->exploreItems[0].genreId, 999);
        EXPECT_EQ(pager->exploreItems[1].imageUrl, "300"); // the fixture gives empty paths
        EXPECT_EQ(pager->pagingMenu()->currentIndex(), c.index);
        EXPECT_EQ(requestsTo(c.path), 1u);
    }
}

// The genre cards scroll sideways: the chosen genre's card is shown whole, whether a link chose
// it or a tap on a card cut at the edge.
TEST_F(ExplorePagerTest, TheChosenGenresCardIsScrolledIntoView) {
    openPager(std::nullopt);
    const std::int64_t lastGenre = pager->exploreItems.back().genreId;
    const int last = static_cast<int>(pager->exploreItems.size()) - 1;
    auto* cards = dynamic_cast<platform::UICollectionView*>(platform::ViewQuery::find("#explore.genreCards"));
    ASSERT_NE(cards, nullptr);
    auto wholeInView = [&](int item) {
        cards->layoutIfNeeded();
        auto attributes = cards->layoutAttributesForItem({0, item});
        if (!attributes) {
            return false;
        }
        const auto frame = attributes->frame();
        const auto shown = cards->bounds();
        return frame.minX() >= shown.minX() && frame.maxX() <= shown.maxX();
    };
    ASSERT_FALSE(wholeInView(last)) << "the fixture's last card starts out of view";
    cards->userSelectItem({0, last});
    EXPECT_EQ(pager->pagingMenu()->currentIndex(), static_cast<std::size_t>(last));
    EXPECT_TRUE(wholeInView(last));

    openPager(lastGenre);
    cards = dynamic_cast<platform::UICollectionView*>(platform::ViewQuery::find("#explore.genreCards"));
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(pager->pagingMenu()->currentIndex(), static_cast<std::size_t>(last));
    EXPECT_TRUE(wholeInView(last));
}

TEST_F(ExplorePagerTest, AGenrePagePagesByTwentyOne) {
    openPager(2);
    EXPECT_EQ(lastQueryTo("/api/v1/search/2/program"), "page=1&length=21");
    EXPECT_EQ(page()->dataArray.size(), 21u);
    EXPECT_TRUE(page()->isMoreDataAvailable);
    EXPECT_EQ(page()->referenceSizeForFooter(*page()->collectionView.get(), 0)->height, 50);
    const double width = (page()->screenSize.size.width - 36) / 3;
    EXPECT_DOUBLE_EQ(page()->sizeForItem(*page()->collectionView.get(), {0, 0})->width, width);
    scrollToEnd();
    ASSERT_TRUE(loop().runUntil([&] { return page()->dataArray.size() == 26 && !page()->isRequesting; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(lastQueryTo("/api/v1/search/2/program"), "page=2&length=21");
    EXPECT_FALSE(page()->isMoreDataAvailable);
    EXPECT_EQ(page()->referenceSizeForFooter(*page()->collectionView.get(), 0)->height, 0);
}

TEST_F(ExplorePagerTest, AFailureShowsItsTextUntilAPageArrives) {
    demo().addRoute("GET", "/api/v1/search/2/program",
                    Response::statusBlock(200, 5, "Server in problem", ""));
    openPager(2);
    EXPECT_TRUE(page()->dataArray.empty());
    EXPECT_EQ(page()->numberOfItems(*page()->collectionView.get(), 0), 1);
    EXPECT_EQ(page()->emptyTexts().first, "Ooops, something went wrong");
    EXPECT_EQ(page()->emptyTexts().second, "Server in problem");
    page()->errorMessage = "   ";
    EXPECT_EQ(page()->emptyTexts().first, "Ups! We can’t find that.");
    page()->errorMessage = "Server in problem";

    demo().clearRoutes();
    page()->refreshControl->simulatePull();
    ASSERT_TRUE(
        loop().runUntil([&] { return page()->dataArray.size() == 21; }, support::kWaitTimeoutSeconds));
    EXPECT_FALSE(page()->errorMessage.has_value());
}

TEST_F(ExplorePagerTest, AFailedGenreListOffersToTryAgain) {
    demo().addRoute(
        "GET", "/api/v1/genre",
        Response::jsonText(
            R"({"data":[],"meta":{"pagination":{"current_page":1,"total":0}},"status":{"code":3,"message_client":"Genres are resting","message_server":""}})"));
    pager = ExplorePagerViewController::instantiate(std::nullopt, TypeAnalytic::search);
    show(pager);
    ASSERT_TRUE(runUntilRequests(1));
    auto* error = pager->emptyLoadingView->errorView.get();
    ASSERT_TRUE(loop().runUntil([&] { return error->alpha() > 0; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(error->titleLabel.get()->text(), "Ups! We can’t find that.");
    EXPECT_EQ(error->descriptionLabel.get()->text(), "Genres are resting");
    demo().clearRoutes();
    pager->didClickTryAgain();
    ASSERT_TRUE(
        loop().runUntil([&] { return pager->pagingMenu() != nullptr; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(pager->exploreItems.size(), 7u);
    ASSERT_TRUE(
        loop().runUntil([&] { return page() && !page()->isRequesting; }, support::kWaitTimeoutSeconds));
}

} // namespace
} // namespace orvo::testing
