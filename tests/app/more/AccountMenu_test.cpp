/*
 * Drives the account menu as a visitor and as a signed-in user, checking its rows, what they open,
 * signing out, and the greeting and version texts. AccountMenuScreens holds the shared steps: it
 * stores a profile before making the menu, reads the rows and the top screen, and signs out
 * through the drop-down. Being a template over its base fixture, it runs the same steps with
 * scripted answers or with a demo service that can reset a connection. The sign-out tests store
 * known tokens first, then check that these were replaced or left alone.
 */
#include "app/account/AccountFixture.hpp"

#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/UI/More/AccountGreeting.hpp"
#include "Classes/UI/More/Cells/CellIsLogin.hpp"
#include "Classes/UI/More/Cells/CellMyDetailviewController.hpp"
#include "Classes/UI/More/Cells/CellNormal.hpp"
#include "Classes/UI/More/Cells/CellNormalAction.hpp"
#include "Classes/UI/More/Cells/CellWatch.hpp"
#include "Classes/UI/More/Cells/VersionInfoCell.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchViewController.hpp"
#include "Classes/UI/More/History/HistoryViewController.hpp"
#include "Classes/UI/More/History/Model/HistoryModel.hpp"
#include "Classes/UI/More/MorePresenter.hpp"
#include "Classes/UI/More/MoreViewController.hpp"
#include "Classes/UI/More/MyList/MyListViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ListBodies.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;
using support::ScriptedAnswer;

constexpr const char* kWatch = "/api/v1/continue-watching";
constexpr const char* kLogout = "/api/v1/logout";
constexpr const char* kNewsToken = "/news/api/v1/token";

// Sets the given data in a full reply with status 0 and decodes it as the app would a real one, so
// a field left out of the text stays distinct from an empty one. The text has to decode, since
// value() is taken unchecked.
ProfileModel profileOf(const std::string& data) {
    return kits::json::decode<ProfileModel>(R"({"data":)" + data + R"(,"meta":{"image_path":""},"status":)" +
                                            statusJson(0) + "}")
        .value();
}

// The account menu in the stack, over `Screens` (a script or the demo service answers it).
template <class Screens> class AccountMenuScreens : public Screens {
protected:
    // The menu is let go before the base fixture takes down the surroundings it was shown in.
    void TearDown() override {
        menu.reset();
        Screens::TearDown();
    }

    // The menu shown for a visitor or a signed-in user (whose continue-watching list it asks for).
    void showMenu(bool signedIn) {
        if (signedIn) {
            // Written before the menu is made, because the stored profile is what makes it open
            // for a signed-in user.
            ProfileStore::write(profileOf(R"({"id":9,"display_name":"Ana Lee"})"));
        }
        menu = std::make_shared<MoreViewController>();
        // Reached through this-> because the base depends on the template argument, and the
        // compiler does not look there for a bare name.
        this->showPushed(menu);
    }
    // Lays the window out first, so the cell is the one for the table's present rows. Callers find
    // out the kind of row with dynamic_cast, which also gives null when there is no cell.
    platform::UITableViewCell* row(int index) {
        this->window->layoutIfNeeded();
        return menu->tableView()->cellForRow(platform::IndexPath::forRow(index, 0));
    }
    // The stack must not be empty. The pointer is only borrowed: it is good for as long as the
    // screen stays alive elsewhere.
    platform::UIViewController* top() const { return this->navigation->viewControllers().back().get(); }

    // Log out through the greeting row's drop-down.
    void signOut() {
        auto* greeting = dynamic_cast<CellNormalAction*>(row(0));
        // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
        // checks.
        ASSERT_NE(greeting, nullptr);
        menu->doClickDropDown(greeting->dropDownButton.get());
        ASSERT_TRUE(menu->dropDown.isShown());
        EXPECT_EQ(menu->dropDown.dataSource, (std::vector<std::string>{"Edit Profile", "Log out"}));
        // Index 1 is "Log out" in the list just checked, so the check also guards the choice made
        // here.
        menu->dropDown.select(1);
    }
    // The three values differ, so a test can tell which token a request carried and which one was
    // left behind.
    void storeUserTokens() {
        Defaults::set(DefaultsKeys::token, "user-token");
        Defaults::set(DefaultsKeys::loginNew, "user-login-new");
        Defaults::set(DefaultsKeys::tokenNews, "user-news");
    }
    // Every credential and record of the signed-in user stays, and the greeting row with it.
    void expectStillSignedIn() {
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), "user-token");
        EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), "user-login-new");
        EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "user-news");
        EXPECT_TRUE(Defaults::get(DefaultsKeys::profile).has_value());
        // This record is not written by storeUserTokens: it comes from the continue-watching list
        // the menu loaded. The helper therefore needs a menu opened for a signed-in user with an
        // accepted list.
        EXPECT_TRUE(Defaults::get(DefaultsKeys::watch).has_value());
        EXPECT_TRUE(menu->presenter()->state().profile.has_value());
        EXPECT_NE(dynamic_cast<CellNormalAction*>(row(0)), nullptr);
        EXPECT_NE(dynamic_cast<CellWatch*>(row(4)), nullptr);
    }

    std::shared_ptr<MoreViewController> menu;
};

// The menu's requests answered by a script: the continue-watching page of ten, the sign-out and
// the news token it leads to.
class AccountMenuTest : public AccountMenuScreens<ScriptedAccountFixture> {
protected:
    void SetUp() override {
        AccountMenuScreens::SetUp();
        service().get("/390l.jpg", ScriptedAnswer::text("", 404)); // the strip's pictures: any answer will do
    }
    // The menu shown for a visitor or a signed-in user, with the continue-watching answer given.
    void openMenu(bool signedIn, const ScriptedAnswer& watchAnswer) {
        if (signedIn) {
            service().get(std::string(kWatch) + "?page=1&length=10", watchAnswer);
        }
        showMenu(signedIn);
        EXPECT_TRUE(drain());
        // Exactly one request for a signed-in user and none for a visitor. The path is given
        // without its query, and the request for page 1 is still counted.
        EXPECT_EQ(service().requestsTo(kWatch).size(), signedIn ? 1u : 0u);
    }
    // The service's calls sent (not the pictures, nor the news service's).
    std::size_t sent() { return service().requestsUnder("/api/").size(); }
    // The sign-out's request, answered by `answer` once.
    void scriptSignOut(const ScriptedAnswer& answer) {
        // The body carries this device's own id, which is read when the test runs and so cannot be
        // a fixed text.
        service().post(kLogout, R"({"device_id":")" + currentDeviceId() + R"(","platform":"ios"})", answer,
                       1);
    }
};

TEST_F(AccountMenuTest, RowsForAVisitorAndASignedInUser) {
    const ScriptedAnswer rows = ScriptedAnswer::jsonText(pageJson(3, watchItemJson));
    const ScriptedAnswer empty = ScriptedAnswer::jsonText(pageJson(0, watchItemJson));
    const ScriptedAnswer ended = ScriptedAnswer::statusBlock(200, 1, "Nothing", "");
    const ScriptedAnswer refused = ScriptedAnswer::statusBlock(200, 5, "Try later", "");
    // What decides the strip is whether the list was accepted, not whether it has rows. An
    // accepted page of none keeps a strip with 0 items, while status 1 or 5, both sent with HTTP
    // 200, leave the plain row.
    const struct {
        const char* name;
        bool signedIn;
        ScriptedAnswer watch;
        bool strip;
        int stripItems;
    } cases[] = {
        {"visitor", false, rows, false, 0},
        {"signed in, three unfinished", true, rows, true, 3},
        {"signed in, an empty page", true, empty, true, 0},
        {"signed in, the list ended", true, ended, false, 0},
        {"signed in, a refused list", true, refused, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh fixture, so the profile and the scripted answer of one case
        // do not reach the next. The framework has already called SetUp and will call TearDown at
        // the end, so the pair in this order keeps the calls balanced.
        TearDown();
        SetUp();
        openMenu(c.signedIn, c.watch);
        ASSERT_EQ(menu->tableView()->numberOfRows(0), 10);
        if (c.signedIn) {
            auto* greeting = dynamic_cast<CellNormalAction*>(row(0));
            ASSERT_NE(greeting, nullptr);
            EXPECT_EQ(greeting->titleMenu->text(), "Ana Lee");
        } else {
            auto* prompt = dynamic_cast<CellIsLogin*>(row(0));
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->titleMenu->attributedText()->string(),
                      "Hi,\nTo enjoy all the features please register or sign in now.");
        }
        // Titles of rows 1 to 9, so row i is found at i - 1: row 5 is titles[4], "Term &
        // Condition". The empty text only holds the place of row 4, which is checked on its own
        // below.
        const std::vector<std::string> titles = {
            "Scan QR Code",   "History",    "My lists",         "",   "Term & Condition",
            "Privacy Policy", "Contact Us", "Customer Service", "FAQ"};
        for (int i = 1; i < 10; ++i) {
            if (i == 4) {
                continue;
            }
            auto* plain = dynamic_cast<CellNormal*>(row(i));
            ASSERT_NE(plain, nullptr) << i;
            EXPECT_EQ(plain->titleMenu->text(), titles[static_cast<std::size_t>(i - 1)]);
        }
        auto* strip = dynamic_cast<CellWatch*>(row(4));
        EXPECT_EQ(strip != nullptr, c.strip);
        // The height has to change together with the kind of cell: 160 for the strip with its
        // pictures, 56 for a plain row.
        EXPECT_EQ(*menu->heightForRow(*menu->tableView(), platform::IndexPath::forRow(4, 0)),
                  c.strip ? 160 : 56);
        if (strip != nullptr) {
            EXPECT_EQ(strip->titleMenu->text(), "Continue Watching >");
            EXPECT_EQ(strip->collectionView->numberOfItems(0), c.stripItems);
        } else {
            EXPECT_EQ(dynamic_cast<CellNormal*>(row(4))->titleMenu->text(), "Continue Watching");
        }
    }
}

TEST_F(AccountMenuTest, AVisitorIsAskedToSignInForTheFourPersonalRows) {
    // The list answer is not used here, as openMenu scripts it only for a signed-in user.
    openMenu(false, ScriptedAnswer::jsonText(pageJson(0, watchItemJson)));
    for (int rowIndex : {1, 2, 3, 4}) {
        SCOPED_TRACE(rowIndex);
        menu->didSelectRow(*menu->tableView(), platform::IndexPath::forRow(rowIndex, 0));
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(top(), menu.get()) << "nothing is pushed";
        ASSERT_FALSE(menu->children().empty());
        // The dialog is added as a child of the menu and not pushed, so the top screen stays the
        // menu and the newest child is the dialog.
        auto* dialog = dynamic_cast<CustomDialogViewController*>(menu->children().back().get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->popUpMessage, "\nto access this feature.");
        // Closed before the next row is chosen, so that the dialog found then is the one that row
        // opened.
        dialog->doClickClose();
        EXPECT_TRUE(support::drainAcross(1));
    }
    // Neither opening the menu as a visitor nor being asked to sign in sends a call to the
    // service.
    EXPECT_EQ(sent(), 0u);
}

TEST_F(AccountMenuTest, SignedInRowsOpenTheirScreens) {
    openMenu(true, ScriptedAnswer::jsonText(pageJson(0, watchItemJson)));
    // The screens ask for their first pages as they open; their answers are theirs to test.
    service().get("/api/v1/history?length=10&page=1", ScriptedAnswer::statusBlock(200, 1, "", ""));
    service().get("/api/v1/bookmark", ScriptedAnswer::statusBlock(200, 1, "", ""));
    service().get("/api/v1/related?by=program&id=0", ScriptedAnswer::statusBlock(200, 1, "", ""));
    // The continue-watching screen asks for the same first page as the menu did, so that request
    // gets an answer for its second sending.
    service().get(std::string(kWatch) + "?page=1&length=10", ScriptedAnswer::statusBlock(200, 1, "", ""));
    // Chooses a row, notes the type of the screen that comes up and goes back to the menu, so
    // every call starts from the same place.
    const auto opens = [&](int rowIndex) {
        menu->didSelectRow(*menu->tableView(), platform::IndexPath::forRow(rowIndex, 0));
        EXPECT_TRUE(support::drainAcross(1));
        auto* shownScreen = top();
        // typeid of the dereferenced pointer gives the screen's real class and not its base. The
        // name is copied out before the pop, after which the screen may be gone.
        const std::string shown = platform::plainTypeName(typeid(*shownScreen));
        navigation->popToViewController(menu.get(), false);
        EXPECT_TRUE(support::drainAcross(1));
        return shown;
    };
    EXPECT_EQ(opens(2), platform::plainTypeName<HistoryViewController>());
    EXPECT_EQ(opens(3), platform::plainTypeName<MyListViewController>());
    EXPECT_EQ(opens(4), platform::plainTypeName<ContinueWatchViewController>());
}

TEST_F(AccountMenuTest, TheSupportChatOpensOutsideTheApp) {
    openMenu(false, ScriptedAnswer::jsonText(pageJson(0, watchItemJson)));
    // The application object is shared, so addresses opened earlier may be in its list. Only the
    // growth by one and the last entry are checked.
    const auto before = platform::UIApplication::shared().openedURLs().size();
    menu->didSelectRow(*menu->tableView(), platform::IndexPath::forRow(8, 0));
    const auto& opened = platform::UIApplication::shared().openedURLs();
    ASSERT_EQ(opened.size(), before + 1);
    // rfind with position 0 can match only at the start, so 0 means the address begins with this
    // text; whatever follows it is left open.
    EXPECT_EQ(opened.back().url.rfind("https://chat.orvo.example/", 0), 0u) << opened.back().url;
    EXPECT_EQ(top(), menu.get());
    EXPECT_EQ(sent(), 0u);
}

// Signing out through the drop-down: no earlier credential stays or is sent again, the user's
// records go, the reply's visitor token is stored and the news token is fetched for it.
TEST_F(AccountMenuTest, SigningOutLeavesOnlyTheVisitorTokens) {
    storeUserTokens();
    // Bookmarks and history are put in so that the sign-out has something to act on: the first
    // must go, while the second is expected to stay.
    Defaults::set(DefaultsKeys::bookmarkEpisodeArray, std::vector<std::int64_t>{1, 2});
    HistoryModel history;
    Defaults::set(DefaultsKeys::history, history);
    openMenu(true, ScriptedAnswer::jsonText(pageJson(2, watchItemJson)));
    // Makes sure the record exists beforehand; otherwise its absence after the sign-out would
    // prove nothing.
    ASSERT_TRUE(Defaults::get(DefaultsKeys::watch).has_value());
    scriptSignOut(
        ScriptedAnswer::jsonText(R"({"data":{"access_token":"visitor-2"},"status":)" + statusJson(0) + "}"));
    // The news token is asked for with the visitor token the sign-out gave.
    service().post(kNewsToken,
                   R"({"device_id":")" + currentDeviceId() +
                       R"(","hostToken":"visitor-2","merchantName":"Orvo+","platform":"ios"})",
                   ScriptedAnswer::jsonText(R"({"data":{"news_token":"news-2"}})"), 1);
    // Taken once the menu has loaded, so the continue-watching request is not counted as part of
    // the sign-out.
    const auto before = sent();

    signOut();
    // Waits for the news token because it is the last step: it is requested with the visitor
    // token, which the sign-out's reply has to bring first.
    ASSERT_TRUE(support::drainAfter([] { return Defaults::get(DefaultsKeys::tokenNews) == "news-2"; }));

    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "visitor-2");
    // Looked up in the keychain itself under the raw key names, so the check does not depend on
    // how Defaults reads them.
    for (const char* key : {"loginNew", "login"}) {
        EXPECT_FALSE(platform::Keychain::standard().get(key)) << key;
    }
    EXPECT_FALSE(Defaults::get(DefaultsKeys::profile).has_value());
    EXPECT_FALSE(Defaults::get(DefaultsKeys::watch).has_value());
    EXPECT_FALSE(Defaults::get(DefaultsKeys::bookmarkEpisodeArray).has_value());
    EXPECT_TRUE(Defaults::get(DefaultsKeys::history).has_value()) << "nothing reads it back";
    // The sign-out, then the news token (its body names the sign-out's visitor token), and nothing else.
    EXPECT_EQ(sent(), before + 1);
    const auto signOuts = service().requestsTo(kLogout);
    const auto newsTokens = service().requestsTo(kNewsToken);
    ASSERT_EQ(signOuts.size(), 1u);
    ASSERT_EQ(newsTokens.size(), 1u);
    // Of the three stored tokens it is the login one that authorizes the sign-out, not
    // "user-token".
    EXPECT_EQ(support::headerOf(signOuts[0], "Authorization"), "user-login-new");
    // The news request has no Authorization header at all; the visitor token travels in its body
    // as hostToken, so no credential of the user can slip in there.
    EXPECT_FALSE(support::headerOf(newsTokens[0], "Authorization").has_value());
    // The menu on screen has followed: the greeting became the sign-in prompt and the strip a row
    // of another kind.
    EXPECT_NE(dynamic_cast<CellIsLogin*>(row(0)), nullptr);
    EXPECT_EQ(dynamic_cast<CellWatch*>(row(4)), nullptr);
}

// A sign-out the service refuses, or whose answer does not read or never comes, leaves the user
// signed in on the device; no visitor or news token is fetched.
TEST_F(AccountMenuTest, AFailedSignOutLeavesTheUserSignedIn) {
    // The third case has status 0 but brings no token. It counts as a failure too, because the
    // device would otherwise be left without a visitor token to go on with.
    const struct {
        const char* name;
        ScriptedAnswer answer;
    } cases[] = {
        {"refused", ScriptedAnswer::statusBlock(200, 1, "Try again later", "")},
        {"an error page", ScriptedAnswer::text("<html>busy</html>", 503, "text/html")},
        {"no visitor token", ScriptedAnswer::statusBlock(200, 0, "", "")},
        {"the connection lost", ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost)},
    };
    // One menu serves all the cases. Each failure has to leave it signed in, or the next round
    // would find no greeting row to sign out from.
    openMenu(true, ScriptedAnswer::jsonText(pageJson(2, watchItemJson)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeUserTokens();
        scriptSignOut(c.answer);
        // Requests add up over the rounds, so the wait below looks for a count above this one: in
        // the second round, from 1 to 2.
        const auto before = service().requestsTo(kLogout).size();
        signOut();
        ASSERT_TRUE(support::drainAfter([&] { return service().requestsTo(kLogout).size() > before; }));
        EXPECT_TRUE(service().requestsTo(kNewsToken).empty());
        expectStillSignedIn();
    }
}

// Over the wire: a sign-out whose connection the service resets leaves the user signed in too.
class AccountMenuOverTheWireTest : public AccountMenuScreens<AccountFixture> {};

TEST_F(AccountMenuOverTheWireTest, ASignOutOverAResetConnectionLeavesTheUserSignedIn) {
    demo().addRoute("GET", kWatch, Response::jsonText(pageJson(2, watchItemJson)));
    showMenu(true);
    // The list has to arrive before the sign-out, since expectStillSignedIn looks for its stored
    // record and its strip.
    ASSERT_TRUE(drainAfterRequests(1, kWatch));
    storeUserTokens();
    // Forgets the continue-watching request, so that the loop below sees only what was sent from
    // the sign-out on.
    demo().clearRequests();
    // The body would read as JSON, but the fault resets the connection, so the failure comes from
    // the transport and not from a status.
    demo().addRoute("POST", kLogout, Response::jsonText("{}").withFault(demo_service::Fault::reset));
    signOut();
    ASSERT_TRUE(drainAfterRequests(1, kLogout));
    for (const auto& request : demo().requests()) {
        EXPECT_EQ(request.path, kLogout) << "no visitor or news token is fetched";
    }
    expectStillSignedIn();
}

TEST_F(AccountMenuTest, ASuccessfulSignInSelectsTheHomeTab) {
    openMenu(false, ScriptedAnswer::jsonText(pageJson(0, watchItemJson)));
    // Stays empty until the notification comes, which tells a missing one from one that carries
    // the wrong index.
    std::optional<platform::UserInfo> posted;
    auto observer = platform::NotificationCenter::defaultCenter().addObserver(
        "selectedIndexTabbar", [&](const platform::Notification& note) { posted = note.userInfo; });
    menu->didFinishLoginNew();
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(posted->integer("index"), 0);
    observer.remove();
}

// The profile row no screen fills yet: its picture, title and settings button are in the row.
TEST(AccountMenuCellsTest, TheProfileRowHoldsItsPictureTitleAndSettingsButton) {
    CellMyDetailviewController row;
    ASSERT_NE(row.ivThumbnail.get(), nullptr);
    ASSERT_NE(row.titleLbl.get(), nullptr);
    ASSERT_NE(row.settingBtn.get(), nullptr);
    for (platform::UIView* part :
         std::vector<platform::UIView*>{row.ivThumbnail.get(), row.titleLbl.get(), row.settingBtn.get()}) {
        // Each part must be a direct child of the content view, for its frame to be measured from
        // the row's top. Its lower edge may then touch the row's height but not pass it.
        EXPECT_EQ(part->superview(), row.contentView().get());
        EXPECT_LE(part->frame().maxY(), CellMyDetailviewController::kHeight);
    }
}

TEST(AccountMenuTextsTest, GreetingAndVersionLine) {
    const struct {
        const char* data;
        const char* greeting;
    } greetings[] = {
        {R"({"id":1,"display_name":"Ana","phone_number":"0812","email":"a@b.example"})", "Ana"},
        {R"({"id":1,"display_name":"","phone_number":"0812","email":"a@b.example"})", "0812"},
        {R"({"id":1,"phone_number":"","email":"a@b.example"})", "a@b.example"},
        {R"({"id":1})", ""},
    };
    for (const auto& c : greetings) {
        EXPECT_EQ(accountGreeting(profileOf(c.data)), c.greeting) << c.data;
    }
    // A profile without any data must give the empty greeting as well.
    EXPECT_EQ(accountGreeting(ProfileModel{}), "");

    const struct {
        const char* identifier;
        const char* version;
        const char* build;
        const char* line;
    } versions[] = {
        {"tv.orvo.app.dev-orvo", "2.5.1", "310", "Version 2.5.1 (310) DEV"},
        {"tv.orvo.app.rc-orvo", "2.5.1", "310", "Version 2.5.1 (310) RC"},
        {"tv.orvo.app", "2.5.1", "310", "Version 2.5.1 (310) "},
        {"tv.orvo.app", "", "", "Version 0 (0) "},
    };
    for (const auto& c : versions) {
        EXPECT_EQ(VersionInfoCell::versionText(c.identifier, c.version, c.build), c.line) << c.identifier;
    }
}

} // namespace
} // namespace orvo::testing
