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
#include "Core/Storage/ProfileStore.hpp"
#include "ListBodies.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

ProfileModel profileOf(const std::string& data) {
    return kits::json::decode<ProfileModel>(R"({"data":)" + data + R"(,"meta":{"image_path":""},"status":)" +
                                            statusJson(0) + "}")
        .value();
}

class AccountMenuTest : public AccountFixture {
protected:
    void TearDown() override {
        menu.reset();
        AccountFixture::TearDown();
    }

    // The menu shown for a visitor or a signed-in user, with the continue-watching answer given.
    void openMenu(bool signedIn, const Response& watchAnswer) {
        if (signedIn) {
            ProfileStore::write(profileOf(R"({"id":9,"display_name":"Ana Lee"})"));
        }
        demo().addRoute("GET", "/api/v1/continue-watching", watchAnswer);
        menu = std::make_shared<MoreViewController>();
        showPushed(menu);
        if (signedIn) {
            EXPECT_TRUE(runUntilRequests(1));
            drain();
        }
        EXPECT_TRUE(drain());
    }
    platform::UITableViewCell* row(int index) {
        window->layoutIfNeeded();
        return menu->tableView->cellForRow(platform::IndexPath::forRow(index, 0));
    }
    platform::UIViewController* top() const { return navigation->viewControllers().back().get(); }

    std::shared_ptr<MoreViewController> menu;
};

TEST_F(AccountMenuTest, RowsForAVisitorAndASignedInUser) {
    const Response rows = Response::jsonText(pageJson(3, watchItemJson));
    const Response empty = Response::jsonText(pageJson(0, watchItemJson));
    const Response ended = Response::statusBlock(200, 1, "Nothing", "");
    const Response refused = Response::statusBlock(200, 5, "Try later", "");
    const struct {
        const char* name;
        bool signedIn;
        Response watch;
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
        TearDown();
        SetUp();
        openMenu(c.signedIn, c.watch);
        ASSERT_EQ(menu->tableView->numberOfRows(0), 10);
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
        EXPECT_EQ(*menu->heightForRow(*menu->tableView, platform::IndexPath::forRow(4, 0)),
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
    openMenu(false, Response::jsonText(pageJson(0, watchItemJson)));
    for (int rowIndex : {1, 2, 3, 4}) {
        SCOPED_TRACE(rowIndex);
        menu->didSelectRow(*menu->tableView, platform::IndexPath::forRow(rowIndex, 0));
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(top(), menu.get()) << "nothing is pushed";
        ASSERT_FALSE(menu->children().empty());
        auto* dialog = dynamic_cast<CustomDialogViewController*>(menu->children().back().get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->popUpMessage, "\nto access this feature.");
        dialog->doClickClose();
        EXPECT_TRUE(support::drainAcross(1));
    }
}

TEST_F(AccountMenuTest, SignedInRowsOpenTheirScreens) {
    openMenu(true, Response::jsonText(pageJson(0, watchItemJson)));
    const auto opens = [&](int rowIndex) {
        menu->didSelectRow(*menu->tableView, platform::IndexPath::forRow(rowIndex, 0));
        EXPECT_TRUE(support::drainAcross(1));
        auto* shownScreen = top();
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
    openMenu(false, Response::jsonText(pageJson(0, watchItemJson)));
    const auto before = platform::UIApplication::shared().openedURLs().size();
    menu->didSelectRow(*menu->tableView, platform::IndexPath::forRow(8, 0));
    const auto& opened = platform::UIApplication::shared().openedURLs();
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back().url.rfind("https://chat.orvo.example/", 0), 0u) << opened.back().url;
    EXPECT_EQ(top(), menu.get());
}

// Signing out through the drop-down: no earlier credential stays or is sent again, the user's
// records go, the reply's visitor token is stored and the news token is fetched for it.
TEST_F(AccountMenuTest, SigningOutLeavesOnlyTheVisitorTokens) {
    Defaults::set(DefaultsKeys::token, "user-token");
    Defaults::set(DefaultsKeys::loginNew, "user-login-new");
    Defaults::set(DefaultsKeys::tokenNews, "user-news");
    Defaults::set(DefaultsKeys::bookmarkEpisodeArray, std::vector<std::int64_t>{1, 2});
    HistoryModel history;
    Defaults::set(DefaultsKeys::history, history);
    demo().addRoute(
        "POST", "/api/v1/logout",
        Response::jsonText(R"({"data":{"access_token":"visitor-2"},"status":)" + statusJson(0) + "}"));
    demo().addRoute("POST", "/news/api/v1/token", Response::jsonText(R"({"data":{"news_token":"news-2"}})"));
    openMenu(true, Response::jsonText(pageJson(2, watchItemJson)));
    ASSERT_TRUE(Defaults::get(DefaultsKeys::watch).has_value());
    demo().clearRequests();

    auto* greeting = dynamic_cast<CellNormalAction*>(row(0));
    ASSERT_NE(greeting, nullptr);
    menu->doClickDropDown(greeting->dropDownButton.get());
    ASSERT_TRUE(menu->dropDown.isShown());
    EXPECT_EQ(menu->dropDown.dataSource, (std::vector<std::string>{"Edit Profile", "Log out"}));
    menu->dropDown.select(1);
    ASSERT_TRUE(loop().runUntil([] { return Defaults::get(DefaultsKeys::tokenNews) == "news-2"; },
                                support::kWaitTimeoutSeconds));

    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "visitor-2");
    for (const char* key : {"loginNew", "login"}) {
        EXPECT_FALSE(platform::Keychain::standard().get(key)) << key;
    }
    EXPECT_FALSE(Defaults::get(DefaultsKeys::profile).has_value());
    EXPECT_FALSE(Defaults::get(DefaultsKeys::watch).has_value());
    EXPECT_FALSE(Defaults::get(DefaultsKeys::bookmarkEpisodeArray).has_value());
    EXPECT_TRUE(Defaults::get(DefaultsKeys::history).has_value()) << "nothing reads it back";
    const auto sent = demo().requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].header("Authorization"), "user-login-new");
    EXPECT_EQ(sent[1].path, "/news/api/v1/token");
    EXPECT_FALSE(sent[1].header("Authorization").has_value());
    EXPECT_NE(sent[1].body.find(R"("hostToken":"visitor-2")"), std::string::npos) << sent[1].body;
    EXPECT_NE(dynamic_cast<CellIsLogin*>(row(0)), nullptr);
    EXPECT_EQ(dynamic_cast<CellWatch*>(row(4)), nullptr);
}

// A sign-out the service refuses, or whose answer never comes or does not read, leaves the user
// signed in on the device: every credential and record stays and the greeting row with it.
TEST_F(AccountMenuTest, AFailedSignOutLeavesTheUserSignedIn) {
    const struct {
        const char* name;
        Response answer;
    } cases[] = {
        {"refused", Response::statusBlock(200, 1, "Try again later", "")},
        {"an error page", Response::text("<html>busy</html>", 503, "text/html")},
        {"no visitor token", Response::statusBlock(200, 0, "", "")},
        {"a reset connection", Response::jsonText("{}").withFault(demo_service::Fault::reset)},
    };
    openMenu(true, Response::jsonText(pageJson(2, watchItemJson)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Defaults::set(DefaultsKeys::token, "user-token");
        Defaults::set(DefaultsKeys::loginNew, "user-login-new");
        Defaults::set(DefaultsKeys::tokenNews, "user-news");
        demo().clearRequests();
        demo().addRoute("POST", "/api/v1/logout", c.answer);
        auto* greeting = dynamic_cast<CellNormalAction*>(row(0));
        ASSERT_NE(greeting, nullptr);
        menu->doClickDropDown(greeting->dropDownButton.get());
        menu->dropDown.select(1);
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(drain());
        EXPECT_TRUE(drain());

        for (const auto& request : demo().requests()) {
            EXPECT_EQ(request.path, "/api/v1/logout") << "no visitor or news token is fetched";
        }
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), "user-token");
        EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), "user-login-new");
        EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "user-news");
        EXPECT_TRUE(Defaults::get(DefaultsKeys::profile).has_value());
        EXPECT_TRUE(Defaults::get(DefaultsKeys::watch).has_value());
        EXPECT_TRUE(menu->presenter->state().profile.has_value());
        EXPECT_NE(dynamic_cast<CellNormalAction*>(row(0)), nullptr);
        EXPECT_NE(dynamic_cast<CellWatch*>(row(4)), nullptr);
    }
}

TEST_F(AccountMenuTest, ASuccessfulSignInSelectsTheHomeTab) {
    openMenu(false, Response::jsonText(pageJson(0, watchItemJson)));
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
