/*
 * Drives a programme page's card list for programme 7 against a demo service and checks what the
 * list shows, what it asks for and what it tells its owner. Except for the photo list, a test
 * registers its routes first, opens the list, then runs the loop until the items request and the
 * bookmark request are out and the owner has heard of loaded items. Only then are rows, icons or
 * headers read, since before that the table holds a placeholder. Later steps clear the recorded
 * requests, so that their own traffic can be compared exactly. Seasons travel between the picker
 * and the list through Defaults.
 */
#include "CardListFixture.hpp"

#include "Classes/CustomView/LibraryAlturaCell.hpp"
#include "Classes/CustomView/ShowMoreCell.hpp"
#include "Classes/UI/LiveTV/ItemCalendar/ItemCalendarViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIColor.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;
using TypeCell = RectangleMediumViewController::TypeCell;

// A successful status block with no data, so the bookmark request is answered but marks no item.
const std::string kNoBookmarks = R"({"status":{"code":0,"message_client":"","message_server":""}})";

// What the extra row after the items is.
std::string kindOfRow(const std::shared_ptr<platform::UITableViewCell>& cell) {
    if (dynamic_cast<LibraryAlturaCell*>(cell.get())) {
        return "altura";
    }
    if (dynamic_cast<ShowMoreCell*>(cell.get())) {
        return "show more";
    }
    if (auto* card = dynamic_cast<RectangleMediumCardCell*>(cell.get())) {
        // A card counts as blank when its title label is missing or its text is empty, which is
        // how the placeholder shown before the first answer is told from a loaded item.
        return card->titleLabel.get() && !card->titleLabel->text().empty() ? "card" : "blank card";
    }
    return "other";
}

using CardListProgramPageTest = CardListTest;

// A programme page's first page and what follows it, per kind: the rows shown, the extra row and
// the first request.
TEST_F(CardListProgramPageTest, TheFirstPageDecidesTheExtraRow) {
    // The page length is 5, and the two ways of completing differ by kind. Episodes go by the
    // total in the answer: 3 items of 3 complete the list, while 3 items without a total leave it
    // open. Extras and clips go by the page's size: 4 items are fewer than 5 and complete it, 5
    // items do not. A completed list has as many rows as items, unless the Altura row is allowed,
    // which turns 3 rows into 4.
    const struct {
        const char* name;
        TypeCell kind;
        std::string path;
        std::string body;
        bool altura;
        int rows;
        std::string extra; // the row after the items, or "" for none
        // Left empty where the request would only repeat one checked by another row of the table.
        std::string firstRequest;
    } cases[] = {
        {"episodes: the total reached", TypeCell::episode, "/api/v1/program/7/episode", itemsBody(1, 3, 3),
         false, 3, "", "GET /api/v1/program/7/episode?season=1&page=1&length=5"},
        {"episodes: the total reached, Altura allowed", TypeCell::episode, "/api/v1/program/7/episode",
         itemsBody(1, 3, 3), true, 4, "altura", ""},
        {"episodes: no pagination never completes", TypeCell::episode, "/api/v1/program/7/episode",
         itemsBody(1, 3), false, 4, "show more", ""},
        {"extras: a short first page completes", TypeCell::extras, "/api/v1/program/7/extra", itemsBody(1, 4),
         false, 4, "", "GET /api/v1/program/7/extra?page=1&length=5"},
        {"extras: a full page leaves the list open", TypeCell::extras, "/api/v1/program/7/extra",
         itemsBody(1, 5), false, 6, "show more", ""},
        {"clips: an empty page completes", TypeCell::clip, "/api/v1/program/7/clip", itemsBody(1, 0), false,
         0, "", "GET /api/v1/program/7/clip?page=1&length=5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one test body, so routes, recorded requests and the owner's notes from
        // the previous case must go first; otherwise the wait below could be satisfied by old
        // entries.
        demo().clearRoutes();
        demo().clearRequests();
        Defaults::set(DefaultsKeys::isShowAltura, c.altura);
        demo().addRoute("GET", c.path, Response::jsonText(c.body));
        demo().addRoute("GET", "/api/v1/bookmark/7", Response::jsonText(kNoBookmarks));
        owner.loaded.clear();
        open(c.kind);
        // The loop has not run since the list was opened, so no answer can have been handled yet
        // and the single row is the placeholder.
        EXPECT_EQ(rows(), 1);
        EXPECT_EQ(kindOfRow(row(0)), "blank card");
        // Two requests are expected, one for the items and one for the bookmarks. Their arrival
        // alone does not mean the rows are ready, hence the second condition on the owner.
        ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !owner.loaded.empty(); }));
        EXPECT_EQ(rows(), c.rows);
        // The guard also protects the index: the empty clip page has 0 rows, and c.rows - 1 would
        // be -1.
        if (!c.extra.empty()) {
            EXPECT_EQ(kindOfRow(row(c.rows - 1)), c.extra);
        }
        // Searched for rather than compared by position, because the items and bookmark requests
        // may be recorded in either order.
        if (!c.firstRequest.empty()) {
            const auto sent = requests();
            EXPECT_NE(std::find(sent.begin(), sent.end(), c.firstRequest), sent.end());
        }
    }
}

// Page 1 brings ids 1 to 5, a full page, so a show-more row follows at index 5. Page 2 brings ids
// 6 and 7, which is short and removes that row again.
TEST_F(CardListProgramPageTest, ShowMoreAsksForTheNextPageOnlyWhenTheLastOneArrived) {
    demo().addRoute("GET", "/api/v1/program/7/extra", [](const demo_service::RecordedRequest& request) {
        return Response::jsonText(request.queryValue("page") == "1" ? itemsBody(1, 5) : itemsBody(6, 2));
    });
    demo().addRoute("GET", "/api/v1/bookmark/7", Response::jsonText(kNoBookmarks));
    open(TypeCell::extras);
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !owner.loaded.empty(); }));
    ASSERT_EQ(rows(), 6);
    // The tap handler is given the button of the real cell, because it decides by the button's tag
    // whether the tap still fits the list.
    auto more = std::dynamic_pointer_cast<ShowMoreCell>(row(5));
    ASSERT_NE(more, nullptr);
    demo().clearRequests();

    // A stale tag asks for nothing; the right one asks for page 2, once while it runs.
    more->showMoreButton->setTag(3);
    // Tag 3 does not match a list that holds 5 items, so this tap must leave no trace among the
    // requests.
    list->showMoreActionWithSender(more->showMoreButton.get());
    more->showMoreButton->setTag(5);
    list->showMoreActionWithSender(more->showMoreButton.get());
    // The loop does not run between these two taps, so page 2 is still outstanding at the second
    // one and must not be asked for again.
    list->showMoreActionWithSender(more->showMoreButton.get());
    // The owner hears once per loaded page: the first entry is from page 1, the second from page
    // 2.
    ASSERT_TRUE(support::drainAfter([&] { return asked(1) && owner.loaded.size() == 2; }));
    EXPECT_EQ(requests(), std::vector<std::string>{"GET /api/v1/program/7/extra?page=2&length=5"});
    // Five items plus two, with no extra row.
    EXPECT_EQ(rows(), 7);
    // The flag is set even though no show-more row is left, so it must not be read as a sign that
    // such a row is on screen.
    EXPECT_TRUE(list->state().extras.more);
    // Both pages are shown, in the order they arrived.
    ASSERT_EQ(list->extrasData().size(), 7u);
    EXPECT_EQ(list->extrasData().front().id, 1);
    EXPECT_EQ(list->extrasData().back().id, 7);
    // The show-more event goes out for every tap.
    const auto names = support::loggedEvents();
    // One tap with the stale tag and two with the right one; the event does not depend on a
    // request being sent.
    EXPECT_EQ(std::count(names.begin(), names.end(), "homepage_program_showmore_clicked"), 3);
}

TEST_F(CardListProgramPageTest, TheHeightIsReportedAfterTheRowsSettle) {
    demo().addRoute("GET", "/api/v1/program/7/clip", Response::jsonText(itemsBody(1, 2)));
    demo().addRoute("GET", "/api/v1/bookmark/7", Response::jsonText(kNoBookmarks));
    open(TypeCell::clip);
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !owner.loaded.empty(); }));
    // Loading the items is not enough: the height is reported only once some time has passed on
    // the loop's clock, here within 0.2 s.
    EXPECT_TRUE(owner.heights.empty());
    loop().advance(0.2);
    ASSERT_EQ(owner.heights.size(), 1u);
    const auto inset = list->tableView()->contentInset();
    // The reported height is the content height plus the top and bottom insets plus a fixed 60.
    // Content of 300 with insets of 10 and 5 would be reported as 375.
    EXPECT_DOUBLE_EQ(owner.heights[0],
                     list->tableView()->contentSize().height + inset.top + inset.bottom + 60);
    EXPECT_DOUBLE_EQ(list->measuredHeight(), owner.heights[0]);
    // Shown again, the list reports the height it measured.
    list->viewDidAppear(false);
    // The clock is not advanced after viewDidAppear, so the second report is made at once from the
    // kept value instead of waiting for a new measurement.
    EXPECT_EQ(owner.heights, (std::vector<double>{owner.heights[0], owner.heights[0]}));
}

TEST_F(CardListProgramPageTest, APhotoListShowsNothingAndAsksForNothing) {
    open(TypeCell::foto);
    drain();
    // One second is well past the 0.2 s within which a clip list reports its height, so a late
    // report would be seen here.
    loop().advance(1);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(owner.heights.empty());
    // A height handed to it is neither kept nor reported.
    list->heightMeasured(300);
    EXPECT_EQ(list->measuredHeight(), 0);
    EXPECT_TRUE(owner.heights.empty());
}

TEST_F(CardListProgramPageTest, BookmarkIconsFollowTheProgrammesBookmarks) {
    demo().addRoute("GET", "/api/v1/program/7/episode", Response::jsonText(itemsBody(1, 3, 3)));
    // The clip entry with id 1 is there on purpose. An episode with id 1 is also listed, and it
    // must stay unmarked because ids are matched within their own type.
    demo().addRoute("GET", "/api/v1/bookmark/7",
                    Response::jsonText(R"({"data":{"episode":[{"id":2}],"clip":[{"id":1}]},)"
                                       R"("status":{"code":0,"message_client":"","message_server":""}})"));
    open(TypeCell::episode);
    // The items may be loaded before the bookmarks are known, so the wait also covers the bookmark
    // list; without that the icon colours could be read too early.
    ASSERT_TRUE(support::drainAfter(
        [&] { return asked(2) && !owner.loaded.empty() && !list->bookmarks().myListEpisode().empty(); }));
    // Fetches the card afresh at each call, so the same helper can be used after the rows have
    // been redrawn.
    const auto tint = [&](int r) { return card(r).addPlaylistButton->tintColor(); };
    EXPECT_EQ(tint(0), platform::UIColor::white());
    // Only the episode with id 2, in row 1, is bookmarked and gets the blue tint.
    EXPECT_EQ(tint(1), platform::UIColor(0, 121 / 255.0, 1, 1));
    EXPECT_EQ(tint(2), platform::UIColor::white());
    EXPECT_EQ(card(1).seasonLabel->text(), "S1:E2");

    // Tapping the bookmarked one asks for its removal; the change refreshes the programme's list.
    demo().clearRoutes();
    demo().clearRequests();
    demo().addRoute("DELETE", "/api/v1/bookmark", Response::statusBlock(200, 0, "", ""));
    // The list is read back from the service after the removal, and this answer no longer holds id
    // 2.
    demo().addRoute("GET", "/api/v1/bookmark/7", Response::jsonText(kNoBookmarks));
    list->addPlaylistActionWithSender(card(1).addPlaylistButton.get());
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && list->bookmarks().myListEpisode().empty(); }));
    // Compared as a whole, order included: the refresh must follow the removal, or it could still
    // read the old bookmark.
    EXPECT_EQ(requests(), (std::vector<std::string>{"DELETE /api/v1/bookmark?id=2&type=episode",
                                                    "GET /api/v1/bookmark/7"}));
    EXPECT_EQ(tint(1), platform::UIColor::white());

    // "Bookmark list not found" clears every icon; other messages change nothing.
    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/bookmark/7",
                    Response::jsonText(R"({"data":{"episode":[{"id":2}]},)"
                                       R"("status":{"code":0,"message_client":"","message_server":""}})"));
    list->bookmarks().bookmarkChanged();
    // The removal above left the list empty, so a size of 1 can only come from the answer to this
    // refresh.
    ASSERT_TRUE(
        support::drainAfter([&] { return asked(1) && list->bookmarks().myListEpisode().size() == 1; }));
    list->bookmarks().showErrorMessage("Something else");
    EXPECT_EQ(list->bookmarks().myListEpisode().size(), 1u);
    // The message is recognised by its text, so a change of wording on either side would leave the
    // icons marked.
    list->bookmarks().showErrorMessage("Bookmark list not found");
    EXPECT_TRUE(list->bookmarks().myListEpisode().empty());
}

TEST_F(CardListProgramPageTest, AnAddNeedingSignInIsHandedToTheOwner) {
    demo().addRoute("GET", "/api/v1/program/7/extra", Response::jsonText(itemsBody(1, 1)));
    demo().addRoute("GET", "/api/v1/bookmark/7", Response::jsonText(kNoBookmarks));
    open(TypeCell::extras);
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !owner.loaded.empty(); }));
    demo().clearRequests();
    // The HTTP status is 200, so the refusal is carried only by code 13 in the status block. That
    // code makes the list turn to its owner for a sign-in.
    demo().addRoute("POST", "/api/v1/bookmark", Response::statusBlock(200, 13, "Sign in", ""));
    list->addPlaylistActionWithSender(card(0).addPlaylistButton.get());
    ASSERT_TRUE(support::drainAfter([&] { return asked(1) && owner.loginRequests == 1; }));
    // The bookmarks' refresh may reach the service before or after the add.
    const auto adds = requestsTo("POST", "/api/v1/bookmark");
    ASSERT_EQ(adds.size(), 1u);
    // The type sent is the singular "extra", although the list's kind is called extras.
    EXPECT_EQ(adds[0].body, R"({"id":1,"type":"extra"})");
}

// A new season starts the list again; the answers of a season picked before it are dropped, and
// the header names the season listed.
TEST_F(CardListProgramPageTest, AnswersOfAnEarlierSeasonAreDropped) {
    // The first id is ten times the season, so the ids tell which season an item came from: season
    // 2 gives 20 and 21, season 3 gives 30 and 31.
    demo().addRoute("GET", "/api/v1/program/7/episode", [](const demo_service::RecordedRequest& request) {
        const auto season = std::stoll(request.queryValue("season").value_or("1"));
        return Response::jsonText(itemsBody(static_cast<int>(season) * 10, 2, std::nullopt, season));
    });
    demo().addRoute("GET", "/api/v1/bookmark/7", Response::jsonText(kNoBookmarks));
    open(TypeCell::episode);
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !owner.loaded.empty(); }));
    demo().clearRequests();

    Defaults::set(DefaultsKeys::selectedSeason, std::string("2"));
    // The callback carries no season; the list reads it from Defaults, so the value has to be
    // stored before the call.
    list->didSelectCalendarItem();
    Defaults::set(DefaultsKeys::selectedSeason, std::string("3"));
    list->didSelectCalendarItem();
    // The old items are gone as soon as a season is picked, before any answer to the new request.
    EXPECT_TRUE(list->episodeData().empty());
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !list->episodeData().empty(); }));
    // Lets an answer for season 2 that is still under way come in, so that the checks below would
    // notice if its items were added or had replaced those of season 3.
    drain();

    EXPECT_EQ(list->episodeData().size(), 2u);
    EXPECT_EQ(list->episodeData().at(0).id, 30);
    // The owner is told of both picks, even though only the last one's items are kept.
    EXPECT_EQ(owner.seasons, (std::vector<std::int64_t>{2, 3}));
    const auto sent = requests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "GET /api/v1/program/7/episode?season=3&page=1&length=5"),
              sent.end());
    auto header = std::dynamic_pointer_cast<SeasonSectionView>(list->viewForHeader(*list->tableView(), 0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleButton->currentTitle(), "Season 3");
    const auto names = support::loggedEvents();
    EXPECT_EQ(std::count(names.begin(), names.end(), "season_clicked"), 2);
}

// The season button presents the programme's season picker over the list; a picked season is
// stored, the picker closes and the list asks for that season's first page.
TEST_F(CardListProgramPageTest, TheSeasonButtonOpensThePickerAndItsChoiceReloads) {
    demo().addRoute("GET", "/api/v1/program/7/episode", Response::jsonText(itemsBody(1, 2)));
    demo().addRoute("GET", "/api/v1/bookmark/7", Response::jsonText(kNoBookmarks));
    demo().addRoute("GET", "/api/v1/program/7/season",
                    Response::jsonText(R"({"data":[{"program_id":7,"season":1,"total_episode":8},)"
                                       R"({"program_id":7,"season":2,"total_episode":2}],)"
                                       R"("status":{"code":0,"message_client":"","message_server":""}})"));
    open(TypeCell::episode);
    ASSERT_TRUE(support::drainAfter([&] { return asked(2) && !owner.loaded.empty(); }));
    // From here on two requests are expected: the picker's season list and the first page of the
    // chosen season.
    demo().clearRequests();

    list->seasonButtonPressed();
    // Completes the pending presentation, so that the picker can be found as the presented
    // controller.
    platform::CATransaction::flush();
    auto* picker = dynamic_cast<ItemCalendarViewController*>(list->presentedViewController().get());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->programId(), 7);
    EXPECT_EQ(picker->modalPresentationStyle(), platform::UIModalPresentationStyle::overFullScreen);
    // The rows come from the service, so a row can be chosen only after the seasons have arrived.
    ASSERT_TRUE(
        loop().runUntil([&] { return picker->programSeasons().has_value(); }, support::kWaitTimeoutSeconds));
    // Rows count from 0, so row 1 is the second season in the answer, season 2.
    picker->chooseRow(1);
    platform::CATransaction::flush();
    EXPECT_EQ(list->presentedViewController(), nullptr);
    // The season is stored as text but kept as a number in the list's state, so the choice is
    // checked in both forms.
    EXPECT_EQ(Defaults::get(DefaultsKeys::selectedSeason), std::optional<std::string>("2"));
    EXPECT_EQ(list->state().selectedSeason, 2);
    ASSERT_TRUE(
        support::drainAfter([&] { return asked(2) && owner.seasons == std::vector<std::int64_t>{2}; }));
    drain();
    const auto sent = requests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "GET /api/v1/program/7/episode?season=2&page=1&length=5"),
              sent.end());
}

} // namespace
} // namespace orvo::testing
