// The short-video search: its requests and answers through the interactor, and the screen's
// states, history, paging, follow buttons and ways out.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/HeaderHistoryTalentSearchNewCollectionViewCell.hpp"
#include "Classes/UGC/TalentSearch/HistoryTalentSearchNewCollectionViewCell.hpp"
#include "Classes/UGC/TalentSearch/SearchHistory.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewInteractor.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewListSource.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/UserTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/VideoTalentSearchNewCollectionViewCell.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using platform::IndexPath;
using testing::shortVideoBody;

constexpr const char* kSearchUsers = "/ugc-vote/api/v1/search/users";
constexpr const char* kSearchVideos = "/ugc-vote/api/v1/search/videos";
constexpr const char* kFollow = "/ugc-vote/api/v1/user/follow";
constexpr const char* kUnfollow = "/ugc-vote/api/v1/user/unfollow";

// What the search screen was told, in order, as the presenter judged the interactor's answers: the
// loading switches, each drawing of the list (with the error it shows), the follow alerts.
class SearchOutputRecorder : public SearchTalentNewViewProtocol {
public:
    // Tests compare this list whole, so an extra, missing or reordered call fails them.
    std::vector<std::string> reports;
    // Stands for the search field: the presenter reads it through searchText() and a tapped past
    // search writes it through fillSearchField().
    std::string text;

    std::string searchText() const override { return text; }
    void fillSearchField(const std::string& filled) override { text = filled; }
    void showSearchLoading(bool on) override { reports.push_back(on ? "loading on" : "loading off"); }
    // Records nothing, as does showFollowLoading() below, so the expected lists in the tests do
    // not mention these two calls.
    void endRefreshing() override {}
    // Folds a drawing into one string: "list" or "list top" for a jump to the start, then " error
    // " and the message when the state holds one, as in "list top error Server sad".
    void drawList(const SearchTalentNewState& state, bool toTop) override {
        reports.push_back(std::string(toTop ? "list top" : "list") +
                          (state.errorMessage ? " error " + *state.errorMessage : ""));
    }
    void stopLoadMore() override { reports.push_back("footer stopped"); }
    void showFollowLoading(bool) override {}
    void showFollowFailure(const std::string& message) override {
        reports.push_back("follow failure: " + message);
    }
    void showSignInPrompt() override { reports.push_back("sign in"); }
};

class SearchTalentNewTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerDialogNibs();
    }

    void signIn() { testing::signInShortVideoUser(); }

    // Keeps the requests whose path starts with the short-video prefix; rfind with position 0 can
    // match only at the start. Other traffic, such as the feed's post to "/api/", is left out of
    // the counts. The result is a copy and does not grow with later requests.
    std::vector<demo_service::RecordedRequest> searchRequests() {
        std::vector<demo_service::RecordedRequest> own;
        for (auto& request : demo().requests())
            if (request.path.rfind("/ugc-vote/api/v1/", 0) == 0)
                own.push_back(request);
        return own;
    }
    // Runs the loop until at least that many requests are in, and returns false when the time runs
    // out first. More requests than asked for also satisfy it, so a test that needs an exact
    // number checks the size itself after drain().
    bool waitForSearchRequests(std::size_t count) {
        return loop().runUntil([&] { return searchRequests().size() >= count; },
                               support::kWaitTimeoutSeconds);
    }

    // Just the names, in the order logged; a test that needs the parameters reads the calls
    // themselves.
    std::vector<std::string> loggedEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent"))
            names.push_back(call.name);
        return names;
    }

    // The interactor alone, reporting to a presenter over a recording screen.
    std::shared_ptr<SearchOutputRecorder> recorder = std::make_shared<SearchOutputRecorder>();
    // Its initialiser reads recorder, so it has to stay declared after it: members are initialised
    // in the order of declaration.
    std::shared_ptr<SearchTalentNewPresenter> presenter = recordingPresenter();
    // The presenter is given a plain pointer to the recorder. The fixture owns the recorder and
    // declares it first, so it is destroyed after the presenter member.
    std::shared_ptr<SearchTalentNewPresenter> recordingPresenter() {
        auto made = std::make_shared<SearchTalentNewPresenter>();
        made->view = recorder.get();
        return made;
    }
    // Connects to whichever presenter the member holds at the moment of the call. A test that
    // replaces the presenter must do so before asking for an interactor.
    SearchTalentNewInteractor interactor() {
        SearchTalentNewInteractor made;
        made.output = presenter;
        return made;
    }

    // The search screen in a tab bar (tab 1, inside its navigation controller), on screen.
    void openScreen() {
        // Each call builds a new screen with its own presenter and state, which lets a table test
        // open one per case. What is stored on the device carries over from case to case.
        screen = ModuleBuilder::createSearchTalentNewModule();
        navigation = std::make_shared<platform::UINavigationController>(screen);
        tabs = std::make_shared<platform::UITabBarController>();
        tabs->setViewControllers({std::make_shared<platform::UIViewController>(), navigation});
        tabs->setSelectedIndex(1);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        // field() and list() dereference the screen's outlets, so the view is loaded before a test
        // can use them.
        screen->loadViewIfNeeded();
    }

    platform::UITextField& field() { return *screen->searchField.get(); }
    platform::UICollectionView& list() { return *screen->collectionView.get(); }

    // Types `text` and presses return; waits for the answer when a request goes out.
    void searchFor(const std::string& text) {
        // Counted before return is pressed, so the wait is for one new request: after two earlier
        // searches it waits for a third.
        const auto before = searchRequests().size();
        field().setText(text);
        screen->textFieldShouldReturn(field());
        if (text.find_first_not_of(" \t") == std::string::npos)
            return; // blanks only: nothing is sent
        // A failed ASSERT here leaves this helper but not the test that called it, which goes on
        // with its next line.
        ASSERT_TRUE(waitForSearchRequests(before + 1));
        // The wait above ends as soon as the request has gone out; the answer still has to be
        // handled before the caller looks at the list.
        drain();
    }

    // The cell the screen gives for that place; the fixture holds the last few so that a test can
    // keep a reference to one.
    std::shared_ptr<platform::UICollectionViewCell> cell(int section, int item) {
        // Asks the screen's own list code for the cell, so a row can be checked whether or not it
        // fits on screen. The order of the arguments turns round here: this helper takes the
        // section first, forItem takes the item first.
        held.push_back(screen->lists().cellForItem(list(), IndexPath::forItem(item, section)));
        return held.back();
    }
    // Gives the two lines of a notice. Any other kind of cell gives a marker pair, so a wrong cell
    // shows up as a readable mismatch instead of a null dereference.
    std::pair<std::string, std::string> message(int section = 0) {
        auto* empty = dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(cell(section, 0).get());
        if (!empty)
            return {"<not a message>", ""};
        return {empty->topLabel->text(), empty->botLabel->text()};
    }
    // The reference stays good after this returns because cell() keeps its cell in held. A cell of
    // another type makes the cast throw, which fails the test.
    UserTalentSearchNewCollectionViewCell& userCell(int row) {
        return dynamic_cast<UserTalentSearchNewCollectionViewCell&>(*cell(0, row));
    }
    // Nothing stored and an empty stored list both come out as no titles here; a test that has to
    // tell them apart calls SearchHistory::read() itself.
    std::vector<std::string> storedTitles() {
        std::vector<std::string> titles;
        for (const auto& entry : SearchHistory::read().value_or(std::vector<SearchHistoryEntry>{}))
            titles.push_back(entry.at("title"));
        return titles;
    }

    std::shared_ptr<SearchTalentNewViewController> screen;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UITabBarController> tabs;
    std::shared_ptr<platform::UIWindow> window;
    std::vector<std::shared_ptr<platform::UICollectionViewCell>> held;
};

TEST_F(SearchTalentNewTest, RequestsCarryTheQueryPagingAndTheTokenTheServiceExpects) {
    demo().addRoute("POST", kFollow, Response::jsonText(shortVideoBody("follow-created.json"), 201));
    demo().addRoute("POST", kUnfollow, Response::jsonText(shortVideoBody("follow-created.json")));
    // Signed out goes first because signing in lasts for the rest of the test.
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        if (signedIn)
            signIn();
        // Starts the count again, since the second round would otherwise be satisfied at once by
        // the four requests of the first.
        demo().clearRequests();
        auto made = interactor();
        // The four requests go out without waiting for each other, so the loop below tells them
        // apart by path and relies on no order of arrival.
        made.searchUser("dance & song", 1, 0, false);
        made.searchVideo("dance", 3, 10, true);
        made.followUser(12);
        made.unfollowUser(13);
        ASSERT_TRUE(waitForSearchRequests(4));
        drain();
        for (const auto& request : searchRequests()) {
            SCOPED_TRACE(request.path);
            if (request.path == kSearchUsers) {
                // The ampersand must reach the service as part of the query; sent unescaped it
                // would end the value after "dance ".
                EXPECT_EQ(request.queryValue("q"), "dance & song");
                EXPECT_EQ(request.queryValue("page"), "1");
                EXPECT_EQ(request.queryValue("length"), "0");
                // The user search and the follow calls carry different tokens: "session-token"
                // here, "login-new-token" for follow and unfollow. Signed out, the header is
                // missing altogether, not empty.
                EXPECT_EQ(request.header("Authorization"),
                          signedIn ? std::optional<std::string>("session-token") : std::nullopt);
            } else if (request.path == kSearchVideos) {
                EXPECT_EQ(request.queryValue("page"), "3");
                EXPECT_EQ(request.queryValue("length"), "10");
            } else {
                EXPECT_EQ(request.method, "POST");
                // Both sides are parsed, so spacing in the body does not matter. The ids 12 and 13
                // differ so that swapped follow and unfollow calls would be noticed.
                EXPECT_EQ(boost::json::parse(request.body),
                          boost::json::parse(request.path == kFollow ? R"({"follow_to":12})"
                                                                     : R"({"follow_to":13})"));
                EXPECT_EQ(request.header("Authorization"),
                          signedIn ? std::optional<std::string>("login-new-token") : std::nullopt);
            }
        }
    }
}

// An answer that decodes is judged by its status, even when that is 500: its message is shown and
// the list goes to the top. One that does not decode gives "Internal Error" and leaves the list
// where it is. On a further page the two searches differ: the user search stays silent about an
// undecodable answer, the video search draws the error. A 404 is drawn without an error.
TEST_F(SearchTalentNewTest, AnswersAreJudgedAsFirstOrFurtherPagesByTheirStatus) {
    const struct {
        const char* name;
        Response answer;
        bool isVideo;
        bool isLoadMore;
        std::vector<std::string> reports;
    } cases[] = {
        {"users, 200",
         Response::jsonText(shortVideoBody("search-users.json")),
         false,
         false,
         {"loading off", "list top"}},
        {"users, 500 with a body",
         Response::statusBlock(500, 500, "Server sad", "x"),
         false,
         false,
         {"loading off", "list top error Server sad"}},
        {"users, further page",
         Response::jsonText(shortVideoBody("search-users.json")),
         false,
         true,
         {"list"}},
        {"users, further page refused",
         Response::statusBlock(500, 500, "Server sad", "x"),
         false,
         true,
         {"list", "footer stopped"}},
        {"users, undecodable",
         Response::text("<html>", 502, "text/html"),
         false,
         false,
         {"loading off", "list error Internal Error"}},
        {"users, further page undecodable", Response::jsonText("[]"), false, true, {}},
        {"users, further page dropped", Response::jsonText("{}").withFault(Fault::reset), false, true, {}},
        {"videos, 404",
         Response::statusBlock(404, 404, "none", "x"),
         true,
         false,
         {"loading off", "list top"}},
        {"videos, further page undecodable",
         Response::jsonText(R"({"data":"x"})"),
         true,
         true,
         {"list error Internal Error"}},
        {"videos, dropped",
         Response::jsonText("{}").withFault(Fault::reset),
         true,
         false,
         {"loading off", "<any>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is routed again for each case, and the route given last has to be the one
        // that answers.
        demo().addRoute("GET", c.isVideo ? kSearchVideos : kSearchUsers, c.answer);
        recorder->reports.clear();
        // A new presenter has no answer yet. Keeping the old one would end the wait below at once
        // when the previous case ran the same search. It has to be in place before interactor()
        // connects to it.
        presenter = recordingPresenter();
        auto made = interactor();
        c.isVideo ? made.searchVideo("dance", 1, 0, c.isLoadMore)
                  : made.searchUser("dance", 1, 0, c.isLoadMore);
        // Waits on the state and not on the reports, because two of the cases report nothing at
        // all. The search was started on the interactor, past the presenter's own searchUser()
        // that marks it as loading, so a value here means the answer has come.
        ASSERT_TRUE(loop().runUntil(
            [&] {
                return c.isVideo ? presenter->state().videos.has_value()
                                 : presenter->state().users.has_value();
            },
            support::kWaitTimeoutSeconds));
        // Lets late reports arrive, so that the size check below also catches one too many.
        drain();
        EXPECT_FALSE(presenter->state().isRequestLoadMore);
        // An ASSERT, since the loop below indexes both lists by the expected size.
        ASSERT_EQ(recorder->reports.size(), c.reports.size());
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            // The text for a dropped connection is not fixed by this test; that there is a second
            // report already follows from the size.
            if (c.reports[i] != "<any>") {
                EXPECT_EQ(recorder->reports[i], c.reports[i]);
            }
        }
    }
}

TEST_F(SearchTalentNewTest, FollowAnswersCarryTheUserAndUnreadableOnesFail) {
    const struct {
        const char* name;
        Response answer;
        std::string report;
    } cases[] = {
        {"201", Response::jsonText(shortVideoBody("follow-created.json"), 201), "list"},
        {"404", Response::statusBlock(404, 404, "Not found", "x"), "follow failure: Not found"},
        {"undecodable", Response::text("oops", 500), "follow failure: Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A 201 counts as success just as a 200 does elsewhere, and a status other than that
        // brings the server's own message.
        demo().addRoute("POST", kFollow, c.answer);
        recorder->reports.clear();
        auto made = interactor();
        made.followUser(12);
        // Each outcome makes exactly one report, so the first to arrive ends the wait. The
        // presenter has no creators listed here, yet a successful follow still draws the list.
        ASSERT_TRUE(
            loop().runUntil([&] { return !recorder->reports.empty(); }, support::kWaitTimeoutSeconds));
        EXPECT_EQ(recorder->reports, std::vector<std::string>{c.report});
    }
}

TEST_F(SearchTalentNewTest, TheUserSearchLogShowsStatusAndCountButNoPersonalDetails) {
    demo().addRoute("GET", kSearchUsers, Response::jsonText(shortVideoBody("search-users.json")));
    ::testing::internal::CaptureStdout();
    auto made = interactor();
    made.searchUser("dance", 1, 0, false);
    const bool answered =
        loop().runUntil([&] { return presenter->state().users.has_value(); }, support::kWaitTimeoutSeconds);
    // The captured output is taken back before the ASSERT below; leaving the test earlier would
    // keep standard output redirected for the tests after it.
    const std::string log = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(answered);
    // The row count is the length of the fixture's data list, which holds three creators.
    EXPECT_NE(log.find("metadata searchListUser = status 200, 3 rows"), std::string::npos) << log;
    for (const char* secret : {"dita@example.com", "81234567", "1999-04-02"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(SearchTalentNewTest, HistoryReadsReportNewestFirstAndNothingStoredKeepsTheList) {
    auto made = interactor();
    made.getHistory();
    // With nothing stored the loading mark is still taken away, but the list is not drawn and the
    // state keeps the history it had.
    EXPECT_EQ(recorder->reports, (std::vector<std::string>{"loading off"}));
    // Saved oldest first, so that "b" in front below can only come from ordering by date.
    made.saveHistory({{{"title", "a"}, {"date", "01-March-2026 10:00:00"}},
                      {{"title", "b"}, {"date", "02-March-2026 10:00:00"}}});
    recorder->reports.clear();
    made.getHistory();
    EXPECT_EQ(recorder->reports, (std::vector<std::string>{"loading off", "list"}));
    ASSERT_EQ(presenter->state().listHistory.size(), 2u);
    EXPECT_EQ(presenter->state().listHistory[0].at("title"), "b");
}

// Section 0 holds the greeting. The past searches are section 1, which exists only when there are
// some.
TEST_F(SearchTalentNewTest, TheEmptyFieldShowsTheGreetingAndThePastSearches) {
    openScreen();
    EXPECT_EQ(screen->lists().numberOfSections(list()), 1);
    EXPECT_EQ(message(),
              (std::pair<std::string, std::string>{"Hi, let us help you find what\nyou\u2019re looking for!",
                                                   "input your keywords to find videos and users"}));
    // The size is asked for although there is no section 1 yet; a zero size means that no header
    // is drawn.
    EXPECT_EQ(screen->lists().referenceSizeForHeader(list(), 1), (platform::CGSize{0, 0}));

    SearchHistory::save({{{"title", "dance"}, {"date", "01-March-2026 10:00:00"}},
                         {{"title", "sing"}, {"date", "03-March-2026 10:00:00"}},
                         {{"title", "cook"}, {"date", "02-March-2026 10:00:00"}}});
    // The screen was opened before these entries were stored, so it has to read the store again to
    // show them.
    screen->refreshData();
    EXPECT_EQ(screen->lists().numberOfSections(list()), 2);
    EXPECT_EQ(screen->lists().numberOfItems(list(), 1), 3);
    EXPECT_EQ(screen->lists().referenceSizeForHeader(list(), 1)->height, 44);
    auto header = screen->lists().viewForSupplementaryElement(
        list(), platform::UICollectionViewFlowLayout::elementKindSectionHeader, IndexPath::forItem(0, 1));
    EXPECT_EQ(dynamic_cast<HeaderHistoryTalentSearchNewCollectionViewCell&>(*header).headerLabel->text(),
              "History");
    auto& first = dynamic_cast<HistoryTalentSearchNewCollectionViewCell&>(*cell(1, 0));
    // "sing" was stored second but has the latest date, 3 March.
    EXPECT_EQ(first.historyLabel->text(), "sing");
    EXPECT_EQ(screen->lists().sizeForItem(list(), IndexPath::forItem(0, 1))->height, 44);
}

TEST_F(SearchTalentNewTest, TheFieldRefusesALeadingSpaceAndReturnWithBlanksOnlySendsNothing) {
    openScreen();
    // The range is a position and a length: {0, 0} inserts at the very start, where a blank is
    // refused. At {1, 0} the same blank follows a letter and is accepted, so a query of several
    // words can be typed.
    EXPECT_FALSE(screen->shouldChangeCharacters(field(), {0, 0}, " "));
    EXPECT_TRUE(screen->shouldChangeCharacters(field(), {0, 0}, "d"));
    EXPECT_TRUE(screen->shouldChangeCharacters(field(), {1, 0}, " "));
    VideoTalentEntity shown;
    // The presenter judges an answer by its status, so a made-up page needs the 200 to be taken as
    // results.
    shown.status = StatusModel{200, "", ""};
    shown.data.emplace(2);
    // The results are handed straight to the presenter, without a request. The check further down
    // that nothing was sent therefore speaks for the return key alone.
    screen->presenter->videoSearchAnswered(false, shown);
    ASSERT_EQ(screen->presenter->state().listVideo.size(), 2u);
    field().setText("  \t ");
    screen->textFieldShouldReturn(field());
    drain();
    EXPECT_TRUE(searchRequests().empty());
    // Return on blanks also drops the results on show; the two videos from above are gone.
    EXPECT_TRUE(screen->presenter->state().listVideo.empty());
}

// On the video tab a 200 with no rows is the one answer here that is not recorded; a 404, a 500
// and a missing status all are. On the user tab the answers that decode are recorded, even an
// empty one, and the undecodable one is not. A missing status also reads differently: an error for
// videos, no results for users.
TEST_F(SearchTalentNewTest, FirstPagesShowTheirStateAndRecordTheSearchByTheRulesOfEachTab) {
    const struct {
        const char* name;
        bool videos;
        Response answer;
        std::pair<std::string, std::string> notice; // empty title: rows are shown
        bool recorded;
    } cases[] = {
        {"videos found", true, Response::jsonText(shortVideoBody("videos-page.json")), {}, true},
        {"no videos",
         true,
         Response::jsonText(shortVideoBody("search-empty.json")),
         {"Results Not Found", "Try different keywords or remove search filters"},
         false},
        {"videos 404",
         true,
         Response::statusBlock(404, 404, "nope", "x"),
         {"Results Not Found", "Try different keywords or remove search filters"},
         true},
        {"videos 500",
         true,
         Response::statusBlock(500, 500, "Server is tired", "x"),
         {"Ooops, something went wrong", "Server is tired"},
         true},
        {"videos without status", true, Response::jsonText("{}"), {"Ooops, something went wrong", ""}, true},
        {"no users",
         false,
         Response::jsonText(shortVideoBody("search-empty.json")),
         {"Results Not Found", "Try different keywords or remove search filters"},
         true},
        {"users without status",
         false,
         Response::jsonText("{}"),
         {"Results Not Found", "Try different keywords or remove search filters"},
         true},
        {"users undecodable",
         false,
         Response::text("<html>", 502, "text/html"),
         {"Ooops, something went wrong", "Internal Error"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "dance" recorded by an earlier case would still be stored, and a case
        // that must record nothing would fail.
        platform::UserDefaults::standard().remove("HistorySearchTalentNew2");
        demo().addRoute("GET", c.videos ? kSearchVideos : kSearchUsers, c.answer);
        openScreen();
        // The screen opens on the videos tab, so just the user cases have to switch. The field is
        // still empty at that point, so switching sends no search.
        if (!c.videos)
            screen->tabBar->itemButton(1)->sendActions(platform::touchUpInside);
        searchFor("dance");
        if (c.notice.first.empty()) {
            // The four videos of the page and nothing else: the section has no extra notice or
            // loading row.
            EXPECT_EQ(screen->lists().numberOfItems(list(), 0), 4);
            EXPECT_TRUE(dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell(0, 2).get()));
        } else {
            EXPECT_EQ(message(), c.notice);
        }
        EXPECT_EQ(storedTitles(),
                  c.recorded ? std::vector<std::string>{"dance"} : std::vector<std::string>{});
        // The loading mark must be gone after each kind of answer, failures included.
        EXPECT_FALSE(screen->activityIndicatorView.get()->isAnimating());
    }
}

TEST_F(SearchTalentNewTest, TheErrorNoticeStaysUntilA200OrA404Answer) {
    demo().addRoute("GET", kSearchVideos, Response::statusBlock(500, 500, "Server is tired", "x"));
    openScreen();
    searchFor("dance");
    // An empty text sends no request, so no new answer can be what changes or keeps the notice
    // here.
    searchFor("");
    EXPECT_EQ(message().first, "Ooops, something went wrong") << "clearing the field keeps the error";
    // The same search now succeeds, and that answer is what takes the error out of the state.
    demo().addRoute("GET", kSearchVideos, Response::jsonText(shortVideoBody("videos-page.json")));
    searchFor("dance");
    EXPECT_FALSE(screen->presenter->state().errorMessage);
    EXPECT_EQ(screen->lists().numberOfItems(list(), 0), 4);
}

TEST_F(SearchTalentNewTest, ADuplicateInAnotherLetterCaseAddsNothingAndDeleteStoresTheRest) {
    demo().addRoute("GET", kSearchUsers, Response::jsonText(shortVideoBody("search-users.json")));
    // A date years back serves two checks: "sing", recorded now, sorts in front of it, and an
    // entry written anew for "Dance" would be recognised by its fresh date.
    SearchHistory::save({{{"title", "dance"}, {"date", "01-March-2020 10:00:00"}}});
    openScreen();
    screen->tabBar->itemButton(1)->sendActions(platform::touchUpInside);
    // Matches the stored "dance" when case is ignored, so neither the title nor the date of the
    // old entry may change.
    searchFor("Dance");
    searchFor("sing");
    EXPECT_EQ(storedTitles(), (std::vector<std::string>{"sing", "dance"}));
    EXPECT_EQ(SearchHistory::read()->at(1).at("date"), "01-March-2020 10:00:00") << "the old entry is kept";

    // Emptying the field brings the past searches back, which puts their rows in section 1.
    searchFor("");
    ASSERT_EQ(screen->presenter->state().listHistory.size(), 2u);
    // Row 0 is "sing", the newest.
    auto& row = dynamic_cast<HistoryTalentSearchNewCollectionViewCell&>(*cell(1, 0));
    row.deleteBtn->sendActions(platform::touchUpInside);
    EXPECT_EQ(storedTitles(), std::vector<std::string>{"dance"});
    // The row is asked for again: after the first delete, place 0 belongs to "dance", while the
    // earlier cell was made for the entry that has gone.
    auto& last = dynamic_cast<HistoryTalentSearchNewCollectionViewCell&>(*cell(1, 0));
    last.deleteBtn->sendActions(platform::touchUpInside);
    // Deleting the last entry stores an empty list; it does not remove the stored value.
    ASSERT_TRUE(SearchHistory::read());
    EXPECT_TRUE(SearchHistory::read()->empty());
}

// The query sent is "dance", but the title stored is read from the field once the answer is in.
// searchFor() cannot be used here because it waits for the answer before the text could be
// changed.
TEST_F(SearchTalentNewTest, TheTextInTheFieldWhenTheAnswerArrivesIsWhatIsRecorded) {
    demo().addRoute("GET", kSearchVideos, Response::jsonText(shortVideoBody("videos-page.json")));
    openScreen();
    field().setText("dance");
    screen->textFieldShouldReturn(field());
    field().setText("dancer");
    ASSERT_TRUE(waitForSearchRequests(1));
    drain();
    EXPECT_EQ(storedTitles(), std::vector<std::string>{"dancer"});
}

TEST_F(SearchTalentNewTest, ScrollingToTheLastRowAsksForTheNextPageOnlyWhileThereIsOne) {
    // The fixture is changed to be page 1 of 2 with four rows to a page. The request for the next
    // page must take its numbers from there: page 2, length 4.
    auto page = boost::json::parse(shortVideoBody("videos-page.json")).as_object();
    page["meta"].as_object()["pagination"].as_object()["total_page"] = 2;
    page["meta"].as_object()["pagination"].as_object()["per_page"] = 4;
    demo().addRoute("GET", kSearchVideos, Response::json(page));
    openScreen();
    // No room on screen: rows are shown only when the test says so.
    list().setFrame({0, 0, 0, 0});
    searchFor("dance");
    ASSERT_EQ(screen->presenter->state().listVideo.size(), 4u);
    demo().clearRequests();
    // The one cell serves for all the calls below, since the decision rests on the index path and
    // not on the cell.
    auto lastCell = cell(0, 3);
    screen->lists().willDisplayCell(list(), *lastCell, IndexPath::forItem(2, 0));
    EXPECT_FALSE(screen->presenter->state().isRequestLoadMore) << "not the last row";
    screen->lists().willDisplayCell(list(), *lastCell, IndexPath::forItem(3, 0));
    EXPECT_TRUE(screen->presenter->state().isRequestLoadMore);
    // Shows the last row again while page 2 is still on its way. The flag set by the call before
    // must hold this one back.
    screen->lists().willDisplayCell(list(), *lastCell, IndexPath::forItem(3, 0));
    ASSERT_TRUE(waitForSearchRequests(1));
    drain();
    // Checked after drain(), as the wait above would be content with two requests as well.
    ASSERT_EQ(searchRequests().size(), 1u) << "one page at a time";
    EXPECT_EQ(searchRequests()[0].queryValue("page"), "2");
    EXPECT_EQ(searchRequests()[0].queryValue("length"), "4");
    EXPECT_FALSE(screen->presenter->state().isRequestLoadMore);
    // The route gives the same four videos again, and a further page is added to the list: 4 + 4 =
    // 8.
    EXPECT_EQ(screen->presenter->state().listVideo.size(), 8u);
}

TEST_F(SearchTalentNewTest, FollowingFromARowUpdatesThatCreatorAndLogsOnlyOnTheTap) {
    // Without a signed-in user the tap would open the sign-in prompt and send nothing.
    signIn();
    demo().addRoute("GET", kSearchUsers, Response::jsonText(shortVideoBody("search-users.json")));
    demo().addRoute("POST", kFollow, Response::jsonText(shortVideoBody("follow-created.json"), 201));
    openScreen();
    screen->tabBar->itemButton(1)->sendActions(platform::touchUpInside);
    searchFor("dance");
    // Clears what opening and searching logged, so that what follows is due to the row alone.
    platform::AnalyticsService::shared().reset();
    // Row 1 is creator 501, whose record id is 8. Row 0 is creator 500, who is followed already.
    auto& row = userCell(1);
    EXPECT_EQ(row.followBtn->title(platform::normal), "FOLLOW +");
    EXPECT_TRUE(loggedEvents().empty()) << "drawing a row logs nothing";

    // The list is reordered while the follow is under way: the answer finds its creator by id.
    row.followBtn->sendActions(platform::touchUpInside);
    UserSearchTalentNewEntity reordered;
    // The status makes the presenter take this as a good first page, which replaces the list.
    reordered.status = StatusModel{200, "", ""};
    reordered.data = screen->presenter->state().listUser;
    // Creator 501 moves to row 0 and 500 to row 1 before the follow is answered.
    std::swap((*reordered.data)[0], (*reordered.data)[1]);
    screen->presenter->userSearchAnswered(false, reordered);
    // An answer applied by the tapped row number would land on creator 500, who is followed
    // anyway. Row 0 would then stay as it was and this wait would run out.
    ASSERT_TRUE(loop().runUntil([&] { return screen->presenter->state().listUser[0].following == true; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(screen->presenter->state().listUser[1].userId, 500);
    EXPECT_EQ(screen->presenter->state().listUser[1].following, true) << "the other row keeps its state";
    EXPECT_EQ(loggedEvents(),
              (std::vector<std::string>{"zap_followed_clicked", "zap_search_user_profile_follow_clicked"}));
    const auto calls = platform::AnalyticsService::shared().calls("logEvent");
    // The second event reports 8, the id of the record, although the request itself names the
    // creator by user id.
    EXPECT_EQ(std::get<std::string>(calls[1].parameters.at("event_value")), "8")
        << "the record's id, not the user id";
    EXPECT_EQ(userCell(0).followBtn->title(platform::normal), "UNFOLLOW");
    // The row has been drawn several times by now. If each drawing added an action, one tap would
    // send several requests.
    EXPECT_EQ(userCell(0).followBtn->actionCount(platform::touchUpInside), 1u)
        << "a redrawn button carries one action";
}

TEST_F(SearchTalentNewTest, ARefusedFollowShowsTheServersMessageAndSignedOutOnlyPrompts) {
    demo().addRoute("GET", kSearchUsers, Response::jsonText(shortVideoBody("search-users.json")));
    demo().addRoute("POST", kUnfollow, Response::statusBlock(400, 400, "Cannot unfollow", "x"));
    openScreen();
    screen->tabBar->itemButton(1)->sendActions(platform::touchUpInside);
    searchFor("dance");
    // Drops the search request, so that the check for an empty list is about the tap.
    demo().clearRequests();
    // Row 0 is already followed, so its button asks to unfollow, which is the route set up above.
    userCell(0).followBtn->sendActions(platform::touchUpInside);
    drain();
    EXPECT_TRUE(searchRequests().empty());
    // The prompt is added as a child of the search screen, not presented over it, and so is looked
    // for as the last child.
    EXPECT_TRUE(std::dynamic_pointer_cast<CustomDialogViewController>(screen->children().back()));

    signIn();
    // The screen is the same one as before signing in. The row is asked for again and its tap now
    // goes through to the service.
    userCell(0).followBtn->sendActions(platform::touchUpInside);
    // Unlike the sign-in prompt, the alert is presented, and from the tab bar controller.
    ASSERT_TRUE(loop().runUntil([&] { return tabs->presentedViewController() != nullptr; },
                                support::kWaitTimeoutSeconds));
    auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(tabs->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Cannot unfollow");
    // The creator stays followed, because a refused unfollow must not change the row.
    EXPECT_EQ(screen->presenter->state().listUser[0].following, true);
}

TEST_F(SearchTalentNewTest, TappingAVideoOpensTheFeedOnTheResultsAndASourceWordOpensItAsAList) {
    demo().addRoute("GET", kSearchVideos, Response::jsonText(shortVideoBody("videos-page.json")));
    demo().addRoute("GET", "/ugc-vote/api/v1/play", Response::jsonText(shortVideoBody("video-one.json")));
    // The feed reports what it plays to the measurement service.
    demo().addRoute("POST", "/api/", Response::jsonText("{}"));
    // "user" is one of the words the feed takes as the name of a source. Searching for it must not
    // be mistaken for that, so the type becomes "home", while "dance" is passed on as it is.
    for (const std::string text : {"dance", "user"}) {
        SCOPED_TRACE(text);
        openScreen();
        searchFor(text);
        screen->lists().didSelectItem(list(), IndexPath::forItem(2, 0));
        auto feed = dynamic_cast<VideoTalentViewController*>(navigation->topViewController());
        ASSERT_TRUE(feed);
        // The feed gets the whole result list and a starting place, not just the tapped video:
        // index 2 of 4.
        EXPECT_EQ(feed->state().videoIndex, 2);
        ASSERT_TRUE(feed->state().videoMetadata);
        EXPECT_EQ(feed->state().videoMetadata->size(), 4u);
        EXPECT_EQ(feed->state().videoType, text == "user" ? "home" : "dance");
        // Lets the feed finish the requests it has started before the next word opens another
        // screen.
        drain();
    }
}

TEST_F(SearchTalentNewTest, TappingACreatorOpensTheProfileAndBackGoesHome) {
    demo().addRoute("GET", kSearchUsers, Response::jsonText(shortVideoBody("search-users.json")));
    openScreen();
    screen->tabBar->itemButton(1)->sendActions(platform::touchUpInside);
    searchFor("dance");
    screen->lists().didSelectItem(list(), IndexPath::forItem(1, 0));
    auto profile = dynamic_cast<OtherUsersTalentViewController*>(navigation->topViewController());
    ASSERT_TRUE(profile);
    // Row 1 has record id 8 and user id 501; the profile is opened with the user id.
    EXPECT_EQ(profile->presenter->state().opened.userID, 501);
    drain();
    navigation->popViewController(false);
    // Back leaves by switching to tab 0; the search screen is the root of its navigation
    // controller, so there is nothing beneath it to return to.
    screen->backBtn.get()->sendActions(platform::touchUpInside);
    EXPECT_EQ(tabs->selectedIndex(), 0);
}

TEST_F(SearchTalentNewTest, SigningInOrOutReturnsToThePastSearches) {
    demo().addRoute("GET", kSearchVideos, Response::jsonText(shortVideoBody("videos-page.json")));
    openScreen();
    searchFor("dance");
    // The screen listens for this notification by name and starts over when it is posted.
    platform::NotificationCenter::defaultCenter().post("updatePageToHomeAfterLogin");
    EXPECT_EQ(field().text(), "");
    EXPECT_EQ(screen->presenter->state().currentPage, 1);
    // The greeting plus the past searches: the "dance" found above was recorded and makes the
    // second section.
    EXPECT_EQ(screen->lists().numberOfSections(list()), 2);
    EXPECT_EQ(screen->presenter->state().listHistory.size(), 1u);
    EXPECT_TRUE(screen->presenter->state().isVideos) << "the tab is kept";
}

// Stands in for the interactor and answers nothing, so a test hands in each answer itself and can
// look at the state in between.
class RecordingSearchRequests : public SearchTalentNewInteractorInputProtocol {
public:
    // One string for each call. A search reads as kind, query, page/length, with " more" for a
    // further page, as in "videos dance 2/3 more".
    std::vector<std::string> asked;

    void searchUser(const std::string& query, std::int64_t page, std::int64_t length, bool more) override {
        search("users", query, page, length, more);
    }
    void searchVideo(const std::string& query, std::int64_t page, std::int64_t length, bool more) override {
        search("videos", query, page, length, more);
    }
    void getHistory() override { asked.push_back("history"); }
    // Notes how many entries were to be stored and not which, so a delete of the last one shows as
    // "save 0".
    void saveHistory(const std::vector<SearchHistoryEntry>& entries) override {
        asked.push_back("save " + std::to_string(entries.size()));
    }
    void followUser(std::int64_t userId) override { asked.push_back("follow " + std::to_string(userId)); }
    void unfollowUser(std::int64_t userId) override { asked.push_back("unfollow " + std::to_string(userId)); }

private:
    void search(const char* kind, const std::string& query, std::int64_t page, std::int64_t length,
                bool more) {
        asked.push_back(std::string(kind) + " " + query + " " + std::to_string(page) + "/" +
                        std::to_string(length) + (more ? " more" : ""));
    }
};

// The presenter over a recording screen and recording requests: which search each start asks
// for, the paging at the last row, the past searches and the follow buttons.
TEST_F(SearchTalentNewTest, ThePresenterDecidesEachSearchFromTheFieldAndTheTab) {
    auto requests = std::make_shared<RecordingSearchRequests>();
    presenter->interactor = requests;
    EXPECT_FALSE(presenter->returnPressed(" \t"));
    // Tabs are numbered from 1 here: 1 is videos, 2 is users, and 3 does not exist. The buttons of
    // the tab bar count from 0, so itemButton(1) in the tests above is tab 2.
    EXPECT_FALSE(presenter->tabSelected(3));
    EXPECT_TRUE(presenter->tabSelected(2)); // no text: nothing is searched
    EXPECT_FALSE(presenter->state().isVideos);
    // Changing the tab reads the query from the field through the view, so the recorder has to
    // hold it as well as the argument of returnPressed().
    recorder->text = "dance";
    EXPECT_TRUE(presenter->returnPressed("dance"));
    EXPECT_TRUE(presenter->tabSelected(1));
    // Length 0 goes out because no answer has told the page size yet. The starts without text led
    // to a single "history" and no search.
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"history", "users dance 1/0", "videos dance 1/0"}));

    requests->asked.clear();
    VideoTalentEntity page;
    page.status = StatusModel{200, "", ""};
    page.data.emplace(3);
    page.meta.emplace();
    // Page 1 of 2 with three rows to a page, so the last row is index 2 and there is a page left
    // to ask for.
    page.meta->pagination.currentPage = 1;
    page.meta->pagination.perPage = 3;
    page.meta->pagination.totalPage = 2;
    presenter->videoSearchAnswered(false, page);
    EXPECT_EQ(presenter->state().listVideo.size(), 3u);
    ASSERT_EQ(presenter->state().listHistory.size(), 1u) << "a search that found videos is recorded";
    // Row 1 of three is not the last and asks for nothing; row 2 does.
    presenter->rowShown(1);
    presenter->rowShown(2);
    presenter->rowShown(2); // already on its way
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"save 1", "videos dance 2/3 more"}));
    // Now the last page. The true below marks it as a further page, so its three videos join the
    // first three.
    page.meta->pagination.currentPage = 2;
    presenter->videoSearchAnswered(true, page);
    EXPECT_EQ(presenter->state().listVideo.size(), 6u);
    EXPECT_FALSE(presenter->state().isRequestLoadMore);

    // A past search fills the field and is searched; deleting one stores the rest.
    requests->asked.clear();
    // Emptied so that "dance" in the field afterwards can come only from the tapped entry.
    recorder->text.clear();
    presenter->historyTapped(0);
    EXPECT_EQ(recorder->text, "dance");
    presenter->historyDeleted(4); // no such row
    presenter->historyDeleted(0);
    // The page goes back to 1, while the length is still the 3 learned from the last answer; the
    // first search sent 0. The delete of row 4 is ignored and stores nothing.
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"videos dance 1/3", "save 0"}));

    // Follow buttons: signed out only prompts; a row without a creator id sends nothing.
    requests->asked.clear();
    recorder->reports.clear();
    UserSearchTalentNewEntity users;
    users.status = StatusModel{200, "", ""};
    users.data.emplace(2);
    (*users.data)[0].userId = 41;
    // With text in the field, changing the tab starts a search, and the answer handed in next may
    // store history. That is why the requests are cleared once more before the buttons are tried.
    presenter->tabSelected(2);
    presenter->userSearchAnswered(false, users);
    requests->asked.clear();
    // The second argument says whether the user is signed in. Signed out, the tap reports the
    // prompt and sends nothing, even though row 0 has a creator id.
    presenter->followTapped(0, false);
    // Row 1 has no user id, and row 7 in the next call is past the end of the list of two. Neither
    // sends anything.
    presenter->followTapped(1, true);
    presenter->followTapped(7, true);
    presenter->unfollowTapped(0, true);
    EXPECT_EQ(requests->asked, std::vector<std::string>{"unfollow 41"});
    // Counted and not compared whole, because handing in the users has added drawing reports to
    // the same list.
    EXPECT_EQ(std::count(recorder->reports.begin(), recorder->reports.end(), "sign in"), 1);
}

// The presenter keeps how each request went, answers made up and no interactor: the page answered
// last of each search, the follow's outcome; also once the screen has gone.
TEST_F(SearchTalentNewTest, ThePresenterKeepsEachSearchAndFollowAsAnswered) {
    // Hides the fixture's member of the same name, as the presenter below does. It has a single
    // owner so that it can be destroyed while the presenter lives on.
    auto screen = std::make_unique<SearchOutputRecorder>();
    auto presenter = std::make_shared<SearchTalentNewPresenter>();
    presenter->view = screen.get();
    // The loading state is set by the presenter itself when it is asked, so it appears even with
    // no interactor to send the request.
    presenter->searchUser("ayu", 1, 10, false);
    presenter->followUser(4);
    EXPECT_TRUE(presenter->state().users->isLoading());
    EXPECT_TRUE(presenter->state().follow->isLoading());
    EXPECT_FALSE(presenter->state().videos) << "never asked";
    // An entity with no status and no data still counts as an answer: the state becomes loaded,
    // and value() is no longer null.
    presenter->userSearchAnswered(false, UserSearchTalentNewEntity{});
    EXPECT_NE(presenter->state().users->value(), nullptr);
    // The user id 4 matches no row, since no creators are listed; the outcome is kept all the
    // same.
    presenter->followAnswered(4, true, OtherUsersTalentProfileEntity{});
    EXPECT_EQ(*presenter->state().follow, LoadState<bool>::loaded(true));

    // From here on there is no screen to draw on, and the answers below must still end up in the
    // state.
    screen.reset();
    presenter->videoSearchAnswered(true, ApiFailure{ApiFailure::Kind::network, "offline"});
    // Videos were not asked for, so the answer alone moves the state from unset to failed. What is
    // compared is the message; the kind of failure is not part of it.
    EXPECT_EQ(*presenter->state().videos, LoadState<VideoTalentEntity>::failed("offline"));
    presenter->followAnswered(4, false, ApiFailure{ApiFailure::Kind::status, "Not allowed"});
    // The later outcome takes the place of the loaded one, so the state holds the last follow
    // answer and not a history of them.
    EXPECT_EQ(*presenter->state().follow, LoadState<bool>::failed("Not allowed"));
}

} // namespace
} // namespace orvo
