#include "app/account/AccountFixture.hpp"

#include "Classes/UI/More/History/HistoryPresenter.hpp"
#include "Classes/UI/More/History/HistoryViewController.hpp"
#include "ListBodies.hpp"
#include "demo_service/Response.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo::testing {
namespace {

using demo_service::Response;

class HistoryScreenTest : public AccountFixture {
protected:
    void TearDown() override {
        screen.reset();
        AccountFixture::TearDown();
    }
    // Opens the screen against a first page and waits for it.
    void open(const Response& firstPage) {
        demo().addRoute("GET", "/api/v1/history", firstPage);
        screen = std::make_shared<HistoryViewController>();
        showPushed(screen);
        waitForAnswer(1);
    }
    void waitForAnswer(std::size_t requests) {
        ASSERT_TRUE(runUntilRequests(requests));
        ASSERT_TRUE(loop().runUntil([&] { return !paging().isRequesting; }, support::kWaitTimeoutSeconds));
        EXPECT_TRUE(drain());
    }
    const HistoryState& state() const { return screen->presenter->state(); }
    const ListPaging<HistoryListModel>& paging() const { return state().paging; }
    // Scrolls to the end of the table and waits for the page it asks for.
    void scrollToEnd(const Response& nextPage) {
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/history", nextPage);
        demo().clearRequests();
        screen->tableView->setContentOffset({0, screen->tableView->contentSize().height});
        screen->scrollViewDidEndDecelerating(*screen->tableView);
        waitForAnswer(1);
    }
    bool placeholderShown() const {
        return screen->emptyDataSet->superview() != nullptr && !screen->emptyDataSet->isHidden();
    }

    std::shared_ptr<HistoryViewController> screen;
};

TEST_F(HistoryScreenTest, TheFirstPageDecidesPaging) {
    const struct {
        const char* name;
        Response answer;
        int rows;
        std::int64_t currentPage;
        bool more, placeholder;
    } cases[] = {
        {"10 rows", Response::jsonText(pageJson(10, historyItemJson)), 10, 2, true, false},
        {"9 rows", Response::jsonText(pageJson(9, historyItemJson)), 9, 1, false, false},
        {"nothing watched yet", Response::statusBlock(200, 1, "Empty", ""), 0, 1, false, true},
        {"an undecodable answer", Response::jsonText(R"({"data":[]})"), 0, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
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
    open(Response::jsonText(pageJson(10, historyItemJson)));
    scrollToEnd(Response::statusBlock(200, 1, "No more", ""));
    EXPECT_EQ(demo().requests()[0].queryValue("page"), "2");
    EXPECT_TRUE(paging().isDone);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 10);

    demo().clearRequests();
    screen->scrollViewDidEndDecelerating(*screen->tableView);
    drain();
    EXPECT_EQ(demo().requestCount(), 0u);
    EXPECT_FALSE(paging().isMoreDataAvailable);
}

TEST_F(HistoryScreenTest, SortingAndClearing) {
    open(Response::jsonText(pageJson(10, historyItemJson)));
    scrollToEnd(Response::statusBlock(200, 1, "No more", ""));
    ASSERT_TRUE(paging().isDone);
    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/history", Response::jsonText(pageJson(10, historyItemJson)));
    demo().clearRequests();
    ASSERT_FALSE(screen->textFieldShouldBeginEditing(*screen->sortBy.get())) << "no keyboard";
    ASSERT_TRUE(screen->dropDown.isShown());
    screen->dropDown.select(1);
    waitForAnswer(1);
    const auto sorted = demo().requests()[0];
    EXPECT_EQ(sorted.queryValue("order"), "date");
    EXPECT_EQ(sorted.queryValue("page"), "1");
    EXPECT_EQ(screen->sortBy.get()->text(), "Latest Post");
    EXPECT_FALSE(paging().isDone) << "a new order pages again";
    EXPECT_EQ(state().order, "date");

    demo().clearRequests();
    demo().addRoute("DELETE", "/api/v1/history", Response::statusBlock(200, 0, "", ""));
    screen->showMenu(screen->menuButton.get());
    ASSERT_EQ(screen->dropDown.dataSource, std::vector<std::string>{"Clear History"});
    screen->dropDown.select(0);
    waitForAnswer(1);
    EXPECT_EQ(demo().requests()[0].method, "DELETE");
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    EXPECT_EQ(paging().currentPage, 1);
    EXPECT_TRUE(placeholderShown());
    // The list was scrolled to its end: emptied, it comes back to its top, where the message is.
    EXPECT_EQ(screen->tableView->contentOffset().y, screen->tableView->minimumContentOffset().y);
    EXPECT_FALSE(platform::ViewQuery::visibleRect(*screen->emptyDataSet).isEmpty())
        << "the message is in sight, not above the list's old offset";
}

TEST_F(HistoryScreenTest, CardsShowSeasonKindBookmarkAndProgress) {
    open(Response::jsonText(pageJson(3, historyItemJson)));
    window->layoutIfNeeded();
    auto* card = dynamic_cast<RectangleMediumCardCell*>(
        screen->tableView->cellForRow(platform::IndexPath::forRow(0, 0)));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->seasonLabel->text(), "S1:E1");
    EXPECT_EQ(card->contentType->text(), "Episode");
    EXPECT_FLOAT_EQ(card->progressView->progress(), 0.25F);
    EXPECT_EQ(card->addPlaylistButton->tintColor(), platform::UIColor::white()) << "not on the list";
    EXPECT_EQ(paging().at(0)->shareLink, "https://orvo.example/v/1");
}

} // namespace
} // namespace orvo::testing
