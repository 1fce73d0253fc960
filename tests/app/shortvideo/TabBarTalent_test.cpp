// The short-video section's tab bar: its tabs, what a tap does signed in and out, the tab switches
// other screens ask for, the upload hand-off, and the task badge fed by the own profile and task
// list.
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/CustomView/InterfaceKit.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using testing::shortVideoBody;

// Runs the short-video tab bar in a visible window against a demo service and checks its tabs,
// events, requests and badge. A test registers the service's answers and, where needed, writes a
// signed-in profile before it shows the tab bar, because the first appearance already starts the
// badge requests. It then acts through taps, posted notifications or a new appearance. Results are
// read from the controller, the recorded analytics calls and the service's request log. Delayed
// tab switches and badge removal happen only when a test advances the loop's clock.
constexpr const char* kMyProfile = "/ugc-vote/api/v1/user/my-profile";
constexpr const char* kMyTask = "/ugc-vote/api/v1/user/my-task";

// The helpers for the badge, the prompt and a second appearance dereference tabs, so showTabs()
// has to run before them. Routes and signIn() belong before showTabs(), or the first appearance
// finds neither.
class TabBarTalentTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerDialogNibs();
        registerInterfaceKit(); // as the app's launch does
    }

    // Only writes the stored profile and posts nothing. A tab bar that is already showing learns
    // of a sign-in through kUpdatePageToHomeAfterLogin, which the last test posts itself.
    void signIn() { testing::writeSignedInProfile(); }

    // The tab bar in a visible window: it appears, so the badge start-up runs.
    void showTabs() {
        tabs = std::make_shared<TabBarTalentViewController>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        // Commits the pending transaction now instead of on a later turn of the loop, so a test
        // can look at the tab bar as soon as showTabs() returns.
        platform::CATransaction::flush();
    }
    // The tab bar disappears and appears again.
    void appearAgain() {
        // Each begin needs its matching end, and the disappearance has to come first: without it
        // the second pair would not count as a new appearance.
        tabs->beginAppearanceTransition(false, false);
        tabs->endAppearanceTransition();
        tabs->beginAppearanceTransition(true, false);
        tabs->endAppearanceTransition();
    }

    std::vector<std::string> loggedEvents() {
        std::vector<std::string> names;
        // Holds the calls since the last reset, in order. Tests that want only the events of one
        // action reset the service just before it.
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
            names.push_back(call.name);
        }
        return names;
    }
    // The tab bar's own requests (the home inside it asks for its tabs too), in order.
    std::vector<demo_service::RecordedRequest> ownRequests() {
        std::vector<demo_service::RecordedRequest> own;
        for (auto& request : demo().requests()) {
            // rfind with position 0 can match only at the start, so this is a prefix test:
            // my-profile and my-task pass, the home's request for its tabs does not.
            if (request.path.rfind("/ugc-vote/api/v1/user/", 0) == 0) {
                own.push_back(request);
            }
        }
        return own;
    }
    std::vector<std::string> paths() {
        std::vector<std::string> sent;
        for (const auto& request : ownRequests()) {
            sent.push_back(request.path);
        }
        return sent;
    }
    // support::drainAfter() the own profile's requests number `count`.
    bool drainAfterOwnRequests(std::size_t count) {
        // The count is a minimum, so a surplus request also meets it, and 0 is met at once. Tests
        // that care about the exact number compare paths() or ownRequests().size() afterwards.
        return support::drainAfter([&] { return ownRequests().size() >= count; });
    }
    bool profileBadgeShown() {
        for (const auto& view : tabs->tabBar().subviews()) {
            // Tag 4 is the zero-based index of the Profile tab, so a badge on another tab does not
            // count. The cast comes first because other subviews of the bar may carry tags too.
            if (auto* badge = dynamic_cast<ImageTabBadge*>(view.get()); badge && badge->tag() == 4) {
                return true;
            }
        }
        return false;
    }
    bool promptShown() {
        for (const auto& child : tabs->children()) {
            // The prompt is found as a child controller of the tab bar; the cast tells it from the
            // other children.
            if (std::dynamic_pointer_cast<CustomDialogViewController>(child)) {
                return true;
            }
        }
        return false;
    }

    // The fixture has no TearDown() of its own, so in the table tests these keep the previous
    // row's objects until the next showTabs() replaces them.
    std::shared_ptr<TabBarTalentViewController> tabs;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(TabBarTalentTest, FiveTabsAroundTheSectionsScreens) {
    showTabs();
    // Stops the test here if the count is wrong, since the loop below indexes five entries.
    ASSERT_EQ(tabs->viewControllers().size(), 5u);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // The title is optional so that a tab with no title, as upload has, differs from one with an
    // empty title. The root pointer is borrowed from the controller.
    struct Tab {
        platform::UIViewController* root;
        std::optional<std::string> title;
        const char* image;
        platform::UIImage::RenderingMode rendering;
    };
    // A template image takes the bar's tint, selected or not; the upload image is drawn in its own
    // colours.
    const auto templateImage = platform::UIImage::RenderingMode::alwaysTemplate;
    const Tab expected[] = {
        {tabs->hvc1.get(), "Home", "ic_ugc_home", templateImage},
        {tabs->hvc2.get(), "Competition", "ic_ugc_competition", templateImage},
        {tabs->hvc3.get(), std::nullopt, "ic_ugc_upload", platform::UIImage::RenderingMode::alwaysOriginal},
        {tabs->hvc4.get(), "Search", "ic_ugc_search", templateImage},
        {tabs->hvc5.get(), "Profile", "ic_ugc_user", templateImage},
    };
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        // Each tab holds a navigation controller, and the section's screen is the first one on its
        // stack.
        auto* navigation =
            dynamic_cast<platform::UINavigationController*>(tabs->viewControllers()[index].get());
        ASSERT_NE(navigation, nullptr);
        const Tab& tab = expected[index];
        EXPECT_EQ(navigation->viewControllers().front().get(), tab.root);
        const auto& item = navigation->tabBarItem();
        EXPECT_EQ(item.tag(), index);
        EXPECT_EQ(item.title(), tab.title);
        ASSERT_NE(item.image(), nullptr);
        EXPECT_EQ(item.image()->name(), tab.image);
        EXPECT_EQ(item.image()->renderingMode(), tab.rendering);
    }
    // The upload button, which shows its image alone, has a name of its own.
    std::vector<std::string> names;
    // Only bar buttons are collected, so a badge or background among the subviews cannot shift the
    // positions compared below.
    for (const auto& view : tabs->tabBar().subviews()) {
        if (dynamic_cast<platform::UITabBarButton*>(view.get())) {
            names.push_back(view->accessibilityIdentifier());
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"", "", "talentTabs.upload", "", ""}));
    // The Competition and upload screens start their uploads through the tab bar.
    EXPECT_EQ(tabs->hvc2->delegate.get(), static_cast<CompetitionTalentProtocol*>(tabs.get()));
    // One controller serves both protocols; the cast picks the part of it that this screen's
    // delegate refers to.
    EXPECT_EQ(tabs->hvc3->delegate.get(), static_cast<UploadTalentProtocol*>(tabs.get()));
}

TEST_F(TabBarTalentTest, ATapSendsItsEventAndUploadAndProfileNeedASignedInUser) {
    // The starting tab is set from code and the tapped one goes through userSelect(); the last
    // three fields are what must follow. For example, signed out on 3, a tap on 2 ends on 3 again,
    // with both upload events sent and the prompt shown.
    struct Case {
        int from, tapped;
        bool signedIn;
        int selected;
        std::vector<std::string> events;
        bool prompt;
    };
    const Case cases[] = {
        {0, 1, false, 1, {"zap_competition_clicked"}, false},
        {1, 0, false, 0, {"zap_menu_home_clicked"}, false},
        {0, 3, false, 3, {}, false}, // Search sends nothing
        // The upload tab comes on screen before a signed-out user is sent back: its list event too.
        {3, 2, false, 3, {"zap_upload_competition_list_clicked", "zap_upload_clicked"}, true},
        {1, 4, false, 1, {"zap_profile_detail_clicked"}, true},
        {3, 2, true, 2, {"zap_upload_competition_list_clicked", "zap_upload_clicked"}, false},
        {0, 4, true, 4, {"zap_profile_detail_clicked"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.tapped));
        // All rows run inside one test, so the set-up is redone by hand. Tearing down first and
        // setting up last keeps the calls paired with the ones gtest makes around the test.
        TearDown();
        SetUp();
        demo().addRoute("GET", kMyProfile, Response::jsonText(shortVideoBody("my-profile.json")));
        demo().addRoute("GET", kMyTask, Response::jsonText(shortVideoBody("my-task-checked.json")));
        if (c.signedIn) {
            signIn();
        }
        showTabs();
        tabs->setSelectedIndex(c.from);
        // Comes after the starting tab is selected, so events caused by reaching that tab are not
        // counted as the tap's.
        platform::AnalyticsService::shared().reset();
        tabs->userSelect(c.tapped);
        EXPECT_EQ(tabs->selectedIndex(), c.selected);
        EXPECT_EQ(loggedEvents(), c.events);
        EXPECT_EQ(promptShown(), c.prompt);
        // The tab left is remembered even when the tap is turned back.
        EXPECT_EQ(tabs->lastIndex, c.from);
        // Signed in, the profile and task requests are let through before the next row tears the
        // service down; signed out there are none to wait for.
        drainAfterOwnRequests(c.signedIn ? 2 : 0);
    }
}

TEST_F(TabBarTalentTest, TheSheetDraggedAwayReturnsToTheLastTabButUpload) {
    demo().addRoute("GET", kMyProfile, Response::jsonText(shortVideoBody("my-profile.json")));
    demo().addRoute("GET", kMyTask, Response::jsonText(shortVideoBody("my-task-checked.json")));
    signIn();
    showTabs();
    // The two taps set up the return: the first shows Search, the second shows upload and leaves 3
    // in lastIndexZAP.
    tabs->userSelect(3);
    tabs->userSelect(2);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->lastIndexZAP, 3);
    // Drops the events of the two taps, so the empty list expected at the end speaks only for the
    // switches made by notifications.
    platform::AnalyticsService::shared().reset();

    platform::NotificationCenter::defaultCenter().post(kLastIndexZAPSelected);
    // The clock moves by hand: 0.3 s is just short of a third of a second, and the further 0.05 s
    // passes it.
    loop().advance(0.3);
    EXPECT_EQ(tabs->selectedIndex(), 2) << "the switch waits a third of a second";
    loop().advance(0.05);
    EXPECT_EQ(tabs->selectedIndex(), 3);

    // This one goes to Competition, index 1, after the same delay and whatever tab is remembered.
    platform::NotificationCenter::defaultCenter().post(kNavigateToCompetion);
    loop().advance(0.3);
    EXPECT_EQ(tabs->selectedIndex(), 3);
    loop().advance(0.05);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_TRUE(loggedEvents().empty()) << "switches from code send no event";
    EXPECT_EQ(tabs->lastIndexZAP, 3) << "only taps move the remembered tabs";
    drainAfterOwnRequests(2);
}

TEST_F(TabBarTalentTest, AnUploadSelectsItsTabThenGoesToTheUploader) {
    showTabs();
    // Starts away from the Home tab, so finding 0 selected later proves that a switch took place.
    tabs->setSelectedIndex(2);
    std::optional<platform::UserInfo> announced;
    int selectedWhenAnnounced = -1;
    // Records the selected tab at the moment of the announcement. Reading it after uploadVideo()
    // returns would not show that the switch came first.
    auto observer = platform::NotificationCenter::defaultCenter().addObserver(
        "uploadServer", [&](const platform::Notification& note) {
            announced = note.userInfo;
            selectedWhenAnnounced = tabs->selectedIndex();
        });
    const auto file = *platform::URL::parse("file:///tmp/clip.mov");
    CompetitionTalentProtocol& competitions = *tabs;
    // The last argument comes out as video_id: 0 here, 4321 through the other protocol below.
    competitions.uploadVideo(0, file, 0);
    ASSERT_TRUE(announced.has_value());
    EXPECT_EQ(selectedWhenAnnounced, 0);
    ASSERT_NE(announced->get<platform::URL>("content"), nullptr);
    EXPECT_EQ(announced->get<platform::URL>("content")->absoluteString(), "file:///tmp/clip.mov");
    EXPECT_EQ(announced->integer("video_id"), 0);

    UploadTalentProtocol& upload = *tabs;
    upload.uploadVideo(0, file, 4321);
    EXPECT_EQ(announced->integer("video_id"), 4321);
}

TEST_F(TabBarTalentTest, TheTaskBadgeFollowsTheProfileAndTaskAnswers) {
    // An empty profile or tasks means that no route is registered for that path. The requests are
    // compared exactly and in order; stillFirst is the value isFirst must keep or lose.
    struct Case {
        const char* name;
        bool signedIn;
        std::optional<Response> profile;
        std::optional<Response> tasks;
        std::vector<std::string> requests;
        bool badge;
        bool stillFirst;
    };
    const auto judge = Response::jsonText(shortVideoBody("my-profile-judge.json"));
    const auto user = Response::jsonText(shortVideoBody("my-profile.json"));
    const auto unchecked = Response::jsonText(shortVideoBody("my-task.json"));
    // The task list is asked for only after a profile that reads and is not a judge's, even one
    // without data. isFirst falls only once a task list has been read: an empty object counts as
    // read and gives no badge, while a text in checked fails to decode and leaves isFirst true.
    const Case cases[] = {
        {"signed out", false, std::nullopt, std::nullopt, {}, false, true},
        {"an unchecked task", true, user, unchecked, {kMyProfile, kMyTask}, true, false},
        {"all tasks checked",
         true,
         user,
         Response::jsonText(shortVideoBody("my-task-checked.json")),
         {kMyProfile, kMyTask},
         false,
         false},
        {"no task data", true, user, Response::jsonText("{}"), {kMyProfile, kMyTask}, false, false},
        {"a judge", true, judge, std::nullopt, {kMyProfile}, false, true},
        {"a profile without data",
         true,
         Response::jsonText("{}"),
         unchecked,
         {kMyProfile, kMyTask},
         true,
         false},
        {"a profile that does not decode",
         true,
         Response::text("<html>busy</html>", 500, "text/html"),
         std::nullopt,
         {kMyProfile},
         false,
         true},
        {"a dropped profile request",
         true,
         user.withFault(Fault::reset),
         std::nullopt,
         {kMyProfile},
         false,
         true},
        {"a task list that does not decode",
         true,
         user,
         Response::jsonText(R"({"data": [{"competition_id": 7, "title": "x", "checked": "no"}]})"),
         {kMyProfile, kMyTask},
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.profile) {
            demo().addRoute("GET", kMyProfile, *c.profile);
        }
        if (c.tasks) {
            demo().addRoute("GET", kMyTask, *c.tasks);
        }
        if (c.signedIn) {
            signIn();
        }
        showTabs();
        drainAfterOwnRequests(c.requests.size());
        EXPECT_EQ(paths(), c.requests);
        EXPECT_EQ(profileBadgeShown(), c.badge);
        EXPECT_EQ(tabs->hvc5->presenter->state().isHaveNew, c.badge);
        EXPECT_EQ(tabs->isFirst, c.stillFirst);
        if (c.signedIn && c.requests.size() == 2) {
            // The second request is the task list, asked for as page 1 with ten entries.
            const auto query = ownRequests()[1].queryItems;
            EXPECT_EQ(query.find("page")->second, "1");
            EXPECT_EQ(query.find("length")->second, "10");
        }
        // A later appearance asks again only while no task list has been read.
        const std::size_t before = ownRequests().size();
        // A request counts as in flight as soon as it is started, so comparing before and after
        // shows whether the appearance asked, without waiting for the service.
        const std::size_t inFlight = kits::http::Provider::requestsInFlight();
        appearAgain();
        const bool asked = kits::http::Provider::requestsInFlight() > inFlight;
        // The judge's row asks again, as isFirst is still true; the signed-out row has isFirst
        // true as well but sends nothing.
        EXPECT_EQ(asked, c.signedIn && c.stillFirst);
        if (asked) {
            drainAfterOwnRequests(before + 1);
        }
    }
}

TEST_F(TabBarTalentTest, SignInFetchesAgainAndSignOutClearsTheBadge) {
    demo().addRoute("GET", kMyProfile, Response::jsonText(shortVideoBody("my-profile.json")));
    demo().addRoute("GET", kMyTask, Response::jsonText(shortVideoBody("my-task.json")));
    signIn();
    showTabs();
    drainAfterOwnRequests(2);
    ASSERT_TRUE(profileBadgeShown());
    // Needed for the next step: with isFirst false a mere appearance would not fetch, so the two
    // further requests must come from the notification.
    ASSERT_FALSE(tabs->isFirst);

    // Signing in again fetches at once, whatever isFirst says.
    platform::NotificationCenter::defaultCenter().post(kUpdatePageToHomeAfterLogin);
    drainAfterOwnRequests(4);
    EXPECT_EQ(ownRequests().size(), 4u);
    EXPECT_TRUE(profileBadgeShown());

    // Signed out: a third of a second later the badges go.
    ProfileStore::remove();
    // The same notification serves sign-in and sign-out; the stored profile, removed just before,
    // decides which one it is.
    platform::NotificationCenter::defaultCenter().post(kUpdatePageToHomeAfterLogin);
    loop().advance(0.3);
    EXPECT_TRUE(profileBadgeShown());
    loop().advance(0.05);
    EXPECT_FALSE(profileBadgeShown());
    EXPECT_FALSE(tabs->hvc5->presenter->state().isHaveNew);
    // Still the two requests of the start and the two of the second sign-in: signing out asks for
    // nothing.
    EXPECT_EQ(ownRequests().size(), 4u);
}

} // namespace
} // namespace orvo
