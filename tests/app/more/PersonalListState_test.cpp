// The history, my-list detail and continue-watching presenters over a recording page and
// recording requests: what each asks for, the rows and paging each keeps, what it tells the page,
// and answers after the page has gone; no network and no window.
#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"
#include "Classes/UI/More/History/HistoryPresenter.hpp"
#include "Classes/UI/More/MorePresenter.hpp"
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include "ListRecorders.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace orvo::testing {
namespace {

// Puts the page last: page 2 with "order ASC" becomes "order ASC 2".
std::string pageOf(std::int64_t page, const std::string& how) {
    return how + " " + std::to_string(page);
}

// What each request case is written down as.
struct Asked {
    // std::visit needs an overload for each case of both API variants. A case added to HistoryApi
    // or MyListDetailApi stops the tests from compiling until it gets a text here.
    std::string operator()(const HistoryApi::getHistoryPage& c) const { return pageOf(c.page, "page"); }
    std::string operator()(const HistoryApi::getHistoryByOrder& c) const {
        return pageOf(c.page, "order " + c.dir);
    }
    std::string operator()(const HistoryApi::getHistoryByLatest& c) const {
        return pageOf(c.page, "latest " + c.order);
    }
    std::string operator()(const HistoryApi::addBookmarkPage& c) const {
        return "add " + std::to_string(c.id);
    }
    // My-list detail removals are written down by this overload too, since they are sent as
    // HistoryApi requests.
    std::string operator()(const HistoryApi::removeBookmarkPage& c) const {
        return "remove " + std::to_string(c.id);
    }
    std::string operator()(const HistoryApi::getHistory&) const { return "whole"; }
    std::string operator()(const HistoryApi::removeHistory&) const { return "clear"; }
    std::string operator()(const HistoryApi::postHistory&) const { return "position"; }
    std::string operator()(const MyListDetailApi::getListBookmarkById& c) const {
        return "whole " + std::to_string(c.id);
    }
    std::string operator()(const MyListDetailApi::getListBookmarkIdByPage& c) const {
        return pageOf(c.page, "page");
    }
    std::string operator()(const MyListDetailApi::getListBookmarkByOrder& c) const {
        // Detail names both direction and column, "order ASC title 1", where history's text for
        // the same menu entry is "order ASC 1".
        return pageOf(c.page, "order " + c.dir + " " + c.order);
    }
    std::string operator()(const MyListDetailApi::getListBookmarkByLatest& c) const {
        return pageOf(c.page, "latest " + c.order);
    }
    std::string operator()(const MyListDetailApi::getMyListDetail&) const { return "detail"; }
};

// Replaces the sending step and leaves the rest of the presenter as it is. Nothing answers by
// itself: the test calls answered() when it wants an answer to arrive, and names the Call there,
// which is why it is not recorded here.
class FakeHistory : public HistoryPresenter {
public:
    using HistoryPresenter::HistoryPresenter;
    std::vector<std::string> asked;

protected:
    void request(HistoryApi target, Call) override { asked.push_back(std::visit(Asked{}, target.value)); }
};

// Page requests and removals go into one list, so the tests also see the order between them.
class FakeDetail : public MyListDetailPresenter {
public:
    using MyListDetailPresenter::MyListDetailPresenter;
    std::vector<std::string> asked;

protected:
    void request(MyListDetailApi target, bool) override {
        asked.push_back(std::visit(Asked{}, target.value));
    }
    void requestRemoval(HistoryApi target) override { asked.push_back(std::visit(Asked{}, target.value)); }
};

class FakeWatch : public ContinueWatchPresenter {
public:
    using ContinueWatchPresenter::ContinueWatchPresenter;
    std::vector<std::string> asked;

protected:
    // std::get throws when the target holds another case, so an unexpected kind of request fails
    // the test instead of being written down wrongly.
    void requestPage(MoreWatchApi target) override {
        asked.push_back(pageOf(std::get<MoreWatchApi::listWatch>(target.value).page, "page"));
    }
    void requestRemoval(std::int64_t id, const std::string& type, std::size_t index) override {
        // Id, type and row in one text: "remove 5/episode@4" is item 5 at row 4.
        asked.push_back("remove " + std::to_string(id) + "/" + type + "@" + std::to_string(index));
    }
};

class FakeMenu : public MorePresenter {
public:
    using MorePresenter::MorePresenter;
    std::vector<std::string> asked;

protected:
    void requestStrip(MoreWatchApi target) override {
        asked.push_back(pageOf(std::get<MoreWatchApi::listWatch>(target.value).page, "strip"));
    }
    void requestNewsToken(ApiConstant target) override {
        // The token becomes part of the text, so a test can tell which one the presenter picked.
        asked.push_back("news " + std::string(std::get<ApiConstant::tokenNews>(target.value).hostToken));
    }
};

class MyListRefreshes : public MyListViewProtocol {
public:
    void refreshMyList() override { ++count; }
    int count = 0;
};

// A page of `rows` items (content ids from `firstId`), with `code` and an image path.
template <class Model, class Item>
Model pageModel(std::size_t rows, std::int64_t code, std::int64_t firstId = 1) {
    // Builds the model directly, without JSON, so these tests do not depend on the decoders.
    Model model;
    model.status.code = code;
    model.status.messageClient = code == 0 ? "" : "Refused " + std::to_string(code);
    // A refusal carries neither data nor meta, whatever `rows` says, while 0 rows with code 0
    // still give a present but empty list. The pagination keeps its defaults, so a test that
    // depends on the number of pages sets it itself.
    if (code == 0) {
        std::vector<Item> items(rows);
        for (std::size_t i = 0; i < rows; ++i) {
            // Ids run on from firstId: 10 rows from 50 are 50 to 59. A different start lets a test
            // tell new rows from the ones they replace.
            items[i].contentId = firstId + static_cast<std::int64_t>(i);
            items[i].contentType = "episode";
        }
        model.data = items;
        model.meta.emplace();
        model.meta->imagePath = "https://img.example/";
    }
    return model;
}

// The model and item types cannot be deduced from the arguments, so these wrappers name each pair
// once.
HistoryModel historyPage(std::size_t rows, std::int64_t code = 0, std::int64_t firstId = 1) {
    return pageModel<HistoryModel, HistoryListModel>(rows, code, firstId);
}
MyListDetailModel detailPage(std::size_t rows, std::int64_t code = 0, std::int64_t firstId = 1) {
    return pageModel<MyListDetailModel, MyListDetailDataModel>(rows, code, firstId);
}
ContinueWatchModel watchPage(std::size_t rows, std::int64_t code = 0, std::int64_t firstId = 1) {
    return pageModel<ContinueWatchModel, ItemContinueWatchPageModel>(rows, code, firstId);
}

// The kind matters as well as the text: for history an undecodable answer brings up the
// placeholder, while a network failure shows just its message.
const ApiFailure kUndecodable{ApiFailure::Kind::decode, "Internal Error"};
const ApiFailure kOffline{ApiFailure::Kind::network, "offline"};

class PersonalListStateTest : public support::AppFixture {
protected:
    // Hands out what the page was told since the last take, so each expectation covers one step.
    // Taking without looking drops the calls of the set-up.
    std::vector<std::string> takeCalls() {
        auto calls = std::move(page->calls);
        // A moved-from vector has no specified content, so it is emptied explicitly before it
        // records again.
        page->calls.clear();
        return calls;
    }
    // Held by pointer so that a test can destroy the page while its presenters live on. After that
    // takeCalls() must not be used.
    std::unique_ptr<ListRecorder> page = std::make_unique<ListRecorder>();
};

using Call = HistoryPresenter::Call;

TEST_F(PersonalListStateTest, HistoryPagesInTheChosenOrderUntilTheServiceEnds) {
    FakeHistory history(page.get());
    history.viewLoaded();
    // A reference, so each later check sees the state as the step before left it.
    const auto& state = history.state();
    EXPECT_EQ(history.asked, std::vector<std::string>{"page 1"});
    EXPECT_TRUE(state.list && state.list->isLoading());
    // The argument is the distance left to the end of the rows; 0 means the end is reached.
    history.scrolled(0);
    EXPECT_EQ(history.asked.size(), 1u) << "nothing more while a page is on its way";

    // An answer marked storedPage also goes into Defaults. The full page of 10 moves the next page
    // to 2.
    history.answered(Call::storedPage, historyPage(10));
    EXPECT_EQ(state.paging.count(), 10u);
    EXPECT_EQ(state.paging.currentPage, 2);
    EXPECT_EQ(state.imagePath, "https://img.example/");
    EXPECT_EQ(*state.list, LoadState<std::size_t>::loaded(10));
    EXPECT_TRUE(Defaults::get(DefaultsKeys::history).has_value()) << "the unsorted page is stored";
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"start", "rows", "stop"}));

    // Exactly 10 is already too far, so the limit itself does not count as near.
    history.scrolled(10);
    EXPECT_EQ(history.asked.size(), 1u) << "not within 10 points of the end";
    history.scrolled(0);
    EXPECT_EQ(history.asked.back(), "page 2");
    // Code 1 on a later page means the rows have ended, not that the load failed: no message is
    // told, the ten rows stay, and isDone stops further scrolling from asking.
    history.answered(Call::storedPage, historyPage(0, 1));
    EXPECT_TRUE(state.paging.isDone);
    EXPECT_EQ(state.paging.count(), 10u);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"start", "stop"})) << "no placeholder over rows";
    history.scrolled(0);
    EXPECT_EQ(history.asked.size(), 2u);

    // A new order starts over, so the end reached in the old order must not block it. The check of
    // isDone comes before any answer: choosing the order resets it.
    history.sortChosen("A-Z");
    EXPECT_EQ(state.order, "ASC");
    EXPECT_FALSE(state.paging.isDone);
    // Ids from 50 show that these are new rows: appending would have given 20 rows with id 1 still
    // first.
    history.answered(Call::page, historyPage(10, 0, 50));
    EXPECT_EQ(state.paging.count(), 10u) << "page 1 of a new order replaces the rows";
    EXPECT_EQ(state.paging.at(0)->contentId, 50);
    history.scrolled(0);
    // Page 2 of the A-Z order is still unanswered here, yet the new order is asked for at once. A
    // pending page holds back scrolling, not sorting.
    history.sortChosen("Latest Post");
    EXPECT_EQ(history.asked,
              (std::vector<std::string>{"page 1", "page 2", "order ASC 1", "order ASC 2", "latest date 1"}));
    EXPECT_EQ(state.order, "date");
}

TEST_F(PersonalListStateTest, HistoryBookmarkTapsFollowTheRowsMarkAndReloadTheWholeHistory) {
    FakeHistory history(page.get());
    // The second row gets a bookmark mark and the first has none, so the same tap adds item 1 and
    // removes item 2.
    auto first = historyPage(2);
    (*first.data)[1].isBookmark = 1;
    history.answered(Call::page, first);
    takeCalls();
    history.bookmarkTapped(0);
    history.bookmarkTapped(1);
    history.bookmarkTapped(7);
    EXPECT_EQ(history.asked, (std::vector<std::string>{"add 1", "remove 2"}))
        << "a row past the end asks nothing";
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"start"}) << "only the removal shows the loading";

    // The added bookmark is confirmed by its status alone, and the presenter then asks for the
    // whole history to bring the marks up to date.
    history.answered(Call::bookmarkAdd, historyPage(0));
    EXPECT_EQ(*history.state().bookmark, LoadState<bool>::loaded(true));
    EXPECT_EQ(history.asked.back(), "whole");
    // The 13 rows replace the 2 shown before and are not added to them.
    history.answered(Call::history, historyPage(13));
    EXPECT_EQ(history.state().paging.count(), 13u);
    EXPECT_EQ(history.state().paging.currentPage, 2) << "paging goes on after the rows the reload brought";

    // Code 13 sends the user to the login, and its text is still kept as the bookmark's failure.
    history.answered(Call::bookmarkAdd, historyPage(0, 13));
    EXPECT_EQ(*history.state().bookmark, LoadState<bool>::failed("Refused 13"));
    EXPECT_EQ(takeCalls().back(), "login");
}

// What a failed history load keeps and shows, and what clearing leaves.
TEST_F(PersonalListStateTest, HistoryFailuresAndClearing) {
    // The order of the calls is part of the check. An undecodable answer tells its message before
    // the placeholder, a refusal the other way round, and a network failure shows no placeholder
    // at all.
    const struct {
        const char* name;
        Call call;
        ApiOutcome<HistoryModel> answer;
        std::string text;
        std::vector<std::string> calls;
    } cases[] = {
        {"offline", Call::page, kOffline, "offline", {"message:offline", "stop"}},
        {"undecodable",
         Call::page,
         kUndecodable,
         "Internal Error",
         {"message:Internal Error", "placeholder", "stop"}},
        {"refused",
         Call::storedPage,
         historyPage(0, 5),
         "Refused 5",
         {"placeholder", "message:Refused 5", "stop"}},
        {"a refused clearing shows no placeholder",
         Call::clear,
         historyPage(0, 5),
         "Refused 5",
         {"message:Refused 5", "stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new presenter with 3 rows for each case, so that there are rows a failure could lose
        // and no earlier failure is left in the state.
        FakeHistory history(page.get());
        history.answered(Call::page, historyPage(3));
        takeCalls();
        history.answered(c.call, c.answer);
        // Clearing records its outcome in `clearing`, apart from the list's own load. The pointer
        // is checked before it is followed, because a load that has not failed has no failure text
        // to give.
        const std::string* kept =
            c.call == Call::clear ? history.state().clearing->failure() : history.state().list->failure();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(*kept, c.text);
        EXPECT_EQ(history.state().paging.count(), 3u) << "the rows stay";
        EXPECT_EQ(takeCalls(), c.calls);
    }

    FakeHistory history(page.get());
    history.answered(Call::page, historyPage(10));
    history.clearTapped();
    EXPECT_EQ(history.asked, std::vector<std::string>{"clear"});
    // Drops what the tap itself told the page, so the last check covers the answer alone.
    takeCalls();
    // A confirmed clearing empties the rows and sets paging back to page 1 without asking for the
    // list again.
    history.answered(Call::clear, historyPage(0));
    EXPECT_EQ(history.state().paging.count(), 0u);
    EXPECT_EQ(history.state().paging.currentPage, 1);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"rows", "placeholder", "stop"}));
}

TEST_F(PersonalListStateTest, DetailPagesItsProgrammeAndReloadsBothListsAfterARemoval) {
    MyListRefreshes myList;
    FakeDetail detail(page.get());
    // The programme and the My List view to refresh are handed over before viewLoaded(), which
    // sends the first request.
    detail.open({3, "Harbour"}, &myList);
    detail.viewLoaded();
    const auto& state = detail.state();
    EXPECT_EQ(state.input.title, "Harbour");
    auto first = detailPage(10);
    first.meta->pagination.totalPage = 2;
    detail.pageAnswered(true, first);
    EXPECT_EQ(state.paging.currentPage, 2);
    EXPECT_EQ(state.imagePath, "https://img.example/");

    // In the service's order paging stops after the last page the service names.
    auto full = detailPage(10, 0, 11);
    // Page 2 of 2 is the last. The next page becomes 3, but the scroll that follows asks nothing,
    // so no "page 3" appears among the requests.
    full.meta->pagination.totalPage = 2;
    detail.scrolled(0);
    detail.pageAnswered(true, full);
    detail.scrolled(0);
    EXPECT_EQ(state.paging.currentPage, 3);
    EXPECT_EQ(state.paging.count(), 20u);
    detail.sortChosen("A-Z");
    // The sorted answer passes false and sets no page total; scrolling to its end does ask for
    // page 2. Its ids start at 30, so row 0 is item 30 for the removal below.
    detail.pageAnswered(false, detailPage(10, 0, 30));
    detail.scrolled(0);
    EXPECT_EQ(detail.asked,
              (std::vector<std::string>{"page 1", "page 2", "order ASC title 1", "order ASC title 2"}));
    takeCalls();

    detail.removeTapped(0);
    EXPECT_EQ(detail.asked.back(), "remove 30");
    // A confirmed removal refreshes My List once and asks for the whole programme list from page
    // 1, leaving the chosen order behind.
    detail.removalAnswered(historyPage(0));
    EXPECT_EQ(*state.removal, LoadState<bool>::loaded(true));
    EXPECT_EQ(myList.count, 1);
    EXPECT_EQ(detail.asked.back(), "whole 3");
    EXPECT_EQ(state.paging.currentPage, 1);
    // On this reload code 1 clears the rows, whereas on history's second page it left them
    // standing.
    detail.pageAnswered(true, detailPage(0, 1));
    EXPECT_EQ(state.paging.count(), 0u) << "an empty answer replaces the rows";
    EXPECT_FALSE(state.paging.isMoreDataAvailable);
    // Two starts come before the first stop, so the reload is already under way when the removal's
    // loading ends.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"start", "start", "stop", "rows", "placeholder", "stop"}));

    // Here code 13 is told as a message like other refusals, with no "login" call as in history.
    // My List is not refreshed again, so the count stays 1.
    detail.removalAnswered(historyPage(0, 13));
    EXPECT_EQ(*state.removal, LoadState<bool>::failed("Refused 13"));
    EXPECT_EQ(myList.count, 1);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"placeholder", "message:Refused 13", "stop"}));
}

TEST_F(PersonalListStateTest, ContinueWatchKeepsItsRowsAndDropsOnlyConfirmedRemovals) {
    FakeWatch watch(page.get());
    watch.viewLoaded();
    watch.listWatchAnswered(watchPage(10));
    const auto& state = watch.state();
    EXPECT_EQ(state.paging.count(), 10u);
    EXPECT_EQ(state.imagePath, "https://img.example/");
    watch.scrolled(0);
    watch.listWatchAnswered(watchPage(0, 1));
    EXPECT_TRUE(state.paging.isDone);
    // The later failure replaces the outcome of the load, and the rows are left alone.
    watch.listWatchAnswered(kOffline);
    EXPECT_EQ(*state.list, LoadState<std::size_t>::failed("offline"));
    takeCalls();

    // Ids start at 1, so row 4 is item 5.
    watch.removeTapped(4);
    EXPECT_EQ(watch.asked, (std::vector<std::string>{"page 1", "page 2", "remove 5/episode@4"}));
    watch.deleteAnswered(5, "episode", 4, watchPage(0, 2));
    EXPECT_EQ(state.paging.count(), 10u) << "a refusal keeps the row";
    EXPECT_EQ(*state.removal, LoadState<bool>::failed("Refused 2"));
    // Confirmed: the row the tap named, else wherever the item is now, else nothing.
    watch.deleteAnswered(5, "episode", 4, watchPage(0));
    EXPECT_EQ(state.paging.at(4)->contentId, 6);
    // Row 0 holds item 1, not 9, so the item is looked up by id and type. That leaves 1, 2, 3, 4,
    // 6, 7, 8, 10, with item 10 at row 7.
    watch.deleteAnswered(9, "episode", 0, watchPage(0));
    EXPECT_EQ(state.paging.count(), 8u);
    EXPECT_EQ(state.paging.at(7)->contentId, 10);
    // With no match nothing is removed, and the page is told "stop" without "rows".
    watch.deleteAnswered(999, "episode", 0, watchPage(0));
    EXPECT_EQ(state.paging.count(), 8u);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"start", "placeholder", "message:Refused 2", "stop",
                                                     "rows", "stop", "rows", "stop", "stop"}));
}

// The menu's strip follows who is signed in and the service's answers; a failure keeps it.
TEST_F(PersonalListStateTest, TheMenuStripFollowsTheSignedInUserAndTheServicesAnswers) {
    FakeMenu menu(page.get());
    menu.appeared();
    EXPECT_FALSE(menu.state().profile);
    EXPECT_TRUE(menu.asked.empty()) << "a visitor has no strip to ask for";
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"menu"});

    ProfileModel user;
    // Storing a profile is all that signs a user in here. The same presenter notices it at the
    // next appeared(), so the profile is read anew and not kept from its creation.
    ProfileStore::write(user);
    menu.appeared();
    EXPECT_EQ(menu.asked, std::vector<std::string>{"strip 1"});
    EXPECT_EQ(menu.state().stripItems(), nullptr) << "nothing listed before the answer";
    menu.listWatchAnswered(watchPage(3));
    ASSERT_NE(menu.state().stripItems(), nullptr);
    EXPECT_EQ(menu.state().stripItems()->size(), 3u);
    // A network failure and code 1 are treated differently: the first keeps the three items, the
    // second removes the strip.
    menu.listWatchAnswered(kOffline);
    EXPECT_EQ(menu.state().stripItems()->size(), 3u) << "a failure keeps the strip";
    EXPECT_EQ(*menu.state().watch, LoadState<std::size_t>::failed("offline"));
    menu.listWatchAnswered(watchPage(0, 1));
    EXPECT_EQ(menu.state().stripItems(), nullptr) << "code 1: nothing to continue";
    // "menu" follows an answer that changes the strip. The offline answer changes nothing, so it
    // brings a message and no "menu".
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"start", "menu", "menu", "stop", "message:offline",
                                                     "stop", "menu", "stop"}));
}

TEST_F(PersonalListStateTest, SigningOutDropsTheUserAndTheStripThenAsksForTheNewsToken) {
    ProfileStore::write(ProfileModel{});
    // Stored before the sign-out so that the news request can be checked for this very text.
    Defaults::set(DefaultsKeys::token, "menu-signout-visitor-token");
    FakeMenu menu(page.get());
    menu.appeared();
    menu.listWatchAnswered(watchPage(2));
    takeCalls();

    menu.signOutRefused("Try later");
    EXPECT_EQ(*menu.state().signOut, LoadState<bool>::failed("Try later"));
    EXPECT_TRUE(menu.state().profile) << "a refused sign-out leaves the user signed in";
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"message:Try later", "stop"}));

    // Profile and strip are both dropped, and the news request is recorded within the same call,
    // before any further answer.
    menu.signedOut();
    EXPECT_EQ(*menu.state().signOut, LoadState<bool>::loaded(true));
    EXPECT_FALSE(menu.state().profile);
    EXPECT_FALSE(menu.state().strip);
    EXPECT_EQ(menu.asked.back(), "news menu-signout-visitor-token");
    TrendingModel token;
    token.data.newsToken = "news-1";
    menu.newsTokenAnswered(token);
    EXPECT_EQ(*menu.state().newsToken, LoadState<std::string>::loaded("news-1"));
    // The first four calls belong to the sign-out, the last two to the token's answer. The menu is
    // redrawn before "logout" is told.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"menu", "logout", "start", "stop", "news:news-1", "stop"}));

    // The failure replaces the loaded token in the state, so the old value does not linger there.
    menu.newsTokenAnswered(kUndecodable);
    EXPECT_EQ(*menu.state().newsToken, LoadState<std::string>::failed("Internal Error"));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"stop"}) << "a failed token is not told";
}

// The bookmark presenter keeps the last accepted list through later failures and how each request
// went, also once its view has gone.
TEST_F(PersonalListStateTest, TheBookmarkPresenterKeepsTheLastListAndEachRequestsOutcome) {
    // Built without a view, so every answer below has to be handled with nobody to tell.
    auto bookmarks = std::make_shared<MyListPresenter>(nullptr);
    // A default-made model counts as accepted, which the changeAnswered() calls below also rely
    // on.
    MyListModel list;
    list.data = std::vector<MyListDataModel>(3);
    bookmarks->listAnswered(list);
    EXPECT_EQ(bookmarks->state().programmes().size(), 3u);
    EXPECT_EQ(*bookmarks->state().listLoad, LoadState<std::size_t>::loaded(3));

    MyListModel refused;
    refused.status.code = 5;
    refused.status.messageClient = "Try later";
    bookmarks->listAnswered(refused);
    // Two failures in a row: the load keeps the latest one, "offline" and not "Try later".
    bookmarks->listAnswered(kOffline);
    EXPECT_EQ(bookmarks->state().programmes().size(), 3u) << "failures keep the list shown";
    EXPECT_EQ(*bookmarks->state().listLoad, LoadState<std::size_t>::failed("offline"));

    // The first argument says whether the programme was on the list before the change. A success
    // stores the opposite, so false gives true; a refusal stores its text whichever way the change
    // went.
    bookmarks->changeAnswered(false, MyListModel{});
    EXPECT_EQ(*bookmarks->state().change, LoadState<bool>::loaded(true)) << "added: on the list";
    bookmarks->changeAnswered(true, MyListModel{});
    EXPECT_EQ(*bookmarks->state().change, LoadState<bool>::loaded(false));
    bookmarks->changeAnswered(true, refused);
    EXPECT_EQ(*bookmarks->state().change, LoadState<bool>::failed("Try later"));
    // Code 13 needs no view either: its message is kept as the outcome of the check.
    CheckMyListModel check;
    check.status.code = 13;
    check.status.messageClient = "Please sign in";
    bookmarks->checkAnswered(check);
    EXPECT_EQ(*bookmarks->state().check, LoadState<CheckMyListModel>::failed("Please sign in"));
    bookmarks->byProgramAnswered(kUndecodable);
    EXPECT_EQ(*bookmarks->state().byProgram, LoadState<MyListByProgramModel>::failed("Internal Error"));
}

// Answers after the page has gone are kept and told nowhere; the stored copy is the session's.
TEST_F(PersonalListStateTest, AnswersAfterThePageHasGoneAreKept) {
    FakeHistory history(page.get());
    FakeDetail detail(page.get());
    FakeWatch watch(page.get());
    // The test gives the presenters no notice that the page is gone, so each has to find that out
    // before telling it anything.
    page.reset();
    history.answered(Call::storedPage, historyPage(4));
    detail.pageAnswered(true, detailPage(2));
    watch.listWatchAnswered(watchPage(3));
    EXPECT_EQ(history.state().paging.count(), 4u);
    EXPECT_TRUE(Defaults::get(DefaultsKeys::history).has_value());
    EXPECT_EQ(detail.state().paging.count(), 2u);
    EXPECT_EQ(watch.state().paging.count(), 3u);
    // The request is marked as finished without a page too, so a presenter is not left waiting for
    // ever.
    EXPECT_FALSE(watch.state().paging.isRequesting);
}

} // namespace
} // namespace orvo::testing
