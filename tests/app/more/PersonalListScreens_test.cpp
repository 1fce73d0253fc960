/*
 * Pushes the personal-list screens onto a navigation stack, answers their requests from a script,
 * and checks rows, texts, requests and the screens that taps open. The fixture scripts the
 * pictures, then a test scripts its list answers, pushes its screen and drains the loop until the
 * state it waits for is reached. An answer has to be scripted before the push or tap that asks for
 * it. Analytics calls gather in one shared recorder, so they are cleared before a step whose
 * events are checked. Where a tap opens another screen, the loop is drained before that screen is
 * popped.
 */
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
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

// kRelated already carries its query, while the tests add page or sort queries to the other paths
// where the screen sends them. The 3 in kDetail is the programme id the detail screen is opened
// with.
constexpr const char* kWatchList = "/api/v1/continue-watching";
constexpr const char* kMyList = "/api/v1/bookmark";
constexpr const char* kDetail = "/api/v1/listbookmark/3";
constexpr const char* kRelated = "/api/v1/related?by=program&id=0";

// A My List screen stand-in that counts its refreshes.
class MyListRefreshCounter : public MyListViewProtocol {
public:
    int refreshes = 0;
    void refreshMyList() override { ++refreshes; }
};

// The personal lists' screens, their requests answered by a script.
class PersonalListScreensTest : public ScriptedAccountFixture {
protected:
    void SetUp() override {
        ScriptedAccountFixture::SetUp();
        scriptPictures();
    }
    // Needs a presenter whose state has `paging`, as the watch and detail screens have; the My
    // List tests wait on the related load or the row count instead. A failed ASSERT in a helper
    // returns from the helper alone, so the calling test still runs on after a timeout.
    template <class Screen> void waitIdle(Screen& screen) {
        ASSERT_TRUE(support::drainAfter([&] { return !screen.presenter()->state().paging.isRequesting; }));
    }
    // The requests sent, without the pictures.
    std::vector<kits::http::Request> apiRequests() { return service().requestsUnder("/api/"); }
    std::size_t sent() { return apiRequests().size(); }
    // The cards' pictures: any answer will do.
    void scriptPictures() {
        // A card asks for its picture by a number put before the file name: `p.jpg` becomes
        // /300p.jpg, as the related row's check shows. A new file name or width in the bodies
        // needs an entry here.
        for (const char* picture : {"/390l.jpg", "/300p.jpg", "/400p.jpg", "/images/sample/download.jpg"}) {
            service().get(picture, ScriptedAnswer::text("", 404));
        }
    }
    // What a programme's page asks for as it opens, refused: the page's answers are its own tests'.
    void refuseProgrammePage(std::int64_t id) {
        // The refusal lies in the status block's code 1, while the HTTP status stays 200.
        const auto refused = ScriptedAnswer::statusBlock(200, 1, "", "");
        const auto programme = std::to_string(id);
        // The braces deduce one element type, so the last path is spelled as a std::string: a bare
        // literal beside the joined strings would not compile.
        for (const auto& target :
             {"/api/v1/program/" + programme + "/detail", "/api/v1/like?id=" + programme + "&type=program",
              "/api/v1/bookmark/" + programme + "/program", "/api/v1/related?by=program&id=" + programme,
              std::string("/api/v1/get-ads-duration")}) {
            service().get(target, refused);
        }
    }
};

TEST_F(PersonalListScreensTest, ARemovedContinueWatchingRowGoesOnlyWhenTheServiceConfirms) {
    // The items are numbered 1, 2, 3, so tag 1 in the cases below means item 2.
    service().get(std::string(kWatchList) + "?page=1&length=10",
                  ScriptedAnswer::jsonText(pageJson(3, watchItemJson)));
    auto screen = std::make_shared<ContinueWatchViewController>();
    showPushed(screen);
    waitIdle(*screen);
    ASSERT_EQ(screen->tableView->numberOfRows(0), 3);

    // The cases run in order on one screen and build on each other. The refusal leaves 3 rows, the
    // confirmation takes item 2 and leaves items 1 and 3, and tag 7 is held to the last row, item
    // 3, leaving 1. Moving a case changes the paths and counts the others must expect.
    const struct {
        const char* name;
        ScriptedAnswer answer;
        int tag;
        int rowsAfter;
        const char* removedPath;
    } cases[] = {
        {"refused", ScriptedAnswer::statusBlock(200, 1, "No", ""), 1, 3,
         "/api/v1/continue-watching/2/episode"},
        {"confirmed", ScriptedAnswer::statusBlock(200, 0, "", ""), 1, 2,
         "/api/v1/continue-watching/2/episode"},
        {"a tag past the end takes the last row", ScriptedAnswer::statusBlock(200, 0, "", ""), 7, 1,
         "/api/v1/continue-watching/3/episode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted with an empty body: a removal with a body is not answered.
        service().script({"DELETE", c.removedPath, "", ""}, c.answer, 1);
        // The first two cases delete the same path, so the check compares with the count before
        // the tap and not with a fixed number.
        const auto before = service().requestsTo("DELETE", c.removedPath).size();
        platform::UIButton trash;
        // The tag carries the row. The handler gets a button that sits in no cell, which allows a
        // tag such as 7 that no row on the screen has.
        trash.setTag(c.tag);
        screen->didClickDeleteWithSender(&trash);
        waitIdle(*screen);
        EXPECT_EQ(service().requestsTo("DELETE", c.removedPath).size(), before + 1);
        EXPECT_EQ(screen->tableView->numberOfRows(0), c.rowsAfter);
    }
    // The row found by its id and type, not by a stale index.
    ContinueWatchModel confirmed;
    confirmed.status.code = 0;
    // Index 0 still holds item 1, but id 999 matches no row. A removal that trusted the index
    // would leave 0 rows here, not 1.
    screen->presenter()->deleteAnswered(999, "episode", 0, confirmed);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 1);
}

// A related-programmes answer of `count` programmes (ids from 40).
std::string relatedJson(std::size_t count) {
    std::string data;
    for (std::size_t i = 0; i < count; ++i) {
        data += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 40) + R"(,"title":"Show )" +
                std::to_string(i + 1) + R"(","portrait_image":"p.jpg","type":"program"})";
    }
    // The total says 22 even when 21 programmes are listed. With 21 the show-more button stays
    // hidden, so it goes by the programmes received and not by this number.
    return R"({"data":[)" + data +
           R"(],"meta":{"pagination":{"current_page":1,"per_page":22,"total":22,"total_page":1},)"
           R"("image_path":"https://img.example/","video_path":""},"status":)" +
           statusJson(0) + "}";
}

// The "Related" row of My List is the shared slider row: from 22 suggestions its show-more opens
// the full grid in the account context, and a card opens that programme's page.
TEST_F(PersonalListScreensTest, MyListRelatedRowOpensTheGridFromTwentyTwoSuggestions) {
    // The bookmark list stays empty because the related row alone is under test. This answer
    // serves both passes of the loop, while the related answer is scripted anew in each.
    service().get(kMyList, ScriptedAnswer::jsonText(pageJson(0, detailItemJson)));
    // The grid asks for the lineup's items as it opens.
    service().get("/api/v1/search/0/?page=1&length=100", ScriptedAnswer::statusBlock(200, 1, "", ""));
    // The two counts sit on either side of the limit: 21 hides show-more, 22 reveals it.
    for (const std::size_t count : {21u, 22u}) {
        SCOPED_TRACE(count);
        service().get(kRelated, ScriptedAnswer::jsonText(relatedJson(count)));
        auto screen = std::make_shared<MyListViewController>();
        showPushed(screen);
        // The row's title, cards and button are read right after this, so the related answer must
        // have been taken in first.
        ASSERT_TRUE(
            support::drainAfter([&] { return !screen->relatedPresenter->state().related.isLoading(); }));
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
        // Sending the touch event, not calling a handler, also tests that the button is wired to
        // one.
        row.showMoreButton->sendActions(platform::touchUpInside);
        auto* grid = dynamic_cast<ItemsViewController*>(navigation->topViewController());
        ASSERT_NE(grid, nullptr);
        // The opening values are what the row handed over, so they can be checked before the
        // grid's own request is answered.
        EXPECT_EQ(grid->opening().input.mode, ItemViewMoreType::HOMEPAGE);
        EXPECT_EQ(grid->opening().typeAnalytic, TypeAnalytic::account);
        EXPECT_EQ(grid->opening().titleString, "Related");
        EXPECT_EQ(grid->opening().delegate.get(), screen.get());
        // The grid's request is let through before the pop, so that its answer cannot arrive in
        // the middle of the programme step below.
        ASSERT_TRUE(drain());
        navigation->popViewController(false);
        EXPECT_TRUE(drain());

        // The ids start at 40, so the card at item 1 is programme 41. Its page sends requests as
        // it opens, hence the script before the tap.
        refuseProgrammePage(41);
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
    // The title goes into the JSON unescaped, so it must hold no quotes or backslashes.
    return R"({"program_id":)" + std::to_string(id) + R"(,"title":")" + title +
           R"(","image":"p.jpg","total_content":)" + std::to_string(videos) + "}";
}

std::string myListJson(const std::vector<std::string>& rows) {
    std::string data;
    for (const auto& row : rows) {
        data += (data.empty() ? "" : ",") + row;
    }
    // The total stays 4 however many rows are passed. The sort test lists 2 rows and then 1 under
    // it, and the table has to follow the rows.
    return R"({"data":[)" + data +
           R"(],"meta":{"pagination":{"current_page":1,"per_page":50,"total":4,"total_page":1},)"
           R"("image_path":"https://img.example/"},"status":)" +
           statusJson(0) + "}";
}

// Whether the analytics service was asked to log `event`.
bool logged(const std::string& event) {
    // Looks through everything recorded since the last clearCalls(). Clear before the step under
    // test, above all when the event is expected to be absent, or an earlier tap's event is found.
    for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
        if (call.name == event) {
            return true;
        }
    }
    return false;
}

// Opening My List also asks for related programmes, so three are scripted here, well below the
// show-more limit. The list's own answer is left to the test, which has to script it before
// calling open().
class MyListScreenTest : public PersonalListScreensTest {
protected:
    void SetUp() override {
        PersonalListScreensTest::SetUp();
        service().get(kRelated, ScriptedAnswer::jsonText(relatedJson(3)));
    }
    // My List pushed, once its list and related answers have come.
    void open() {
        screen = std::make_shared<MyListViewController>();
        showPushed(screen);
        // The wait watches the related load. If it times out, the ASSERT ends open() but not the
        // test that called it.
        ASSERT_TRUE(
            support::drainAfter([&] { return !screen->relatedPresenter->state().related.isLoading(); }));
    }
    // A row that is missing or of another cell class gives a marker text, so the comparison fails
    // with readable output and no null pointer is followed.
    std::string rowText(int row, bool title) {
        auto* cell = dynamic_cast<CellMyListViewController*>(
            screen->tableView->cellForRow(platform::IndexPath::forRow(row, 0)));
        if (cell == nullptr) {
            return "<no row>";
        }
        return title ? cell->titleLbl->text() : cell->titleDescription->text();
    }
    // Gives an empty text when no toast label is found, so a missing toast shows up as a plain
    // mismatch.
    std::string toast() {
        auto* label = dynamic_cast<platform::UILabel*>(platform::ViewQuery::find("#toast"));
        return label ? label->text() : "";
    }

    std::shared_ptr<MyListViewController> screen;
};

TEST_F(MyListScreenTest, RowsFillATableOf150PointsEachAndTheirTapsOpenDetailOrProgramme) {
    // The last number of a row decides where its tap leads: Harbour with 2 videos opens the detail
    // list, Dunes with 0 opens the programme page.
    service().get(kMyList, ScriptedAnswer::jsonText(
                               myListJson({myListRowJson(3, "Harbour", 2), myListRowJson(5, "Dunes", 0),
                                           myListRowJson(8, "Tide", 1), myListRowJson(9, "Reef", 4)})));
    open();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 4);
    // 4 rows at 150 points make 600.
    EXPECT_EQ(screen->tableView->frame().size.height, 600);
    // The table is as tall as its rows and does not scroll by itself, which is why the related row
    // can start exactly where it ends.
    EXPECT_FALSE(screen->tableView->isScrollEnabled());
    EXPECT_EQ(screen->relatedView->frame().minY(), screen->tableView->frame().maxY());
    EXPECT_EQ(rowText(0, true), "Harbour");
    EXPECT_EQ(rowText(0, false), "2 Video");
    EXPECT_EQ(rowText(1, false), "0 Video");
    // The placeholder may never have been added or may be hidden; both count as not shown.
    EXPECT_TRUE(screen->emptyDataSet->superview() == nullptr || screen->emptyDataSet->isHidden());

    // Bookmarked items: the programme's my-list detail, with the event.
    platform::AnalyticsService::shared().clearCalls();
    // The detail screen asks for its first page as it opens, so the answer has to be ready before
    // the row is selected.
    service().get("/api/v1/listbookmark/3?page=1&length=10",
                  ScriptedAnswer::jsonText(pageJson(2, detailItemJson)));
    screen->tableView->userSelectRow(platform::IndexPath::forRow(0, 0));
    auto* detail = dynamic_cast<MyListDetailViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->presenter()->state().input.programmeId, 3);
    EXPECT_EQ(detail->presenter()->state().input.title, "Harbour");
    EXPECT_TRUE(logged("account_mylist_program_clicked"));
    // Drained first, then popped: the next tap must start from My List again, with no detail
    // answer outstanding.
    ASSERT_TRUE(drain());
    navigation->popViewController(false);
    EXPECT_TRUE(drain());

    // Nothing listed of it: the programme page, without an event.
    platform::AnalyticsService::shared().clearCalls();
    refuseProgrammePage(5);
    screen->tableView->userSelectRow(platform::IndexPath::forRow(1, 0));
    auto* page = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->input().programId, 5);
    EXPECT_EQ(page->input().typeAnalytic, TypeAnalytic::account);
    // This holds because the calls were cleared after the first tap, which logged this very event.
    EXPECT_FALSE(logged("account_mylist_program_clicked"));
    ASSERT_TRUE(drain());
}

TEST_F(MyListScreenTest, TheSortMenuAsksForFiftyByTitleOrByDate) {
    // The two answers differ in length, 2 rows by title and 1 by date, so the row count tells
    // which one the table shows.
    const auto byTitle =
        ScriptedAnswer::jsonText(myListJson({myListRowJson(5, "Dunes", 1), myListRowJson(3, "Harbour", 2)}));
    const auto byDate = ScriptedAnswer::jsonText(myListJson({myListRowJson(3, "Harbour", 2)}));
    service().get(kMyList, byDate, 1);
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
    // The screen opens with 1 row, A-Z makes it 2 and Latest Post makes it 1 again. Since each
    // choice changes the count, the wait below cannot be met by the old rows; with the cases
    // swapped, the first wait would pass at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        service().get(std::string(kMyList) + "?" + c.query, c.rows == 2 ? byTitle : byDate, 1);
        const auto before = service().requestsTo(kMyList).size();
        platform::AnalyticsService::shared().clearCalls();
        // Refusing to edit is also what opens the drop-down, so this call has to come before
        // isShown() and select().
        EXPECT_FALSE(screen->textFieldShouldBeginEditing(*screen->sortBy.get())) << "no keyboard";
        EXPECT_TRUE(logged("account_mylist_filter_clicked"));
        ASSERT_TRUE(screen->dropDown.isShown());
        screen->dropDown.select(c.entry);
        EXPECT_EQ(screen->sortBy.get()->text(), c.text);
        EXPECT_TRUE(logged(c.event));
        ASSERT_TRUE(support::drainAfter([&] { return screen->tableView->numberOfRows(0) == c.rows; }));
        EXPECT_EQ(service().requestsTo(kMyList).size(), before + 1) << "the one page asked for, by its query";
        // The height follows the new rows: 300 points for two, 150 for one.
        EXPECT_EQ(screen->tableView->frame().size.height, 150 * c.rows);
    }
}

TEST_F(MyListScreenTest, AnUnreadableAnswerShowsTheToastAndThePlaceholderOver350Points) {
    // The text is well-formed JSON, but it has words for program_id and no status block, so the
    // load fails in decoding and not on the network.
    service().get(kMyList, ScriptedAnswer::jsonText(R"({"data":[{"program_id":"three"}]})"));
    open();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    // By the rule of 150 points a row, an empty table would have no height at all. A failed load
    // takes a fixed height instead.
    EXPECT_EQ(screen->tableView->frame().size.height, MyListViewController::kFailedTableHeight);
    EXPECT_EQ(toast(), "Internal Error");
    ASSERT_NE(screen->emptyDataSet->superview(), nullptr);
    EXPECT_FALSE(screen->emptyDataSet->isHidden());
    EXPECT_NE(platform::ViewQuery::find("Ups! We can't find that."), nullptr);
    EXPECT_NE(platform::ViewQuery::find("no data found"), nullptr);
}

TEST_F(PersonalListScreensTest, RemovingFromMyListDetailReloadsBothListsFromTheFirstPage) {
    service().get(std::string(kDetail) + "?page=1&length=10",
                  ScriptedAnswer::jsonText(pageJson(10, detailItemJson)), 1);
    auto myList = std::make_shared<MyListRefreshCounter>();
    // The counter is handed over as a bare pointer, so the shared_ptr above has to outlive the
    // screen's calls to it.
    auto screen = std::make_shared<MyListDetailViewController>(MyListDetailInput{3, "Harbour"}, myList.get());
    showPushed(screen);
    waitIdle(*screen);
    EXPECT_EQ(screen->titleHeader.get()->text(), "Harbour");
    // A reference into the presenter's state, so the waits below read the live paging and not a
    // copy.
    const auto& paging = screen->presenter()->state().paging;
    // A full first page of 10 moves the next page to 2, which gives the later reload something to
    // reset.
    ASSERT_EQ(paging.currentPage, 2);

    // The first item removed, then the list again from its start.
    service().script({"DELETE", kMyList, "id=1&type=clip", ""}, ScriptedAnswer::statusBlock(200, 0, "", ""),
                     1);
    // The reload asks for the bare path, without the page and length of the first load. Its nine
    // items are numbered from 1 again, which is why the second removal below also names id=1.
    service().get(kDetail, ScriptedAnswer::jsonText(pageJson(9, detailItemJson)), 1);
    const auto before = sent();
    platform::UIButton remove;
    remove.setTag(0);
    screen->didClickAddPlaylistWithSender(&remove);
    // A removal leads to two requests, the DELETE and then the reload. The count of 9 comes only
    // with the second, so waiting for it covers both.
    ASSERT_TRUE(support::drainAfter([&] { return paging.count() == 9; }));
    const auto requests = apiRequests();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(support::ScriptedRequest::of(requests[before]),
              (support::ScriptedRequest{"DELETE", kMyList, "id=1&type=clip", ""}));
    EXPECT_EQ(support::ScriptedRequest::of(requests[before + 1]),
              (support::ScriptedRequest{"GET", kDetail, "", ""}));
    EXPECT_EQ(myList->refreshes, 1);
    // Had the reload been appended to the ten old rows, there would be 19.
    EXPECT_EQ(screen->tableView->numberOfRows(0), 9) << "each item once";

    // Nothing left: the placeholder shows.
    service().script({"DELETE", kMyList, "id=1&type=clip", ""}, ScriptedAnswer::statusBlock(200, 0, "", ""),
                     1);
    // Code 1 in answer to the reload empties the list; the old rows are not kept.
    service().get(kDetail, ScriptedAnswer::statusBlock(200, 1, "Empty", ""), 1);
    screen->didClickAddPlaylistWithSender(&remove);
    ASSERT_TRUE(support::drainAfter([&] { return paging.count() == 0; }));
    EXPECT_FALSE(screen->emptyDataSet->isHidden());
}

TEST_F(PersonalListScreensTest, DownloadsShowTwentySampleRowsAndSendNothing) {
    auto screen = std::make_shared<DownloadViewController>();
    showPushed(screen);
    EXPECT_TRUE(drain());
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    // The drop-down is opened through the sort field, as on My List, before an entry is chosen.
    ASSERT_FALSE(screen->textFieldShouldBeginEditing(*screen->sortBy.get()));
    screen->dropDown.select(1);
    EXPECT_EQ(screen->sortBy.get()->text(), "Latest Post");
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    EXPECT_TRUE(drain());
    // Looks at all requests, pictures included, because apiRequests() would leave out the ones
    // this check has to allow.
    for (const auto& request : service().requests()) {
        const auto path = support::ScriptedRequest::of(request).path;
        // rfind with start 0 can match only at the beginning, so a result of 0 means the path
        // starts with /images/.
        EXPECT_EQ(path.rfind("/images/", 0), 0u) << "only the sample picture: " << path;
    }
}

} // namespace
} // namespace orvo::testing
