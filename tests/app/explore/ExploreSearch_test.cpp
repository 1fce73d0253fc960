/*
 * Drives the search screen by typing, tapping tabs and selecting cards, then checks the requests
 * that reach the demo service and the analytics events. Typed text waits on the virtual clock
 * before it becomes a search, and the shown page then adds a short wait of its own, so the tests
 * advance the clock in two steps. The request log and the analytics calls are shared by all steps
 * of a test. They are cleared wherever earlier traffic would blur what is checked next.
 */
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "support/AnalyticsEvents.hpp"
#include "support/Drain.hpp"
#include "support/WaitTimeout.hpp"

#include "ExploreScreenFixture.hpp"

#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

class ExploreSearchTest : public ExploreScreenFixture {
protected:
    void SetUp() override {
        ExploreScreenFixture::SetUp();
        search = std::make_shared<ExploreSearchViewController>();
        search->genreId = 0;
        show(search);
        // The "Program" page asks for the photo search of its empty keyword as it loads, and the
        // bookmarks are fetched beside it, in either order: every answer is in before the test.
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(support::drain());
        ASSERT_FALSE(grid(0)->presenter().state().requesting);
        demo().clearRequests();
        platform::AnalyticsService::shared().clearCalls();
    }

    // Gives null for a page of another class. Pages 0 and 4 are item grids, while tabs 1 to 3 hold
    // RectangleMediumViewController pages.
    ItemsViewController* grid(std::size_t index) {
        return dynamic_cast<ItemsViewController*>(search->viewControllers()[index].get());
    }
    // Inserts at the end of what is already there, as a keyboard does: "abc" and then "d" leaves
    // "abcd".
    void type(const std::string& text) { search->searchTextField.get()->insertText(text); }

    std::shared_ptr<ExploreSearchViewController> search;
};

// Three characters start nothing, even after two seconds. The fourth starts a wait that would end
// at 2.0, but the "e" typed at 1.9 moves the end to 3.9. At 3.8 the grid must therefore still lack
// the new keyword, and the last 0.1 lets the search go.
TEST_F(ExploreSearchTest, SearchesTwoSecondsAfterTheLastChangeOfFourCharactersOrMore) {
    type("abc");
    loop().advance(2.0);
    EXPECT_EQ(demo().requestCount(), 0u);
    EXPECT_TRUE(support::loggedEvents(support::ScreenNames::listed).empty());

    type("d"); // "abcd"
    loop().advance(1.9);
    type("e"); // "abcde": the waiting search starts again
    loop().advance(1.9);
    EXPECT_FALSE(grid(0)->presenter().state().keyword.has_value() &&
                 *grid(0)->presenter().state().keyword == "abcde");
    loop().advance(0.1);
    loop().advance(0.2); // the grid's own short wait
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_EQ(lastQueryTo("/api/v1/search/program"), "page=1&length=10&q=abcde");
    EXPECT_EQ(
        support::loggedEvents(support::ScreenNames::listed),
        (std::vector<std::string>{"search_scroll_vertical", "explore_content_by_keyword", "search_keyword"}));
    ASSERT_TRUE(loop().runUntil([&] { return !grid(0)->presenter().state().requesting; },
                                support::kWaitTimeoutSeconds));
}

// Only 0.2 seconds pass after the tap, so the tab change itself starts the search and does not sit
// out the two seconds that follow typing.
TEST_F(ExploreSearchTest, ATabChangeSearchesTheNewPageAndIsReported) {
    type("harbour");
    auto* photoTab = dynamic_cast<platform::UIButton*>(platform::ViewQuery::find("#pagingMenu.tab.4"));
    ASSERT_NE(photoTab, nullptr);
    photoTab->sendActions(platform::touchUpInside);
    loop().advance(0.2);
    // The page's own first request as it loads (page 0), then the keyword's first page.
    ASSERT_TRUE(
        loop().runUntil([&] { return askedWith("/api/v1/search/photo", "page=1&length=10&q=harbour"); },
                        support::kWaitTimeoutSeconds));
    EXPECT_EQ(search->currentPageIndex, 4u);
    const auto names = support::loggedEvents(support::ScreenNames::listed);
    EXPECT_EQ(names,
              (std::vector<std::string>{"search_scroll_vertical", "explore_content_by_keyword",
                                        "search_keyword", "search_tab_clicked", "screen search/photo"}));
    // Ten items are one full page, matching the length=10 of the request.
    ASSERT_TRUE(loop().runUntil([&] { return grid(4)->presenter().state().items.size() == 10; },
                                support::kWaitTimeoutSeconds));
}

TEST_F(ExploreSearchTest, ClearingAndLeavingAreReported) {
    // The clock is not advanced after this, so the search that the four characters would start
    // cannot add its own events.
    type("abcd");
    EXPECT_TRUE(search->textFieldShouldClear(*search->searchTextField.get()));
    EXPECT_EQ(support::loggedEvents(support::ScreenNames::listed),
              (std::vector<std::string>{"search_clear_keyword_clicked"}));
    platform::AnalyticsService::shared().clearCalls();
    // A null keyword is neither reported nor sent to the service.
    search->performSearchWithKeyword(nullptr);
    EXPECT_TRUE(support::loggedEvents(support::ScreenNames::listed).empty());
    EXPECT_EQ(demo().requestCount(), 0u);
}

// A card on the Episode, Extras or Clips tab opens the player page of the card's own programme
// (the fixtures' items belong to programme 7).
TEST_F(ExploreSearchTest, ACardOpensThePlayerPageOfItsProgramme) {
    struct Case {
        std::size_t tab;
        const char* searchPath;
    };
    for (const Case& tab : {Case{1, "/api/v1/search/episode"}, Case{2, "/api/v1/search/extra"},
                            Case{3, "/api/v1/search/clip"}}) {
        SCOPED_TRACE(tab.searchPath);
        // The round before left the player page on top; the tabs belong to the root screen below
        // it.
        navigation->popToRootViewController(false);
        auto* tabButton = dynamic_cast<platform::UIButton*>(
            platform::ViewQuery::find("#pagingMenu.tab." + std::to_string(tab.tab)));
        ASSERT_NE(tabButton, nullptr);
        tabButton->sendActions(platform::touchUpInside);
        // Typing appends, so without this the second round would search for "harbourharbour".
        search->searchTextField.get()->setText("");
        type("harbour");
        loop().advance(ExploreSearchViewController::searchDelay);
        loop().advance(RectangleMediumViewController::kDelayedStep);
        auto* cards = dynamic_cast<RectangleMediumViewController*>(search->viewControllers()[tab.tab].get());
        ASSERT_NE(cards, nullptr);
        ASSERT_TRUE(loop().runUntil([&] { return askedWith(tab.searchPath, "page=1&length=10&q=harbour"); },
                                    support::kWaitTimeoutSeconds));
        // Both conditions are needed: the rows must be there to be selected, and no request may
        // still be running that could change them.
        ASSERT_TRUE(loop().runUntil(
            [&] { return !cards->state().requesting && cards->tableView()->numberOfRows(0) > 0; },
            support::kWaitTimeoutSeconds));
        // Everything still under way is let in before the log is cleared, so the requests found
        // below come from selecting the card.
        ASSERT_TRUE(drain());
        demo().clearRequests();

        cards->tableView()->userSelectRow(platform::IndexPath::forRow(0, 0));
        ASSERT_TRUE(loop().runUntil(
            [&] { return requestsTo("/api/v1/program/7/detail") >= 1 && requestsTo("/api/v1/related") >= 1; },
            support::kWaitTimeoutSeconds));
        EXPECT_TRUE(askedWith("/api/v1/related", "by=program&id=7"));
        EXPECT_NE(dynamic_cast<PlayerDetailViewController*>(navigation->topViewController()), nullptr);
        ASSERT_TRUE(drain());
        // rfind with position 0 tests for a prefix. No request may ask for programme 0, which
        // would mean that the card's programme id was lost on the way.
        for (const auto& request : demo().requests()) {
            EXPECT_NE(request.path.rfind("/api/v1/program/0/", 0), 0u) << request.path;
        }
    }
}

TEST_F(ExploreSearchTest, ThePhotoPageStartsWithTheOpenersKeyword) {
    // The keyword is optional, so this asks for one that is present and empty, not for a missing
    // one.
    EXPECT_EQ(grid(0)->presenter().state().keyword, "");
    EXPECT_EQ(grid(4)->presenter().state().keyword, "");
    auto opened = std::make_shared<ExploreSearchViewController>();
    // Set before the pages are read. This screen is never put in a window, so the photo page has
    // its keyword before it is shown.
    opened->searchKeyword = "harbour";
    EXPECT_EQ(
        dynamic_cast<ItemsViewController*>(opened->viewControllers()[4].get())->presenter().state().keyword,
        "harbour");
    EXPECT_TRUE(dynamic_cast<RectangleMediumViewController*>(opened->viewControllers()[1].get()));
}

} // namespace
} // namespace orvo::testing
