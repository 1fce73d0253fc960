#include "app/account/AccountFixture.hpp"

#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchViewController.hpp"
#include "Classes/UI/More/Download/DownloadViewController.hpp"
#include "Classes/UI/More/MyList/MyListViewController.hpp"
#include "Classes/UI/More/MyList/MyListViewProtocol.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "ListBodies.hpp"
#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"

#include <gtest/gtest.h>

#include <string>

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
        ASSERT_TRUE(loop().runUntil([&] { return !screen.paging.isRequesting; }, 10));
        settle();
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
    screen->watchItemRemoved(999, "episode", 0);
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
        ASSERT_TRUE(loop().runUntil([&] { return screen->relatedContentModel.has_value(); }, 10));
        ASSERT_TRUE(settleAnswers());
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
        EXPECT_EQ(grid->itemViewMoreType, ItemViewMoreType::HOMEPAGE);
        EXPECT_EQ(grid->typeAnalytic, TypeAnalytic::account);
        EXPECT_EQ(grid->titleString, "Related");
        EXPECT_EQ(grid->delegate.get(), screen.get());
        ASSERT_TRUE(settleAnswers());
        navigation->popViewController(false);
        settle();

        row.didSelectItem(*row.collectionView.get(), {0, 1});
        auto* page = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->programId, 41);
        EXPECT_EQ(page->typeAnalytic, TypeAnalytic::account);
        ASSERT_TRUE(settleAnswers());
    }
}

TEST_F(PersonalListScreensTest, RemovingFromMyListDetailReloadsBothListsFromTheFirstPage) {
    demo().addRoute("GET", "/api/v1/listbookmark/3", Response::jsonText(pageJson(10, detailItemJson)));
    auto myList = std::make_shared<MyListRefreshCounter>();
    auto screen = std::make_shared<MyListDetailViewController>();
    screen->id = 3;
    screen->titleHeaderString = "Harbour";
    screen->delegate = myList.get();
    showPushed(screen);
    waitIdle(*screen, 1);
    EXPECT_EQ(screen->titleHeader.get()->text(), "Harbour");
    ASSERT_EQ(screen->paging.currentPage, 2);

    demo().clearRequests();
    demo().clearRoutes();
    demo().addRoute("DELETE", "/api/v1/bookmark", Response::statusBlock(200, 0, "", ""));
    demo().addRoute("GET", "/api/v1/listbookmark/3", Response::jsonText(pageJson(9, detailItemJson)));
    platform::UIButton remove;
    remove.setTag(0);
    screen->didClickAddPlaylistWithSender(&remove);
    waitIdle(*screen, 2);
    ASSERT_TRUE(loop().runUntil([&] { return screen->paging.count() == 9; }, 10));
    const auto sent = demo().requests();
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_EQ(sent[0].queryValue("id"), "1");
    EXPECT_EQ(sent[0].queryValue("type"), "clip");
    EXPECT_EQ(sent[1].target(), "/api/v1/listbookmark/3");
    EXPECT_EQ(myList->refreshes, 1);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 9) << "each item once";

    // Nothing left: the placeholder shows.
    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/listbookmark/3", Response::statusBlock(200, 1, "Empty", ""));
    screen->bookmarkRemoved(HistoryModel{});
    ASSERT_TRUE(loop().runUntil([&] { return screen->paging.count() == 0; }, 10));
    settle();
    EXPECT_FALSE(screen->emptyDataSet->isHidden());
}

TEST_F(PersonalListScreensTest, DownloadsShowTwentySampleRowsAndSendNothing) {
    auto screen = std::make_shared<DownloadViewController>();
    showPushed(screen);
    settleAnswers();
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
