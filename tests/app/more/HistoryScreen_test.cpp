/*
 * Runs the watched-history screen inside a scripted account session and compares its table,
 * placeholder and cards with the presenter's paging state. A test starts with open(), which
 * scripts page 1, pushes the controller and waits until isRequesting falls; scrollToEnd() builds
 * on that with page 2. Each answer has to be scripted before the action that asks for it. The
 * paging helpers read through `screen`, so they need one that is already open.
 */
#include "app/account/AccountFixture.hpp"

#include "Classes/UI/More/History/HistoryPresenter.hpp"
#include "Classes/UI/More/History/HistoryViewController.hpp"
#include "ListBodies.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

constexpr const char* kHistory = "/api/v1/history";

// The list's pages of ten, in the order they are asked for (none given: as watched).
class HistoryScreenTest : public ScriptedAccountFixture {
protected:
    // The fixture's reference to the controller goes before the base teardown takes the session
    // apart.
    void TearDown() override {
        screen.reset();
        ScriptedAccountFixture::TearDown();
    }
    // Opens the screen against a first page and waits for it.
    void open(const ScriptedAnswer& firstPage) {
        service().get(std::string(kHistory) + "?length=10&page=1", firstPage);
        service().get("/390l.jpg", ScriptedAnswer::text("", 404)); // the cards' picture: any answer will do
        screen = std::make_shared<HistoryViewController>();
        showPushed(screen);
        waitForAnswer();
    }
    void waitForAnswer() {
        ASSERT_TRUE(support::drainAfter([&] { return !paging().isRequesting; }));
    }
    // Counts over the whole test, so callers compare with a number taken just before the step they
    // check.
    std::size_t asked() { return service().requestsTo(kHistory).size(); }
    const HistoryState& state() const { return screen->presenter()->state(); }
    const ListPaging<HistoryListModel>& paging() const { return state().paging; }
    // Scrolls to the end of the table and waits for the page it asks for.
    void scrollToEnd(const ScriptedAnswer& nextPage) {
        service().get(std::string(kHistory) + "?length=10&page=2", nextPage);
        const auto before = asked();
        // An offset of the full content height leaves no content below it; the delegate method is
        // then called by hand instead of waiting for a real scroll to end.
        screen->tableView->setContentOffset({0, screen->tableView->contentSize().height});
        screen->scrollViewDidEndDecelerating(*screen->tableView);
        waitForAnswer();
        // Exactly one more: a scroll that asks for nothing fails here, and so does one that asks
        // twice.
        EXPECT_EQ(asked(), before + 1);
    }
    bool placeholderShown() const {
        return screen->emptyDataSet->superview() != nullptr && !screen->emptyDataSet->isHidden();
    }

    std::shared_ptr<HistoryViewController> screen;
};

// A full page of 10 moves currentPage to 2, while 9 rows leave it at 1 with nothing more to fetch.
// Status 1 on the first page brings the placeholder but not isDone, unlike status 1 on page 2 in
// the next test.
TEST_F(HistoryScreenTest, TheFirstPageDecidesPaging) {
    const struct {
        const char* name;
        ScriptedAnswer answer;
        int rows;
        std::int64_t currentPage;
        bool more, placeholder;
    } cases[] = {
        {"10 rows", ScriptedAnswer::jsonText(pageJson(10, historyItemJson)), 10, 2, true, false},
        {"9 rows", ScriptedAnswer::jsonText(pageJson(9, historyItemJson)), 9, 1, false, false},
        {"nothing watched yet", ScriptedAnswer::statusBlock(200, 1, "Empty", ""), 0, 1, false, true},
        {"an undecodable answer", ScriptedAnswer::jsonText(R"({"data":[]})"), 0, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test runner has already called SetUp() once, so each case closes the running session
        // and starts its own; the last one is closed by the runner.
        TearDown();
        SetUp();
        open(c.answer);
        EXPECT_EQ(screen->tableView->numberOfRows(0), c.rows);
        EXPECT_EQ(paging().currentPage, c.currentPage);
        EXPECT_EQ(paging().isMoreDataAvailable, c.more);
        EXPECT_FALSE(paging().isDone);
        EXPECT_EQ(placeholderShown(), c.placeholder);
    }
}

TEST_F(HistoryScreenTest, ScrollingToTheEndAsksForTheNextPageUntilTheServiceEnds) {
    open(ScriptedAnswer::jsonText(pageJson(10, historyItemJson)));
    scrollToEnd(ScriptedAnswer::statusBlock(200, 1, "No more", "")); // asked for page 2
    EXPECT_TRUE(paging().isDone);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 10);

    // The drain lets a stray request come out before the counts are compared. isMoreDataAvailable
    // is read after this second scroll because it drops at the check that finds isDone set, not
    // when isDone is set.
    const auto before = asked();
    screen->scrollViewDidEndDecelerating(*screen->tableView);
    EXPECT_TRUE(drain());
    EXPECT_EQ(asked(), before);
    EXPECT_FALSE(paging().isMoreDataAvailable);
}

// Begins from a finished list, so that the sort choice can be seen to clear isDone.
TEST_F(HistoryScreenTest, SortingAndClearing) {
    open(ScriptedAnswer::jsonText(pageJson(10, historyItemJson)));
    scrollToEnd(ScriptedAnswer::statusBlock(200, 1, "No more", ""));
    ASSERT_TRUE(paging().isDone);
    // The newest first: page 1 again, in order of date.
    service().get(std::string(kHistory) + "?length=10&order=date&page=1",
                  ScriptedAnswer::jsonText(pageJson(10, historyItemJson)));
    const auto before = asked();
    ASSERT_FALSE(screen->textFieldShouldBeginEditing(*screen->sortBy.get())) << "no keyboard";
    ASSERT_TRUE(screen->dropDown.isShown());
    screen->dropDown.select(1);
    waitForAnswer();
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(screen->sortBy.get()->text(), "Latest Post");
    EXPECT_FALSE(paging().isDone) << "a new order pages again";
    EXPECT_EQ(state().order, "date");

    service().script({"DELETE", kHistory, "", ""}, ScriptedAnswer::statusBlock(200, 0, "", ""), 1);
    // The menu fills the same drop-down as the sort choices, so its entries are checked before
    // index 0 is selected.
    screen->showMenu(screen->menuButton().get());
    ASSERT_EQ(screen->dropDown.dataSource, std::vector<std::string>{"Clear History"});
    screen->dropDown.select(0);
    waitForAnswer();
    EXPECT_EQ(service().requestsTo("DELETE", kHistory).size(), 1u);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    EXPECT_EQ(paging().currentPage, 1);
    EXPECT_TRUE(placeholderShown());
    // The list was scrolled to its end: emptied, it comes back to its top, where the message is.
    EXPECT_EQ(screen->tableView->contentOffset().y, screen->tableView->minimumContentOffset().y);
    EXPECT_FALSE(platform::ViewQuery::visibleRect(*screen->emptyDataSet).isEmpty())
        << "the message is in sight, not above the list's old offset";
}

TEST_F(HistoryScreenTest, CardsShowSeasonKindBookmarkAndProgress) {
    open(ScriptedAnswer::jsonText(pageJson(3, historyItemJson)));
    // Layout comes first so that the table has its visible cells; with no cell the cast gives null
    // and the assertion ends the test.
    window->layoutIfNeeded();
    auto* card = dynamic_cast<RectangleMediumCardCell*>(
        screen->tableView->cellForRow(platform::IndexPath::forRow(0, 0)));
    ASSERT_NE(card, nullptr);
    // Row 0 is item 1 of season 1, and 300 of 1200 watched gives 0.25.
    EXPECT_EQ(card->seasonLabel->text(), "S1:E1");
    EXPECT_EQ(card->contentType->text(), "Episode");
    EXPECT_FLOAT_EQ(card->progressView->progress(), 0.25F);
    EXPECT_EQ(card->addPlaylistButton->tintColor(), platform::UIColor::white()) << "not on the list";
    EXPECT_EQ(paging().at(0)->shareLink, "https://orvo.example/v/1");
}

} // namespace
} // namespace orvo::testing
