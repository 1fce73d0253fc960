/*
 * Checks the analytics events a card list logs for taps, shares, bookmarks and the web row, and
 * what it hands its owner when an item opens. openWith() brings a list of two items to rest on a
 * programme page or a search page, then wipes requests and events, so each test sees what its own
 * action caused. The tables vary page and analytics context separately, because the search page
 * adds or swaps events whatever the context.
 */
#include "CardListFixture.hpp"

#include "kits/json/Json.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;
using TypeCell = RectangleMediumViewController::TypeCell;
using TypePage = RectangleMediumViewController::TypePage;

// A page of items whose first item has no share link.
std::string withoutFirstShareLink(const std::string& body) {
    // Needs at least one item in data, since at(0) throws on an empty array.
    auto page = boost::json::parse(body);
    page.as_object()["data"].as_array().at(0).as_object().erase("share_link");
    return boost::json::serialize(page);
}

// A list with two items in it (`body`: a programme page, or a search's first page); its view loads
// against the fixtures.
class CardListEventsTest : public CardListTest {
protected:
    void openWith(TypeCell kind, TypePage page, TypeAnalytic analytics,
                  const std::string& body = itemsBody(1, 2)) {
        demo().clearRoutes();
        // Each kind is routed for both the programme and the search address, so any mix of kind
        // and page finds the same body.
        for (const char* kindPath : {"episode", "extra", "clip"}) {
            demo().addRoute("GET", std::string("/api/v1/program/7/") + kindPath, Response::jsonText(body));
            demo().addRoute("GET", std::string("/api/v1/search/") + kindPath, Response::jsonText(body));
        }
        // Emptied before opening, as the wait below takes a non-empty list to mean that this
        // opening has reloaded.
        owner.loaded.clear();
        open(kind, page, analytics);
        // A programme page is ready after two requests and a reload report; a search page has to
        // be given a word first.
        if (page == TypePage::other) {
            ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !owner.loaded.empty(); }));
        } else {
            ASSERT_TRUE(loop().runUntil([&] { return !requests().empty(); }, support::kWaitTimeoutSeconds));
            drain();
            list->search("harbour");
            // The fixture runs on a virtual clock, so the delayed search step is reached by moving
            // the time on by hand.
            loop().advance(RectangleMediumViewController::kDelayedStep);
            ASSERT_TRUE(
                support::drainAfter([&] { return asked(1) && !list->state().requesting && rows() == 2; }));
        }
        // Loading has sent requests and may have logged events; both are cleared here, and the
        // analytics service is configured again after its reset.
        demo().clearRequests();
        platform::AnalyticsService::shared().reset();
        platform::AnalyticsService::shared().configure();
    }
};

// The events of an item tap, by context and page.
TEST_F(CardListEventsTest, AnItemTapLogsTheEventsOfItsContext) {
    const struct {
        const char* name;
        TypePage page;
        TypeAnalytic analytics;
        std::vector<std::string> events;
    } cases[] = {
        {"home",
         TypePage::other,
         TypeAnalytic::home,
         {"homepage_program_content_clicked", "homepage_program_content_play"}},
        {"library",
         TypePage::other,
         TypeAnalytic::library,
         {"library_program_content_clicked", "library_program_content_play"}},
        {"my list", TypePage::other, TypeAnalytic::mytList, {"account_mylist_content_play"}},
        {"other", TypePage::other, TypeAnalytic::other, {}},
        {"search page, search context: the play event twice",
         TypePage::search,
         TypeAnalytic::search,
         {"search_program_content_clicked", "search_program_content_play", "search_content_clicked",
          "search_program_content_play"}},
        {"search page, home context",
         TypePage::search,
         TypeAnalytic::home,
         {"homepage_program_content_clicked", "homepage_program_content_play", "search_content_clicked",
          "search_program_content_play"}},
    };
    // Each case opens a new list, while the owner is shared, which is why its opened items are
    // cleared before the tap.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWith(TypeCell::clip, c.page, c.analytics);
        owner.opened.clear();
        // Rows count from 0 and items from 1, so row 1 is item 2.
        list->didSelectRow(*list->tableView(), platform::IndexPath::forRow(1, 0));
        // Compares the full list in order, so a repeated event counts: the search page in search
        // context expects the play event twice.
        EXPECT_EQ(support::loggedEvents(), c.events);
        ASSERT_EQ(owner.opened.size(), 1u);
        const auto& opened = owner.opened[0];
        EXPECT_EQ(opened.id, 2);
        // Clips are reported as kind 3; the episode test below expects 1.
        EXPECT_EQ(opened.kind, 3);
        EXPECT_EQ(opened.displayTitle, "Item 2");
        EXPECT_EQ(opened.spare, "N/A");
        EXPECT_EQ(opened.programId, "7");
        EXPECT_EQ(opened.programTitle, "Harbour Lights");
        // Joined from the answer's image_path, then 400, then the item's own landscape_image,
        // l2.jpg.
        EXPECT_EQ(opened.imageUrl, "https://images.orvo.example/400l2.jpg");
        EXPECT_EQ(opened.typeAnalytic, c.analytics);
    }
}

// The title is put together from the item: season 1 and episode 1 with the title "Item 1" give
// "S1:E1 Item 1". Clips, as above, keep the plain title.
TEST_F(CardListEventsTest, EpisodeTapsCarryTheSeasonAndEpisodeInTheirTitle) {
    openWith(TypeCell::episode, TypePage::other, TypeAnalytic::home);
    list->didSelectRow(*list->tableView(), platform::IndexPath::forRow(0, 0));
    ASSERT_EQ(owner.opened.size(), 1u);
    EXPECT_EQ(owner.opened[0].displayTitle, "S1:E1 Item 1");
    EXPECT_EQ(owner.opened[0].kind, 1);
    EXPECT_EQ(owner.opened[0].spare, "");
}

// Share, bookmark and show-more events by context; the share sheet opens only with a link.
TEST_F(CardListEventsTest, ShareBookmarkAndShowMoreLogByContext) {
    const struct {
        const char* name;
        TypePage page;
        TypeAnalytic analytics;
        std::vector<std::string> share, bookmark;
    } cases[] = {
        {"home",
         TypePage::other,
         TypeAnalytic::home,
         {"homepage_program_content_share_clicked"},
         {"homepage_program_content_add_mylist_clicked"}},
        {"library",
         TypePage::other,
         TypeAnalytic::library,
         {"library_program_content_share_clicked"},
         {"library_program_content_add_mylist_clicked"}},
        {"search context on a programme page",
         TypePage::other,
         TypeAnalytic::search,
         {"search_program_content_share_clicked"},
         {"search_program_content_add_mylist_clicked"}},
        {"other", TypePage::other, TypeAnalytic::other, {}, {}},
        {"search page",
         TypePage::search,
         TypeAnalytic::search,
         {"search_program_content_share_clicked", "share_clicked"},
         {"search_bookmark_clicked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 0 has no link and row 1 has one, so a single list covers a share with and without a
        // sheet.
        openWith(TypeCell::extras, c.page, c.analytics, withoutFirstShareLink(itemsBody(1, 2)));
        // The answer refuses the bookmark with code 1; the event is expected all the same, as it
        // is checked before the answer is waited for.
        demo().addRoute("POST", "/api/v1/bookmark", Response::statusBlock(200, 1, "no", ""));
        list->shareActionWithSender(card(0).shareButton.get());
        EXPECT_EQ(list->presentedViewController(), nullptr);
        // The share event is logged even though no sheet opened.
        EXPECT_EQ(support::loggedEvents(), c.share);
        // Separates the share events from the bookmark events that follow.
        platform::AnalyticsService::shared().reset();
        platform::AnalyticsService::shared().configure();
        list->addPlaylistActionWithSender(card(1).addPlaylistButton.get());
        EXPECT_EQ(support::loggedEvents(), c.bookmark);
        // Waits for the bookmark request to arrive, so that clearing removes it here and it cannot
        // turn up among the next case's requests.
        ASSERT_TRUE(loop().runUntil([&] { return !requests().empty(); }, support::kWaitTimeoutSeconds));
        demo().clearRequests();
        list->shareActionWithSender(card(1).shareButton.get());
        EXPECT_NE(list->presentedViewController(), nullptr);
        // Takes the sheet down before the next case opens its own list.
        list->dismiss(false);
    }
}

TEST_F(CardListEventsTest, TheAlturaRowOpensTheConfiguredPage) {
    openWith(TypeCell::episode, TypePage::other, TypeAnalytic::home);
    // The sender plays no part, so null will do; the page is handed to the application to open,
    // not shown by the list.
    list->goToWebWithSender(nullptr);
    ASSERT_EQ(platform::UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_EQ(platform::UIApplication::shared().openedURLs()[0].url,
              "https://www.altura.example/?src=orvo-app");
    EXPECT_EQ(support::loggedEvents(), std::vector<std::string>{"click_go_to_altura"});
}

} // namespace
} // namespace orvo::testing
