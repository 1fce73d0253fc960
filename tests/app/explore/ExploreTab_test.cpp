/*
 * Checks the explore tab: the strip of genres, the grid below it and the way from its search field
 * to the search screen. Choosing a strip entry sets the tab's genre, puts a new grid in place of
 * the old one and logs an event. The new grid then sends a request of its own. The helpers read
 * the shown grid's opening input to know which path to expect, so the same wait serves the
 * recommendations and every genre.
 */
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Classes/UI/Explore/ExploreViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"

#include "ExploreScreenFixture.hpp"

#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIButton.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

class ExploreTabTest : public ExploreScreenFixture {
protected:
    // The explore tab, once its strip and the For You grid have come.
    void openTab() {
        tab = std::make_shared<ExploreViewController>();
        show(tab);
        ASSERT_TRUE(
            loop().runUntil([&] { return tab->categoryStrip() != nullptr; }, support::kWaitTimeoutSeconds));
        waitForGrid();
    }
    // A grid that has not asked yet is not requesting either, so the flag alone could end the wait
    // too early; the log must also hold a request to its path. An older request to the same path
    // satisfies that part, so clear the log before returning to a grid shown earlier.
    void waitForGrid() {
        ASSERT_TRUE(loop().runUntil(
            [&] { return requestsTo(gridPath()) > 0 && !tab->shownGrid()->presenter().state().requesting; },
            support::kWaitTimeoutSeconds));
    }
    // An empty genre name marks the "For You" grid. Otherwise the id goes into the path: genre 2
    // gives /api/v1/search/2/program.
    std::string gridPath() const {
        const auto* grid = tab->shownGrid();
        return grid->opening().input.genreName.empty()
                   ? "/api/v1/recommendation"
                   : "/api/v1/search/" + std::to_string(grid->opening().input.genreId) + "/program";
    }
    // The explore_genre events as "name id".
    std::vector<std::string> genreEvents() {
        std::vector<std::string> shown;
        for (const auto& call : platform::AnalyticsService::shared().calls()) {
            if (call.method == "logEvent" && call.name == "explore_genre") {
                shown.push_back(std::get<std::string>(call.parameters.at("selected_genre_name")) + " " +
                                std::get<std::string>(call.parameters.at("selected_genre_id")));
            }
        }
        return shown;
    }

    std::shared_ptr<ExploreViewController> tab;
};

TEST_F(ExploreTabTest, StripEntriesPutForYouFirstAndBuildPictureAddresses) {
    InterestModel model;
    // Without any genres the strip still has its "For You" entry.
    EXPECT_EQ(ExploreViewController::stripEntries(model).size(), 1u);
    model.data = {ItemModel{12, "Drama", std::string("drama.jpg")}, ItemModel{13, "News", std::nullopt}};
    const struct {
        std::optional<std::string> imagePath;
        std::string drama, news;
    } cases[] = {
        {std::string("https://img.example/"), "https://img.example/300drama.jpg", "https://img.example/300-"},
        {std::nullopt, "-300drama.jpg", "-300-"},
    };
    // The address is the image path, then 300, then the picture's name, with "-" in place of
    // whichever part is missing. With neither a path nor a picture that makes "-300-".
    for (const auto& c : cases) {
        model.meta.imagePath = c.imagePath;
        const auto entries = ExploreViewController::stripEntries(model);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].id, 999);
        EXPECT_EQ(entries[0].title, "For You");
        EXPECT_EQ(entries[0].image, "");
        EXPECT_EQ(entries[1].title, "Drama");
        EXPECT_EQ(entries[1].image, c.drama);
        EXPECT_EQ(entries[2].image, c.news);
    }
}

// The strip shows every genre after "For You", whose grid shows first; a chosen genre's grid
// takes its place, and "For You" again asks for the recommendations again.
TEST_F(ExploreTabTest, ChoosingAGenreReplacesTheGrid) {
    openTab();
    auto* strip = tab->categoryStrip();
    EXPECT_EQ(strip->typeItem, TypeItem::itemCategory);
    // "For You" and the six genres of the demo service.
    EXPECT_EQ(strip->collectionView->numberOfItems(0), 7);
    EXPECT_EQ(tab->genreId, 999);
    EXPECT_EQ(gridPath(), "/api/v1/recommendation");
    EXPECT_EQ(tab->shownGrid()->opening().input.mode, ItemViewMoreType::EXPLORE);
    // Three cards share the width, each giving up 12 points, and are half as tall again as they
    // are wide: a width of 390 gives 118 by 177.
    const double side = tab->screenSize.size.width / 3 - 12;
    EXPECT_DOUBLE_EQ(tab->shownGrid()->opening().itemSize.height, side * 1.5);

    // Item 0 is "For You", so item 2 is the second genre, whose id is 2 in the demo data.
    strip->collectionView->userSelectItem({0, 2});
    EXPECT_EQ(tab->genreId, 2);
    EXPECT_EQ(tab->shownGrid()->opening().input.genreName, strip->dataList[2].title);
    waitForGrid();
    EXPECT_EQ(gridPath(), "/api/v1/search/2/program");
    // The old grid must be gone both as a child controller and as a view, or grids would pile up
    // with each choice.
    EXPECT_EQ(tab->children().size(), 1u);
    EXPECT_EQ(tab->itemView->subviews().size(), 1u);

    // The recommendations asked for on opening are still in the log and would end the next wait at
    // once.
    demo().clearRequests();
    strip->collectionView->userSelectItem({0, 0});
    waitForGrid();
    EXPECT_EQ(requestsTo("/api/v1/recommendation"), 1u);
    // "For You" is logged with id 0 although the tab holds 999 for it, and its first event comes
    // from opening the tab, before any tap.
    EXPECT_EQ(genreEvents(),
              (std::vector<std::string>{"For You 0", *strip->dataList[2].title + " 2", "For You 0"}));
}

TEST_F(ExploreTabTest, TheSearchFieldOpensSearchWithoutEditingHere) {
    openTab();
    auto* field = tab->searchTextField.get();
    field->setText("harbour");
    // Refusing to edit keeps the keyboard away from this screen; the same call pushes the search
    // screen and hands it the field's text.
    EXPECT_FALSE(tab->textFieldShouldBeginEditing(*field));
    auto* search = dynamic_cast<ExploreSearchViewController*>(navigation->topViewController());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->searchKeyword, "harbour");
    EXPECT_EQ(search->genreId, 0);
    // Lets the requests of the opened search screen finish before it is popped.
    drain();

    navigation->popViewController(false);
    platform::UIButton button;
    // The button's action pushes nothing, even with text still in the field.
    tab->onTappedSearch(&button);
    EXPECT_EQ(navigation->topViewController(), tab.get());
}

TEST_F(ExploreTabTest, AFailedGenreListLeavesTheTabEmpty) {
    // The answer is well-formed JSON and is refused by its status code 3 alone. The route must be
    // in place before the tab is shown, since loading the tab asks for the genres.
    demo().addRoute(
        "GET", "/api/v1/genre",
        Response::jsonText(
            R"({"data":[],"meta":{"pagination":{"current_page":1,"total":0}},"status":{"code":3,"message_client":"Genres are resting","message_server":""}})"));
    tab = std::make_shared<ExploreViewController>();
    show(tab);
    ASSERT_TRUE(runUntilRequests(1));
    drain();
    EXPECT_EQ(tab->categoryStrip(), nullptr);
    EXPECT_EQ(tab->shownGrid(), nullptr);
    // The failure's message is not presented over the tab either.
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    demo().clearRoutes();
}

} // namespace
} // namespace orvo::testing
