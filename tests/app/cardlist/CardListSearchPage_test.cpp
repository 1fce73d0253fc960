/*
 * Drives the card list as a search page, where nothing is listed until a keyword has been given
 * and has rested for 0.2 s. A test opens the page, lets its opening request finish, sets a keyword
 * and moves the loop's clock by hand, so that the delay is exact. The checks then follow the
 * answers into the rows, the header title and the bookmark icons. Unlike a programme page, this
 * one takes its bookmark marks from ids stored in Defaults, which a refresh from the service
 * rewrites.
 */
#include "CardListFixture.hpp"

#include "Classes/CustomView/ListStateViews.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/uikit/UIColor.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;
using TypeCell = RectangleMediumViewController::TypeCell;
using TypePage = RectangleMediumViewController::TypePage;

// Adds the steps shared by the search tests: opening the page with its start-up traffic out of the
// way, and reading the header's title.
class CardListSearchPageTest : public CardListTest {
protected:
    // A search page of `kind`, once its bookmark-id fetch has been answered.
    void openSearch(TypeCell kind, TypeAnalytic analytics = TypeAnalytic::search) {
        open(kind, TypePage::search, analytics);
        // The request has to be out before draining, or there might be nothing to drain yet.
        // Clearing afterwards lets the tests count only what their searches send.
        ASSERT_TRUE(loop().runUntil([&] { return !requests().empty(); }, support::kWaitTimeoutSeconds));
        drain();
        demo().clearRequests();
    }
    std::string headerTitle() {
        auto header =
            std::dynamic_pointer_cast<SeasonSectionView>(list->viewForHeader(*list->tableView(), 0));
        return header ? header->titleButton->currentTitle().value_or("") : "<none>";
    }
};

TEST_F(CardListSearchPageTest, PagesOfTenKeepTheLoadingRowAndScrollingAsksForTheNext) {
    // Page 1 is full with ids 1 to 10; page 2 holds 9 items, ids 11 to 19, and being shorter than
    // 10 it ends the list.
    demo().addRoute("GET", "/api/v1/search/episode", [](const demo_service::RecordedRequest& request) {
        return Response::jsonText(request.queryValue("page") == "1" ? itemsBody(1, 10) : itemsBody(11, 9));
    });
    openSearch(TypeCell::episode);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(headerTitle(), "");

    list->search("harbour lights");
    // The clock has not moved since the keyword was set, so the request must still be held back.
    EXPECT_TRUE(requests().empty());
    loop().advance(0.2);
    ASSERT_TRUE(support::drainAfter([&] { return asked(1) && list->episodeData().size() == 10; }));
    EXPECT_EQ(requests(),
              std::vector<std::string>{"GET /api/v1/search/episode?page=1&length=10&q=harbour%20lights"});
    // Ten items and the loading row at index 10, which stays as long as more pages may follow.
    EXPECT_EQ(rows(), 11);
    EXPECT_NE(dynamic_cast<LoadingTableViewCell*>(row(10).get()), nullptr);
    EXPECT_EQ(headerTitle(), "Search Result");

    // Scrolled to the end: the next page, then a short page completes the list.
    demo().clearRequests();
    auto& table = *list->tableView();
    table.layoutIfNeeded();
    // Scrolls to the last possible offset: content of 1200 in a frame of 800 gives 400. The lower
    // bound of 0 covers content shorter than the frame.
    table.setContentOffset({0, std::max(0.0, table.contentSize().height - table.frame().size.height)});
    list->scrollViewDidEndDragging(table, false);
    // The second end of a drag comes while page 2 is outstanding and must not send the request
    // again.
    list->scrollViewDidEndDragging(table, false);
    ASSERT_TRUE(support::drainAfter([&] { return asked(1) && list->episodeData().size() == 19; }));
    EXPECT_EQ(requests(),
              std::vector<std::string>{"GET /api/v1/search/episode?page=2&length=10&q=harbour%20lights"});
    // Ten items plus nine; the loading row is gone because the list is complete.
    EXPECT_EQ(rows(), 19);
    EXPECT_TRUE(list->state().episodes.last);

    // The same keyword again does nothing.
    demo().clearRequests();
    list->search("harbour lights");
    // More than twice the 0.2 s delay, so a request for the repeated keyword would have gone out
    // by now.
    loop().advance(0.5);
    drain();
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(rows(), 19);
}

TEST_F(CardListSearchPageTest, OnlyTheLastKeywordsItemsStay) {
    // The keyword is passed on into the titles and also picks the first id, so the items show
    // which search they belong to.
    demo().addRoute("GET", "/api/v1/search/clip", [](const demo_service::RecordedRequest& request) {
        const auto keyword = request.queryValue("q").value_or("");
        const auto body = itemsBody(keyword == "first" ? 1 : 50, 3, std::nullopt, 1, keyword);
        // The earlier keyword's answer comes last.
        return keyword == "first" ? Response::jsonText(body).withFault(Fault::trickle, 0.8)
                                  : Response::jsonText(body);
    });
    openSearch(TypeCell::clip);

    // A keyword replaced within 0.2 s is never sent.
    list->search("fir");
    // Only half of the delay has passed when the keyword is replaced, so the wait starts anew for
    // "first".
    loop().advance(0.1);
    list->search("first");
    loop().advance(0.2);
    // The request for "first" must have left before the next keyword is set; otherwise it would be
    // replaced unsent, like "fir", and no late answer would exist to be dropped.
    ASSERT_TRUE(loop().runUntil([&] { return !requests().empty(); }, support::kWaitTimeoutSeconds));
    list->search("second");
    loop().advance(0.2);
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !list->clipData().empty(); }));
    // Gives the slowed answer for "first" time to arrive after the items of "second" are in place.
    drain();

    EXPECT_EQ(requests(), (std::vector<std::string>{"GET /api/v1/search/clip?page=1&length=10&q=first",
                                                    "GET /api/v1/search/clip?page=1&length=10&q=second"}));
    // Three items and not six: the late answer is not appended.
    ASSERT_EQ(list->clipData().size(), 3u);
    for (const auto& clip : list->clipData()) {
        // rfind with position 0 finds a match only at the very start, so this checks that the
        // title begins with "second".
        EXPECT_EQ(clip.title.value_or("").rfind("second", 0), 0u) << clip.title.value_or("");
    }
}

TEST_F(CardListSearchPageTest, TheHeaderFollowsTheSearch) {
    openSearch(TypeCell::extras);
    // This view is kept for the whole test, so that updates made to it in place can be seen
    // without asking for the header again.
    auto header = std::dynamic_pointer_cast<SeasonSectionView>(list->viewForHeader(*list->tableView(), 0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleButton->currentTitle(), "");
    // The body is not JSON, so the search fails although the service answered.
    demo().addRoute("GET", "/api/v1/search/extra", Response::jsonText("<html>"));
    list->search("nothing here");
    loop().advance(0.2);
    // A request has started on an empty list: searching; a failure with an empty list: no result,
    // the indicator still running.
    EXPECT_EQ(header->titleButton->currentTitle(), "Searching...");
    EXPECT_TRUE(header->loadingIndicatorView->isAnimating());
    // Read before a display pass, which builds the header again.
    ASSERT_TRUE(
        loop().runUntil([&] { return asked(1) && !list->state().requesting && list->state().extras.last; },
                        support::kWaitTimeoutSeconds));
    // The title may change slightly after the state does. The result of the wait is not checked,
    // as the expectation below reports the title actually found.
    loop().runUntil([&] { return header->titleButton->currentTitle() == "No Result"; },
                    support::kWaitTimeoutSeconds);
    EXPECT_EQ(header->titleButton->currentTitle(), "No Result");
    EXPECT_TRUE(header->loadingIndicatorView->isAnimating());
    // Built again, the header says so without the indicator.
    EXPECT_EQ(headerTitle(), "No Result");
    // The view taken at the start is the one checked, so building the header again acts on that
    // same view and stops its indicator.
    EXPECT_FALSE(header->loadingIndicatorView->isAnimating());
}

TEST_F(CardListSearchPageTest, BookmarkIconsFollowTheStoredIdsAndTheirRefresh) {
    demo().addRoute("GET", "/api/v1/search/clip", Response::jsonText(itemsBody(30, 3)));
    Defaults::set(DefaultsKeys::bookmarkClipArray, std::vector<std::int64_t>{31});
    openSearch(TypeCell::clip);
    // Stored again because openSearch lets the page's bookmark fetch finish, and an answer with
    // bookmark ids can rewrite this value, as the refresh below does.
    Defaults::set(DefaultsKeys::bookmarkClipArray, std::vector<std::int64_t>{31});
    list->search("storm");
    loop().advance(0.2);
    ASSERT_TRUE(support::drainAfter([&] { return asked(1) && list->clipData().size() == 3; }));
    const auto tint = [&](int r) { return card(r).addPlaylistButton->tintColor(); };
    EXPECT_EQ(tint(0), platform::UIColor::white());
    // The ids are 30, 31 and 32, so the stored id 31 marks row 1.
    EXPECT_EQ(tint(1), platform::UIColor(0, 121 / 255.0, 1, 1));

    // Removing it refreshes the stored ids; their notification redraws the rows.
    demo().clearRequests();
    demo().addRoute("DELETE", "/api/v1/bookmark", Response::statusBlock(200, 0, "", ""));
    // The answer marks clip 30 instead of merely leaving out 31. The marks therefore swap rows,
    // which shows that the icons follow the refreshed ids and not just the tap.
    demo().addRoute("GET", "/api/v1/bookmarks",
                    Response::jsonText(R"({"data":{"bookmark":{"clip":[30]},"history":{}},)"
                                       R"("status":{"code":0,"message_client":"","message_server":""}})"));
    list->addPlaylistActionWithSender(card(1).addPlaylistButton.get());
    ASSERT_TRUE(support::drainAfter([&] {
        return asked(2) && Defaults::get(DefaultsKeys::bookmarkClipArray) == std::vector<std::int64_t>{30};
    }));
    EXPECT_EQ(requests(),
              (std::vector<std::string>{"DELETE /api/v1/bookmark?id=31&type=clip", "GET /api/v1/bookmarks"}));
    EXPECT_EQ(tint(0), platform::UIColor(0, 121 / 255.0, 1, 1));
    EXPECT_EQ(tint(1), platform::UIColor::white());
    const auto calls = platform::AnalyticsService::shared().calls();
    const auto bookmark = std::find_if(
        calls.begin(), calls.end(), [](const auto& call) { return call.name == "search_bookmark_clicked"; });
    ASSERT_NE(bookmark, calls.end());
    // Both sides go through describe, so the parameters are compared as text; the content id is
    // sent as a string, not as a number.
    EXPECT_EQ(platform::describe(bookmark->parameters),
              platform::describe({{"content_id", std::string("31")},
                                  {"content_type", std::string("clip")},
                                  {"status", std::string("unbookmark")}}));
}

} // namespace
} // namespace orvo::testing
