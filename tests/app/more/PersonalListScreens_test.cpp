#include "app/account/AccountFixture.hpp"

#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchViewController.hpp"
#include "Classes/UI/More/Download/DownloadViewController.hpp"
#include "Classes/UI/More/MyList/CellMyListViewController.hpp"
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Classes/UI/More/MyList/MyListViewController.hpp"
#include "Classes/UI/More/MyList/MyListViewProtocol.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/ProgramDetail/Related/RelatedPresenter.hpp"
#include "ListBodies.hpp"
#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

// A My List screen stand-in that counts its refreshes.
class MyListRefreshCounter : public MyListViewProtocol {
public:
    int refreshes = 0;
    void refreshMyList() override { ++refreshes; }
};

class PersonalListScreensTest : public AccountFixture {
protected:
    template <class Screen> void waitIdle(Screen& screen, std::size_t requests) {
        ASSERT_TRUE(runUntilRequests(requests));
        ASSERT_TRUE(loop().runUntil([&] { return !screen.presenter->state().paging.isRequesting; },
                                    support::kWaitTimeoutSeconds));
        EXPECT_TRUE(drain());
    }
};

TEST_F(PersonalListScreensTest, ARemovedContinueWatchingRowGoesOnlyWhenTheServiceConfirms) {
    demo().addRoute("GET", "/api/v1/continue-watching", Response::jsonText(pageJson(3, watchItemJson)));
    auto screen = std::make_shared<ContinueWatchViewController>();
    showPushed(screen);
    waitIdle(*screen, 1);
    ASSERT_EQ(screen->tableView->numberOfRows(0), 3);

    const struct {
        const char* name;
        Response answer;
        int tag;
        int rowsAfter;
        const char* removedPath;
    } cases[] = {
        {"refused", Response::statusBlock(200, 1, "No", ""), 1, 3, "/api/v1/continue-watching/2/episode"},
        {"confirmed", Response::statusBlock(200, 0, "", ""), 1, 2, "/api/v1/continue-watching/2/episode"},
        {"a tag past the end takes the last row", Response::statusBlock(200, 0, "", ""), 7, 1,
         "/api/v1/continue-watching/3/episode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        demo().addRoute("DELETE", "/api/v1/continue-watching/*/*", c.answer);
        platform::UIButton trash;
        trash.setTag(c.tag);
        screen->didClickDeleteWithSender(&trash);
        waitIdle(*screen, 1);
        EXPECT_EQ(demo().requests()[0].path, c.removedPath);
        EXPECT_TRUE(demo().requests()[0].body.empty());
        EXPECT_EQ(screen->tableView->numberOfRows(0), c.rowsAfter);
    }
    // The row found by its id and type, not by a stale index.
    ContinueWatchModel confirmed;
    confirmed.status.code = 0;
    screen->presenter->deleteAnswered(999, "episode", 0, confirmed);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 1);
}

// A related-programmes answer of `count` programmes (ids from 40).
std::string relatedJson(std::size_t count) {
    std::string data;
    for (std::size_t i = 0; i < count; ++i) {
        data += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 40) + R"(,"title":"Show )" +
                std::to_string(i + 1) + R"(","portrait_image":"p.jpg","type":"program"})";
    }
    return R"({"data":[)" + data +
           R"(],"meta":{"pagination":{"current_page":1,"per_page":22,"total":22,"total_page":1},)"
           R"("image_path":"https://img.example/","video_path":""},"status":)" +
           statusJson(0) + "}";
}

// The "Related" row of My List is the shared slider row: from 22 suggestions its show-more opens
// the full grid in the account context, and a card opens that programme's page.
TEST_F(PersonalListScreensTest, MyListRelatedRowOpensTheGridFromTwentyTwoSuggestions) {
    demo().addRoute("GET", "/api/v1/bookmark", Response::jsonText(pageJson(0, detailItemJson)));
    // The grid asks for the lineup's items as it opens.
    demo().addRoute("GET", "/api/v1/search/0/", Response::statusBlock(200, 1, "", ""));
    for (const std::size_t count : {21u, 22u}) {
        SCOPED_TRACE(count);
        demo().addRoute("GET", "/api/v1/related", Response::jsonText(relatedJson(count)));
        auto screen = std::make_shared<MyListViewController>();
        showPushed(screen);
        ASSERT_TRUE(loop().runUntil([&] { return !screen->relatedPresenter->state().related.isLoading(); },
                                    support::kWaitTimeoutSeconds));
        ASSERT_TRUE(drain());
        auto& row = *screen->relatedView;
        EXPECT_EQ(row.lblTitle->text(), "Related");
        EXPECT_EQ(row.typeAnalytic, TypeAnalytic::account);
        EXPECT_EQ(row.collectionView->numberOfItems(0), static_cast<int>(count));
        EXPECT_EQ(row.cardPicture(0), "https://img.example/300p.jpg");
        EXPECT_EQ(row.showMoreButton->isHidden(), count < 22);
        if (count < 22) {
            continue;
        }
        platform::AnalyticsService::shared().clearCalls();
        row.showMoreButton->sendActions(platform::touchUpInside);
        auto* grid = dynamic_cast<ItemsViewController*>(navigation->topViewController());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->opening().itemViewMoreType, ItemViewMoreType::HOMEPAGE);
        EXPECT_EQ(grid->opening().typeAnalytic, TypeAnalytic::account);
        EXPECT_EQ(grid->opening().titleString, "Related");
        EXPECT_EQ(grid->opening().delegate.get(), screen.get());
        ASSERT_TRUE(drain());
        navigation->popViewController(false);
        EXPECT_TRUE(drain());

        row.didSelectItem(*row.collectionView.get(), {0, 1});
        auto* page = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->input().programId, 41);
        EXPECT_EQ(page->input().typeAnalytic, TypeAnalytic::account);
        ASSERT_TRUE(drain());
    }
}

// A bookmarked programme of My List: `videos` of its items are listed.
std::string myListRowJson(std::int64_t id, const std::string& title, std::int64_t videos) {
    return R"({"program_id":)" + std::to_string(id) + R"(,"title":")" + title +
           R"(","image":"p.jpg","total_content":)" + std::to_string(videos) + "}";
}

std::string myListJson(const std::vector<std::string>& rows) {
    std::string data;
    for (const auto& row : rows) {
        data += (data.empty() ? "" : ",") + row;
    }
    return R"({"data":[)" + data +
           R"(],"meta":{"pagination":{"current_page":1,"per_page":50,"total":4,"total_page":1},)"
           R"("image_path":"https://img.example/"},"status":)" +
           statusJson(0) + "}";
}

// Whether the analytics service was asked to log `event`.
bool logged(const std::string& event) {
    for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
        if (call.name == event) {
            return true;
        }
    }
    return false;
}

class MyListScreenTest : public PersonalListScreensTest {
protected:
    void SetUp() override {
        PersonalListScreensTest::SetUp();
        demo().addRoute("GET", "/api/v1/related", Response::jsonText(relatedJson(3)));
    }
    // My List pushed, once its list and related answers have come.
    void open() {
        screen = std::make_shared<MyListViewController>();
        showPushed(screen);
        ASSERT_TRUE(loop().runUntil([&] { return !screen->relatedPresenter->state().related.isLoading(); },
                                    support::kWaitTimeoutSeconds));
        ASSERT_TRUE(drain());
        EXPECT_TRUE(drain());
    }
    std::string rowText(int row, bool title) {
        auto* cell = dynamic_cast<CellMyListViewController*>(
            screen->tableView->cellForRow(platform::IndexPath::forRow(row, 0)));
        if (cell == nullptr) {
            return "<no row>";
        }
        return title ? cell->titleLbl->text() : cell->titleDescription->text();
    }
    std::string toast() {
        auto* label = dynamic_cast<platform::UILabel*>(platform::ViewQuery::find("#toast"));
        return label ? label->text() : "";
    }

    std::shared_ptr<MyListViewController> screen;
};

TEST_F(MyListScreenTest, RowsFillATableOf150PointsEachAndTheirTapsOpenDetailOrProgramme) {
    demo().addRoute(
        "GET", "/api/v1/bookmark",
        Response::jsonText(myListJson({myListRowJson(3, "Harbour", 2), myListRowJson(5, "Dunes", 0),
                                       myListRowJson(8, "Tide", 1), myListRowJson(9, "Reef", 4)})));
    open();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 4);
    EXPECT_EQ(screen->tableView->frame().size.height, 600);
    EXPECT_FALSE(screen->tableView->isScrollEnabled());
    EXPECT_EQ(screen->relatedView->frame().minY(), screen->tableView->frame().maxY());
    EXPECT_EQ(rowText(0, true), "Harbour");
    EXPECT_EQ(rowText(0, false), "2 Video");
    EXPECT_EQ(rowText(1, false), "0 Video");
    EXPECT_TRUE(screen->emptyDataSet->superview() == nullptr || screen->emptyDataSet->isHidden());

    // Bookmarked items: the programme's my-list detail, with the event.
    platform::AnalyticsService::shared().clearCalls();
    demo().addRoute("GET", "/api/v1/listbookmark/3", Response::jsonText(pageJson(2, detailItemJson)));
    screen->tableView->userSelectRow(platform::IndexPath::forRow(0, 0));
    auto* detail = dynamic_cast<MyListDetailViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->presenter->state().input.programmeId, 3);
    EXPECT_EQ(detail->presenter->state().input.title, "Harbour");
    EXPECT_TRUE(logged("account_mylist_program_clicked"));
    ASSERT_TRUE(drain());
    navigation->popViewController(false);
    EXPECT_TRUE(drain());

    // Nothing listed of it: the programme page, without an event.
    platform::AnalyticsService::shared().clearCalls();
    screen->tableView->userSelectRow(platform::IndexPath::forRow(1, 0));
    auto* page = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->input().programId, 5);
    EXPECT_EQ(page->input().typeAnalytic, TypeAnalytic::account);
    EXPECT_FALSE(logged("account_mylist_program_clicked"));
    ASSERT_TRUE(drain());
}

TEST_F(MyListScreenTest, TheSortMenuAsksForFiftyByTitleOrByDate) {
    demo().addRoute("GET", "/api/v1/bookmark", [](const demo_service::RecordedRequest& request) {
        const bool byTitle = request.queryValue("order") == "title";
        return Response::jsonText(
            byTitle ? myListJson({myListRowJson(5, "Dunes", 1), myListRowJson(3, "Harbour", 2)})
                    : myListJson({myListRowJson(3, "Harbour", 2)}));
    });
    open();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 1);
    const struct {
        std::size_t entry;
        const char* text;
        const char* query;
        const char* event;
        int rows;
    } cases[] = {
        {0, "A-Z", "dir=ASC&length=50&order=title&page=1", "account_mylist_filter_asc_clicked", 2},
        {1, "Latest Post", "length=50&order=date&page=1", "account_mylist_filter_latest_post_clicked", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        demo().clearRequests();
        platform::AnalyticsService::shared().clearCalls();
        EXPECT_FALSE(screen->textFieldShouldBeginEditing(*screen->sortBy.get())) << "no keyboard";
        EXPECT_TRUE(logged("account_mylist_filter_clicked"));
        ASSERT_TRUE(screen->dropDown.isShown());
        screen->dropDown.select(c.entry);
        EXPECT_EQ(screen->sortBy.get()->text(), c.text);
        EXPECT_TRUE(logged(c.event));
        ASSERT_TRUE(loop().runUntil([&] { return screen->tableView->numberOfRows(0) == c.rows; },
                                    support::kWaitTimeoutSeconds));
        ASSERT_TRUE(drain());
        ASSERT_EQ(demo().requests().size(), 1u);
        EXPECT_EQ(demo().requests()[0].query, c.query);
        EXPECT_EQ(screen->tableView->frame().size.height, 150 * c.rows);
    }
}

TEST_F(MyListScreenTest, AnUnreadableAnswerShowsTheToastAndThePlaceholderOver350Points) {
    demo().addRoute("GET", "/api/v1/bookmark", Response::jsonText(R"({"data":[{"program_id":"three"}]})"));
    open();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    EXPECT_EQ(screen->tableView->frame().size.height, MyListViewController::kFailedTableHeight);
    EXPECT_EQ(toast(), "Internal Error");
    ASSERT_NE(screen->emptyDataSet->superview(), nullptr);
    EXPECT_FALSE(screen->emptyDataSet->isHidden());
    EXPECT_NE(platform::ViewQuery::find("Ups! We can't find that."), nullptr);
    EXPECT_NE(platform::ViewQuery::find("no data found"), nullptr);
}

TEST_F(PersonalListScreensTest, RemovingFromMyListDetailReloadsBothListsFromTheFirstPage) {
    demo().addRoute("GET", "/api/v1/listbookmark/3", Response::jsonText(pageJson(10, detailItemJson)));
    auto myList = std::make_shared<MyListRefreshCounter>();
    auto screen = std::make_shared<MyListDetailViewController>(MyListDetailInput{3, "Harbour"}, myList.get());
    showPushed(screen);
    waitIdle(*screen, 1);
    EXPECT_EQ(screen->titleHeader.get()->text(), "Harbour");
    const auto& paging = screen->presenter->state().paging;
    ASSERT_EQ(paging.currentPage, 2);

    demo().clearRequests();
    demo().clearRoutes();
    demo().addRoute("DELETE", "/api/v1/bookmark", Response::statusBlock(200, 0, "", ""));
    demo().addRoute("GET", "/api/v1/listbookmark/3", Response::jsonText(pageJson(9, detailItemJson)));
    platform::UIButton remove;
    remove.setTag(0);
    screen->didClickAddPlaylistWithSender(&remove);
    waitIdle(*screen, 2);
    ASSERT_TRUE(loop().runUntil([&] { return paging.count() == 9; }, support::kWaitTimeoutSeconds));
    const auto sent = demo().requests();
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_EQ(sent[0].queryValue("id"), "1");
    EXPECT_EQ(sent[0].queryValue("type"), "clip");
    EXPECT_EQ(sent[1].target(), "/api/v1/listbookmark/3");
    EXPECT_EQ(myList->refreshes, 1);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 9) << "each item once";

    // Nothing left: the placeholder shows.
    demo().clearRoutes();
    demo().addRoute("DELETE", "/api/v1/bookmark", Response::statusBlock(200, 0, "", ""));
    demo().addRoute("GET", "/api/v1/listbookmark/3", Response::statusBlock(200, 1, "Empty", ""));
    screen->didClickAddPlaylistWithSender(&remove);
    ASSERT_TRUE(loop().runUntil([&] { return paging.count() == 0; }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    EXPECT_FALSE(screen->emptyDataSet->isHidden());
}

TEST_F(PersonalListScreensTest, DownloadsShowTwentySampleRowsAndSendNothing) {
    auto screen = std::make_shared<DownloadViewController>();
    showPushed(screen);
    drain();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    ASSERT_FALSE(screen->textFieldShouldBeginEditing(*screen->sortBy.get()));
    screen->dropDown.select(1);
    EXPECT_EQ(screen->sortBy.get()->text(), "Latest Post");
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    for (const auto& request : demo().requests()) {
        EXPECT_EQ(request.path.rfind("/images/", 0), 0u) << "only the sample picture: " << request.path;
    }
}

} // namespace
} // namespace orvo::testing
