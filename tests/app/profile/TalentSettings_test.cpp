/*
 * Checks the settings list and the profile form inside a real five-tab bar: their rows and layout,
 * the pages they open, the events they log and the two ways to sign out. The fixture stores a
 * profile and three tokens, and showInProfileTab puts a screen in the last tab, where it is
 * visible and laid out. The tests then select rows, press buttons or start a sign-out, and read
 * the result from the navigation stack, the alert over the tab bar, the stored defaults and the
 * shared analytics log.
 */
#include "app/account/AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileViewController.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsRouter.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsTableViewCell.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/ShortVideo/ProfileTabHost.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// What is absent matters as much as what is there: no dob and an empty e-mail make the form show
// its hints. The gender is in lower case and the phone code has a plus, so the form has to convert
// both before showing them.
const std::string kStoredSettingsProfile =
    R"({"data":{"id":5,"display_name":"Rina Putri","nickname":"rina","gender":"male",)"
    R"("phone_number":"81234","phone_code":"+62","email":""},)"
    R"("meta":{"image_path":""},"status":)" +
    kOk + "}";

// Carries both a token and an accepted status. The sign-out test shows that neither is enough
// without the other.
const std::string kVisitorReply = R"({"data":{"access_token":"fresh-visitor"},"status":)" + kOk + "}";

// A tab bar of five tabs whose Profile tab (4) can be replaced, as the section's tab bar does.
class FiveTabs : public platform::UITabBarController, public ProfileTabHost {
public:
    int replaced = 0;
    // Counts the calls and leaves the tabs as they are, so the test can still read the selected
    // index and the navigation stack afterwards.
    void replaceProfileTab() override { ++replaced; }
};

class TalentSettingsTest : public AccountFixture {
protected:
    // The three tokens have different texts so that the sign-out test can follow each one: which
    // is sent, which is replaced and which are removed.
    void SetUp() override {
        AccountFixture::SetUp();
        platform::TimeZone::setCurrent(platform::TimeZone::utc());
        Defaults::set(DefaultsKeys::token, std::string("user-token"));
        Defaults::set(DefaultsKeys::loginNew, std::string("login-new-token"));
        Defaults::set(DefaultsKeys::tokenNews, std::string("news-token"));
        ProfileStore::write(kits::json::decode<ProfileModel>(kStoredSettingsProfile).value());
    }
    // The tab bar holds the screens under test, so it is released before the base fixture goes
    // down. It is still empty if no screen was shown, and the reset then does nothing.
    void TearDown() override {
        tabs.reset();
        platform::TimeZone::resetCurrent();
        AccountFixture::TearDown();
    }

    // `screen` in the Profile tab (4) of a five-tab bar, tab 4 selected, in a key window.
    void showInProfileTab(std::shared_ptr<platform::UIViewController> screen) {
        // A new bar is built for each call, and the fixture's root, navigation and window are
        // pointed at it, so the tests reach the shown screen through the same members as
        // elsewhere.
        tabs = std::make_shared<FiveTabs>();
        std::vector<std::shared_ptr<platform::UIViewController>> controllers;
        // Four filler tabs take the indexes 0 to 3, which puts the navigation controller pushed
        // after them at index 4.
        for (int tab = 0; tab < 4; ++tab) {
            controllers.push_back(std::make_shared<platform::UINavigationController>(
                std::make_shared<platform::UIViewController>()));
        }
        root = std::make_shared<platform::UIViewController>();
        navigation = std::make_shared<platform::UINavigationController>(root);
        controllers.push_back(navigation);
        tabs->setViewControllers(controllers);
        tabs->setSelectedIndex(4);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        // Pushed without animation once the window is visible, so the screen is on top at once.
        // The layout pass after it gives the views real frames, which the button test measures.
        navigation->pushViewController(std::move(screen), false);
        window->layoutIfNeeded();
        EXPECT_TRUE(drain());
    }
    // The alert over the tab bar (a screen inside it presents from the bar), or the empty text.
    std::string alertText() const {
        // The cast gives null when nothing is presented or when it is not an alert. An alert
        // without a message also reads as "", so an empty result alone doesn't prove that no alert
        // is up.
        auto* alert = dynamic_cast<platform::UIAlertController*>(tabs->presentedViewController().get());
        return alert != nullptr ? alert->message().value_or("") : "";
    }

    std::shared_ptr<FiveTabs> tabs;
};

TEST_F(TalentSettingsTest, TheRowsFollowTheStoredProfile) {
    auto settings = ModuleBuilder::createTalentSettingsModule();
    showInProfileTab(settings);
    // ASSERT stops the test here if the count is wrong, as the loop below asks for a cell for each
    // of the six names.
    ASSERT_EQ(settings->listTableView.size(), 6u);
    const std::vector<std::string> names = {"Rina Putri",     "Video Archive", "Terms & Conditions",
                                            "Privacy Policy", "Help",          "FAQ"};
    for (std::size_t row = 0; row < names.size(); ++row) {
        auto* cell = dynamic_cast<TalentSettingsTableViewCell*>(
            settings->tableView.get()->cellForRow({0, static_cast<int>(row)}));
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->SettingsLabel.get()->text(), names[row]);
        // Only the first row, the one with the profile's name, shows its red dot.
        EXPECT_EQ(cell->redDot.get()->isHidden(), row != 0);
    }

    // Coming back after an edit shows the new name; without a profile the first row is empty.
    ProfileStore::updateData([](DataProfileModel& data) { data.displayName = "Rina P"; });
    // Called directly to stand for coming back to the screen. The rows are read from the store
    // again on each appearance, not only when the screen is built.
    settings->viewDidAppear(false);
    EXPECT_EQ(settings->listTableView.front().Name, "Rina P");
    ProfileStore::remove();
    settings->viewDidAppear(false);
    // The first row stays in the list with an empty name; it is not dropped, so the other rows
    // keep their indexes.
    EXPECT_EQ(settings->listTableView.front().Name, "");
}

// The section's tab bar stays shown over the settings: the sign-out button and the list end above
// it, where they can be reached; with the bar hidden they end above the screen's bottom.
TEST_F(TalentSettingsTest, TheSignOutButtonEndsAboveTheTabBarWhenTheBarShows) {
    auto settings = ModuleBuilder::createTalentSettingsModule();
    showInProfileTab(settings);
    auto& bar = tabs->tabBar();
    ASSERT_FALSE(bar.isHidden());
    // Converting to a null view gives window coordinates, so edges of views with different parents
    // can be compared.
    auto inWindow = [](const platform::UIView& view) { return view.convert(view.bounds(), nullptr); };
    const double barTop = inWindow(bar).minY();
    auto& logout = *settings->logoutBtn.get();
    EXPECT_LE(inWindow(logout).maxY(), barTop);
    EXPECT_LE(inWindow(*settings->tableView.get()).maxY(), inWindow(logout).minY());

    bar.setHidden(true);
    // The settings view is marked by hand so that the next pass lays it out again for the hidden
    // bar. The `barTop` measured earlier keeps its old value and serves as the mark the button has
    // to move below.
    settings->view()->setNeedsLayout();
    window->layoutIfNeeded();
    const double viewBottom = inWindow(*settings->view()).maxY();
    EXPECT_GT(inWindow(logout).maxY(), barTop) << "the button moves down to the screen's bottom";
    EXPECT_LE(inWindow(logout).maxY(), viewBottom);
}

TEST_F(TalentSettingsTest, RowsOpenTheirPagesWithTheirEvents) {
    // The numbers are row indexes in the settings list: 0 is the profile row, 2 the terms, 3 the
    // privacy policy and 5 the FAQ, which has a page but no click event.
    const struct {
        int row;
        const char* page; // the pushed web page's address, or nullptr
        const char* event;
    } cases[] = {
        {0, nullptr, "account_edit_profile_clicked"},
        {2, "/general/tnc?platform=android&header=0", "account_tnc_clicked"},
        {3, "/general/privacy-policy?platform=android&header=0", "account_privacy_policy_clicked"},
        {5, "/general/faq?platform=android&header=0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TearDown();
        SetUp();
        if (c.page != nullptr) {
            // The pushed page loads its address: a plain page will do.
            const std::string page = c.page;
            // Routes are matched by path, so the query is cut off:
            // "/general/faq?platform=android&header=0" is registered as "/general/faq".
            demo().addRoute("GET", page.substr(0, page.find('?')),
                            Response::text("<html></html>", 200, "text/html"));
        }
        auto settings = ModuleBuilder::createTalentSettingsModule();
        showInProfileTab(settings);
        auto& analytics = platform::AnalyticsService::shared();
        // The analytics log is shared and can hold calls from earlier cases. Remembering its size
        // lets the loop below look only at what this selection adds.
        const auto eventsBefore = analytics.calls().size();
        settings->tableView.get()->userSelectRow({0, c.row});
        EXPECT_TRUE(drain());
        auto* top = navigation->topViewController();
        if (c.page != nullptr) {
            auto* page = dynamic_cast<WebViewController*>(top);
            ASSERT_NE(page, nullptr);
            // The full address starts with a host, so the test looks for the path and query within
            // it.
            EXPECT_NE(page->opening().urlLink.find(c.page), std::string::npos) << page->opening().urlLink;
        } else {
            EXPECT_NE(dynamic_cast<TalentEditProfileViewController*>(top), nullptr);
        }
        // A set drops repeats, so this checks which click events were logged, not how often.
        std::set<std::string> clicks;
        const auto calls = analytics.calls();
        for (std::size_t index = eventsBefore; index < calls.size(); ++index) {
            const auto& name = calls[index].name;
            // Keeps names that start with "account_" and end with "_clicked", which is 8
            // characters long; other logged calls are ignored. The size test comes first because
            // size() - 8 is unsigned and would wrap around for a shorter name.
            if (calls[index].method == "logEvent" && name.rfind("account_", 0) == 0 && name.size() > 8 &&
                name.substr(name.size() - 8) == "_clicked") {
                clicks.insert(name);
            }
        }
        // A row without an event has to leave the set empty, so an unexpected click event fails
        // the case too.
        EXPECT_EQ(clicks, c.event ? std::set<std::string>{c.event} : std::set<std::string>{});
    }
}

// Both sign-outs: only an accepted reply signs out, and then the visitor token is the one credential.
TEST_F(TalentSettingsTest, BothSignOutsAndTheirAnswers) {
    // An accepted reply needs both an accepted status and a token. The server's own text is shown
    // only when the refusal decodes, which takes a data part with a token; otherwise the alert
    // says "Internal Error". A lost connection shows the system's text, although the reply behind
    // it would have been a good one.
    const struct {
        const char* label;
        Response answer;
        const char* alert; // nullptr: signed out
    } answers[] = {
        {"accepted", Response::jsonText(kVisitorReply), nullptr},
        {"refused",
         Response::jsonText(R"({"data":{"access_token":"x"},"status":)" +
                            statusBlock(4, "", "Please try again") + "}"),
         "Please try again"},
        {"refused without a token: does not decode", Response::statusBlock(200, 4, "Please try again", ""),
         "Internal Error"},
        {"no token", Response::statusBlock(200, 0, "", ""), "Internal Error"},
        {"not decodable", Response::text("<html>", 500, "text/html"), "Internal Error"},
        {"connection reset", Response::jsonText(kVisitorReply).withFault(Fault::reset),
         "The network connection was lost."},
    };
    // Each answer is tried from both screens, which makes 2 times 6, or 12 runs, each on a new
    // fixture.
    for (const bool fromForm : {false, true}) {
        for (const auto& c : answers) {
            SCOPED_TRACE(std::string(fromForm ? "form, " : "settings, ") + c.label);
            TearDown();
            SetUp();
            demo().addRoute("POST", "/api/v1/logout", c.answer);
            int homeNotices = 0;
            // The callback holds a reference to the local counter, so the observer has to be
            // removed before the counter goes out of scope at the end of the run.
            auto observer = platform::NotificationCenter::defaultCenter().addObserver(
                "updatePageToHomeAfterLogin", [&](const platform::Notification&) { ++homeNotices; });
            if (fromForm) {
                auto form = ModuleBuilder::createTalentEditProfileModule();
                showInProfileTab(form);
                // Item 1 of the form's menu starts the sign-out; the settings screen is asked
                // directly through requestLogout.
                form->menuItemSelected(1);
            } else {
                auto settings = ModuleBuilder::createTalentSettingsModule();
                showInProfileTab(settings);
                settings->requestLogout();
            }
            ASSERT_TRUE(runUntilRequests(1));
            ASSERT_TRUE(drain());
            EXPECT_TRUE(drain());
            platform::NotificationCenter::defaultCenter().removeObserver(observer);
            const auto request = demo().requests().front();
            EXPECT_EQ(request.path, "/api/v1/logout");
            // The sign-out is sent with the login-new token, not with the user token, whichever
            // screen starts it.
            EXPECT_EQ(request.header("Authorization"), "login-new-token");
            EXPECT_EQ(boost::json::parse(request.body).as_object().at("platform"), "ios");
            if (c.alert == nullptr) {
                // The token from the reply takes the place of the user's, and the other two are
                // removed, so no credential of the old session is left.
                EXPECT_EQ(Defaults::get(DefaultsKeys::token), "fresh-visitor");
                EXPECT_FALSE(Defaults::contains(DefaultsKeys::loginNew));
                EXPECT_FALSE(Defaults::contains(DefaultsKeys::tokenNews));
                EXPECT_FALSE(ProfileStore::isSignedIn());
                EXPECT_EQ(tabs->selectedIndex(), 0);
                // Both ways end on tab 0, but only the form also replaces the Profile tab and
                // posts the home notice, once each.
                EXPECT_EQ(tabs->replaced, fromForm ? 1 : 0);
                EXPECT_EQ(homeNotices, fromForm ? 1 : 0);
                EXPECT_EQ(alertText(), "");
            } else {
                EXPECT_EQ(alertText(), c.alert);
                // A failed sign-out leaves the session as it was: the tokens and the profile stay,
                // and the Profile tab remains selected.
                EXPECT_EQ(Defaults::get(DefaultsKeys::token), "user-token");
                EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), "login-new-token");
                EXPECT_TRUE(ProfileStore::isSignedIn());
                EXPECT_EQ(tabs->selectedIndex(), 4);
                EXPECT_EQ(homeNotices, 0);
            }
        }
    }
}

TEST_F(TalentSettingsTest, TheFormShowsTheStoredProfileAndOpensEachEditor) {
    auto form = ModuleBuilder::createTalentEditProfileModule();
    showInProfileTab(form);
    using Form = TalentEditProfileViewController;
    auto text = [&](Form::Row row) { return form->fields[row].get()->text(); };
    // A hidden label may still hold its text, so it is reported as empty. An empty result
    // therefore means that the user sees no hint.
    auto hint = [&](Form::Row row) {
        auto* label = form->hintLabels[row].get();
        return label->isHidden() ? std::string() : label->text();
    };
    EXPECT_EQ(text(Form::username), "rina");
    EXPECT_EQ(hint(Form::username), "");
    // The stored "male" is shown with a capital letter.
    EXPECT_EQ(text(Form::gender), "Male");
    EXPECT_EQ(text(Form::birthDate), "");
    EXPECT_EQ(hint(Form::birthDate), "Fill this out with your birthdate");
    EXPECT_EQ(hint(Form::email), "Fill this out with your email");
    EXPECT_EQ(form->countryPhoneField.get()->text(), "ID") << "+62 without its plus";
    EXPECT_EQ(form->fields[Form::location].get()->placeholder(), "Location");

    // The phone code is looked up in both directions: "GB" shows "44", as the stored 62 shows
    // "ID". An unknown "357" shows nothing, while a missing code falls back to "ID". A dob of 0
    // counts as a date, 1 January 1970, and only a missing one leaves the field empty.
    const struct {
        const char* stored; // the stored phone code; nullptr: none
        const char* shown;
        int dob;
        const char* birth;
    } cases[] = {
        {"357", "", 0, "01 January 1970"},
        {nullptr, "ID", 642902400, "17 May 1990"},
        {"GB", "44", 0, "01 January 1970"},
    };
    for (const auto& c : cases) {
        ProfileStore::updateData([&](DataProfileModel& data) {
            data.phoneCode = c.stored ? std::optional<std::string>(c.stored) : std::nullopt;
            data.dob = c.dob;
        });
        // Called directly, since the form reads the store again each time it is about to appear.
        // Without it the fields would keep the previous case's values.
        form->viewWillAppear(false);
        EXPECT_EQ(form->countryPhoneField.get()->text(), c.shown);
        EXPECT_EQ(text(Form::birthDate), c.birth);
    }

    // The loop index doubles as the row value, so the rows have to be numbered from 0 up to
    // rowCount without gaps.
    for (int row = 0; row < Form::rowCount; ++row) {
        SCOPED_TRACE(row);
        form->rowButtons[row].get()->sendActions(platform::touchUpInside);
        auto* editor = dynamic_cast<TalentEditDataProfileViewController*>(navigation->topViewController());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->navType, Form::navTypeOf(static_cast<Form::Row>(row)));
        // Popping without animation puts the form back on top at once. Otherwise the next row
        // could find the previous editor there and pass the cast by mistake.
        navigation->popViewController(false);
    }
}

} // namespace
} // namespace orvo::testing
