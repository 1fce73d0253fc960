/*
 * Exercises the sign-in flow against the fixture's demo service at two levels. The lower level
 * runs a LoginPresenter against a view that records its callbacks; the upper one pushes a
 * LoginViewController, fills its fields, calls its click handler and then looks at requests,
 * stored defaults, popups and the navigation stack. Answers are registered as routes before the
 * action that needs them, and the event loop is then run until a request, callback or dialog shows
 * up. The request log, routes, defaults and profile store outlive a single step, so the tests
 * reset or drain them wherever leftovers could satisfy a later check.
 */
#include "AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "Classes/UI/Account/Login/LoginPresenter.hpp"
#include "Classes/UI/Account/Login/LoginRouter.hpp"
#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UILabel.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// Used in two ways: as the body of the user route and, decoded directly, as a stored ProfileModel.
// It therefore has to stay acceptable to both the service path and the decoder. Its id 42 is also
// the value that lastAnalyticsUserId is compared with after a full sign-in.
const std::string kLegacyProfile =
    R"({"data":{"id":42,"display_name":"Rina","email":"rina@example.com","location":"Bandung","dob":631152000},)"
    R"("meta":{"image_path":"/i"},"status":)" +
    kOk + "}";

// What the presenter told its view, in order.
struct RecordingLoginView : LoginView {
    // Arguments are joined into the entry, so one vector comparison checks order, arguments and
    // the absence of extra calls. With an empty argument the separating space remains, as in "news
    // " or "failure ".
    std::vector<std::string> events;
    void startLoading() override { events.push_back("start"); }
    void finishLoading() override { events.push_back("finish"); }
    void showFailure(const std::string& message) override { events.push_back("failure " + message); }
    // Leaves no entry, so the expected event lists say nothing about this callback.
    void showSignInRequired() override {}
    void visitorSuccess(const std::string& token) override { events.push_back("visitor " + token); }
    void loginSuccess() override { events.push_back("loginSuccess"); }
    void profileSuccess() override { events.push_back("profileSuccess"); }
    void checkEmailPhoneSuccess() override { events.push_back("checkSuccess"); }
    void tokenNewsSuccess(const std::string& token) override { events.push_back("news " + token); }
    void loginNotVerified(const std::string& username, const std::string& message) override {
        events.push_back("notVerified " + username + " " + message);
    }
    void resendVerifyEmailSuccess(const std::string& email, const std::string& message) override {
        events.push_back("resent " + email + " " + message);
    }
};

// The user id last given to the analytics service.
std::string lastAnalyticsUserId() {
    // An empty result means either that no user id was set or that the last value was not a
    // string. A call without a "value" parameter makes at() throw, which fails the test.
    const auto calls = platform::AnalyticsService::shared().calls("setUserID");
    // back() on an empty vector is undefined, so the empty case has to leave first.
    if (calls.empty()) {
        return "";
    }
    const auto& value = calls.back().parameters.at("value");
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

// Counts instead of setting a flag, so a test can tell one notification from a repeated one.
struct Delegate : LoginSuccessDelegate {
    int calls = 0;
    void didLoginSuccess() override { ++calls; }
};

// Offers two entry points: run() for presenter tests without a screen, and showLogin() with type()
// for tests of the real screen. A test uses one or the other; view and presenter stay null when
// only the screen is used.
class LegacyLoginTest : public AccountFixture {
protected:
    // Runs `request` on a fresh presenter and waits until the view heard `lastEvent`.
    void run(const std::function<void(LoginPresenter&)>& request, const std::string& lastEvent) {
        // The presenter is handed a bare pointer to the view, so both are kept as fixture members
        // while the loop delivers the answers. A new pair for each call means the events start
        // empty.
        view = std::make_shared<RecordingLoginView>();
        presenter = std::make_shared<LoginPresenter>(view.get());
        request(*presenter);
        // The wait ends as soon as the newest event equals lastEvent, so callers must name the
        // event that closes the sequence. After a timeout the last event seen is printed.
        // ASSERT_TRUE leaves just this helper, not the calling test, which goes on to its own
        // comparisons.
        ASSERT_TRUE(loop().runUntil([&] { return !view->events.empty() && view->events.back() == lastEvent; },
                                    support::kWaitTimeoutSeconds))
            << (view->events.empty() ? "" : view->events.back());
    }

    // The sign-in screen pushed over a root screen, its visitor request answered.
    std::shared_ptr<LoginViewController> showLogin(LoginSuccessDelegate* delegate = nullptr) {
        // Works only while nobody is signed in, because the wait below counts on the visitor
        // request that the screen sends as it appears. Draining afterwards keeps a late visitor
        // answer from landing in the middle of the test and storing its token there.
        auto screen = LoginRouter::createModule(delegate);
        showPushed(screen);
        EXPECT_TRUE(runUntilRequests(1));
        EXPECT_TRUE(drain());
        return screen;
    }

    // Just sets the texts. A test that depends on the edit callback calls textFieldDidChanged
    // itself.
    void type(LoginViewController& screen, const std::string& username, const std::string& password) {
        screen.tvUsername->setText(username);
        screen.tvPassword->setText(password);
    }

    std::shared_ptr<RecordingLoginView> view;
    std::shared_ptr<LoginPresenter> presenter;
};

// Runs one sign-in per service answer and compares the callbacks, the stored token and the
// presence of the login entry. The expected token tells three outcomes apart: replaced by the new
// one, removed, or still "stale".
TEST_F(LegacyLoginTest, SignInAnswersTellTheViewAndStoreOnlyTokenAndLogin) {
    struct Case {
        std::string name;
        std::optional<std::string> body; // none: the connection is reset
        std::vector<std::string> events;
        std::optional<std::string> token;
    };
    const std::string data = R"({"id":42,"access_token":"legacy-token-1"})";
    // Status decides acceptance, not data: with code 0 and null data the view still hears
    // loginSuccess, and the old token is removed instead of kept. Code 8 is reported separately
    // with the username, giving "notVerified 62811 Please verify your e-mail". A missing status
    // counts as a failure with an empty message.
    const std::vector<Case> cases = {
        {"code 0",
         R"({"data":)" + data + R"(,"status":)" + kOk + "}",
         {"start", "loginSuccess", "finish"},
         "legacy-token-1"},
        {"code 0, data null",
         R"({"data":null,"status":)" + kOk + "}",
         {"start", "loginSuccess", "finish"},
         std::nullopt},
        {"code 8",
         R"({"status":)" + statusBlock(8, "srv", "Please verify your e-mail") + "}",
         {"start", "notVerified 62811 Please verify your e-mail", "finish"},
         "stale"},
        {"code 5",
         R"({"status":)" + statusBlock(5, "srv", "Wrong password") + "}",
         {"start", "failure Wrong password", "finish"},
         "stale"},
        {"no status", R"({"data":)" + data + "}", {"start", "failure ", "finish"}, "stale"},
        {"undecodable", "[1]", {"start", "failure Internal Error", "finish"}, "stale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The seeded token makes "left alone" differ from "removed". Clearing both login entries
        // keeps an accepted case from making the following refused one look as if it had stored
        // something.
        Defaults::set(DefaultsKeys::token, std::string("stale"));
        Defaults::remove(DefaultsKeys::login);
        Defaults::remove(DefaultsKeys::loginNew);
        demo().clearRoutes();
        demo().addRoute("POST", "/api/v1/login", Response::jsonText(*c.body));
        // Waiting for "finish" suits the whole table, since each expected list ends with it.
        run([](LoginPresenter& p) { p.login("62811", "secret-pw"); }, "finish");
        EXPECT_EQ(view->events, c.events);
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), c.token);
        // Index 0 is "start", so index 1 holds the outcome. Code 8 gives "notVerified ..." there,
        // and so no login entry is expected.
        const bool accepted = c.events[1] == "loginSuccess";
        EXPECT_EQ(Defaults::contains(DefaultsKeys::login), accepted);
        EXPECT_FALSE(Defaults::contains(DefaultsKeys::loginNew));
    }
    // Depends on the order of the table: the second case is the last accepted one, and the four
    // refused cases after it must not report a user. Moving "code 0" behind it would change the
    // expected id.
    EXPECT_EQ(lastAnalyticsUserId(), "0") << "the answer without data names user 0";
}

TEST_F(LegacyLoginTest, VisitorNewsAndResendAnswers) {
    demo().addRoute(
        "GET", "/api/v1/visitor",
        Response::jsonText(R"({"data":{"access_token":"v-9"},"status":)" + statusBlock(3, "", "") + "}"));
    // No "finish" follows a visitor token, so the token event itself has to end the wait. The
    // answer carries code 3 and is passed on all the same.
    run([](LoginPresenter& p) { p.getVisitorToken(); }, "visitor v-9");
    EXPECT_EQ(view->events, std::vector<std::string>{"visitor v-9"}) << "no loading step, status not judged";
    EXPECT_FALSE(Defaults::contains(DefaultsKeys::token)) << "the screen decides what to keep";

    // Neither a news token nor a status is in this answer. The view still hears success with an
    // empty token, hence "news " with its trailing space.
    demo().addRoute("POST", "/news/api/v1/token", Response::jsonText(R"({"data":{}})"));
    run([](LoginPresenter& p) { p.postTokenNews("host"); }, "finish");
    EXPECT_EQ(view->events, (std::vector<std::string>{"start", "news ", "finish"}));

    demo().addRoute(
        "POST", "/api/v1/resend-verify-email",
        Response::jsonText(R"({"data":{"user_id":3},"status":)" + statusBlock(0, "", "Sent again") + "}"));
    run([](LoginPresenter& p) { p.resendVerifyEmail("ana@example.com"); }, "finish");
    EXPECT_EQ(view->events,
              (std::vector<std::string>{"start", "resent ana@example.com Sent again", "finish"}));

    // Registered for the same method and path as the accepted answer above, this refusal has to be
    // the one that answers now. The view hears neither "resent" nor "failure", just the loading
    // pair.
    demo().addRoute("POST", "/api/v1/resend-verify-email",
                    Response::jsonText(R"({"status":)" + statusBlock(4, "", "No") + "}"));
    run([](LoginPresenter& p) { p.resendVerifyEmail("ana@example.com"); }, "finish");
    EXPECT_EQ(view->events, (std::vector<std::string>{"start", "finish"}));
}

// Sends a table of entries through one screen and checks the error labels and the username that
// leaves the device.
TEST_F(LegacyLoginTest, SignInChecksAndRewritesBeforeSending) {
    auto screen = showLogin();
    struct Case {
        std::string name, username, password;
        bool usernameError, passwordError;
        std::optional<std::string> sentName; // none: nothing sent
    };
    const std::vector<Case> cases = {
        {"both empty", "", "", true, true, std::nullopt},
        {"7 characters", "rina@example.com", "1234567", false, true, std::nullopt},
        {"8 spaces", "rina@example.com", "        ", false, true, std::nullopt},
        {"at sign with a space stops at once", "rina @example.com", "password-1", true, false, std::nullopt},
        {"leading 0", "08123456", "password-1", false, false, "628123456"},
        {"leading +62", "+628123456", "password-1", false, false, "628123456"},
        {"leading 62", "628123456", "password-1", false, false, "628123456"},
        {"no known start", "8123456", "password-1", false, false, "8123456"},
        {"an address that starts with 0 stays as typed", "0rina@example.com", "password-1", false, false,
         "0rina@example.com"},
    };
    // A refusal keeps the screen open, so the same one can serve the whole table. An accepted
    // sign-in would store a session and return to the root.
    demo().addRoute("POST", "/api/v1/login",
                    Response::jsonText(R"({"status":)" + statusBlock(5, "", "No") + "}"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is shared by the cases, so an error label raised by one case would otherwise
        // still be showing in the next.
        screen->lblErrorUsername->setHidden(true);
        screen->lblErrorPassword->setHidden(true);
        // Also drops the visitor request that showLogin left in the log; front() below must be
        // this case's sign-in.
        demo().clearRequests();
        type(*screen, c.username, c.password);
        screen->doClickLogin();
        EXPECT_EQ(!screen->lblErrorUsername->isHidden(), c.usernameError);
        EXPECT_EQ(!screen->lblErrorPassword->isHidden(), c.passwordError);
        if (c.usernameError) {
            EXPECT_EQ(screen->lblErrorUsername->text(), LoginViewController::kUsernameError);
        }
        // Draining before the check gives a request sent by mistake the time to reach the log.
        if (!c.sentName) {
            EXPECT_TRUE(drain());
            EXPECT_TRUE(demo().requests().empty());
            continue;
        }
        ASSERT_TRUE(runUntilRequests(1));
        EXPECT_TRUE(drain());
        const auto body = boost::json::parse(demo().requests().front().body).as_object();
        EXPECT_EQ(body.at("username").as_string(), *c.sentName);
        // The refusal can leave a dialog over the screen. It is dismissed without animation so
        // that the next case starts with nothing in front.
        if (auto* modal = shownModal()) {
            modal->dismiss(false);
            EXPECT_TRUE(drain());
        }
    }
}

TEST_F(LegacyLoginTest, AnEditedFieldLosesItsErrorOnlyWhileTheErrorShows) {
    auto screen = showLogin();
    // Both fields are empty at this point, which raises both errors at once, as in the "both
    // empty" case of the table test.
    screen->doClickLogin();
    ASSERT_FALSE(screen->lblErrorUsername->isHidden());
    screen->tvUsername->setText("r");
    screen->textFieldDidChanged(screen->tvUsername.get());
    EXPECT_TRUE(screen->lblErrorUsername->isHidden());
    EXPECT_FALSE(screen->lblErrorPassword->isHidden()) << "the other field keeps its error";
}

// Follows code 8 through two popups: the first offers to resend, and its OK button leads to the
// resend request and then to a second popup confirming it.
TEST_F(LegacyLoginTest, AnUnverifiedAccountOffersToResendTheEmail) {
    auto screen = showLogin();
    demo().addRoute(
        "POST", "/api/v1/login",
        Response::jsonText(R"({"status":)" + statusBlock(8, "", "Verify your e-mail first") + "}"));
    demo().addRoute("POST", "/api/v1/resend-verify-email",
                    Response::jsonText(R"({"status":)" + statusBlock(0, "", "We sent it again") + "}"));
    type(*screen, "rina@example.com", "password-1");
    screen->doClickLogin();
    ASSERT_TRUE(loop().runUntil([] { return shownPopupMessage() != nullptr; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(shownPopupMessage()->okButton->currentTitle(), "Resend");
    EXPECT_EQ(shownPopupMessage()->cancelButton->currentTitle(), "Ok");
    EXPECT_FALSE(Defaults::contains(DefaultsKeys::login));
    // Removes the visitor and sign-in requests, so the single request awaited after the click is
    // the resend.
    demo().clearRequests();
    shownPopupMessage()->okButtonDidClicked();
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_EQ(demo().requests().front().path, "/api/v1/resend-verify-email");
    EXPECT_EQ(boost::json::parse(demo().requests().front().body).at("emailphone").as_string(),
              "rina@example.com");
    // The title "Ok" tells this confirmation from the first popup, whose same button reads
    // "Resend".
    ASSERT_TRUE(loop().runUntil([] { return shownPopupMessage() != nullptr; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(shownPopupMessage()->okButton->currentTitle(), "Ok");
    // Takes the popup away so that it does not stay up beyond this test.
    hidePopupMessage();
}

// Plays a whole sign-in twice, with and without a delegate, since the screen has to return to the
// root in both cases.
TEST_F(LegacyLoginTest, AFinishedSignInStoresTheSessionTellsTheDelegateAndReturnsToTheRoot) {
    for (const bool withDelegate : {true, false}) {
        SCOPED_TRACE(withDelegate ? "with delegate" : "without delegate");
        // The second round would otherwise pass on what the first one stored. Removing the profile
        // matters for showLogin too: with a user still signed in, the visitor request it waits for
        // would not be sent.
        Defaults::remove(DefaultsKeys::token);
        Defaults::remove(DefaultsKeys::tokenNews);
        Defaults::remove(DefaultsKeys::login);
        ProfileStore::remove();
        // Declared before the screen, so it is destroyed after the local reference to the screen
        // that was given its address.
        Delegate delegate;
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", "/api/v1/visitor",
                        Response::jsonText(R"({"data":{"access_token":"visitor-1"},"status":)" + kOk + "}"));
        auto screen = showLogin(withDelegate ? &delegate : nullptr);
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), "visitor-1")
            << "every appearance stores a visitor token";
        demo().addRoute(
            "POST", "/api/v1/login",
            Response::jsonText(R"({"data":{"id":42,"access_token":"user-token-7"},"status":)" + kOk + "}"));
        demo().addRoute("POST", "/news/api/v1/token",
                        Response::jsonText(R"({"data":{"news_token":"news-5"}})"));
        demo().addRoute("GET", "/api/v1/user", Response::jsonText(kLegacyProfile));
        // Drops the visitor request, so the three awaited below are the sign-in, the news token
        // and the profile.
        demo().clearRequests();
        type(*screen, "08123456", "password-1");
        screen->doClickLogin();
        ASSERT_TRUE(runUntilRequests(3));
        ASSERT_TRUE(drain());
        // Moves the clock on by a second, which lets the timed steps of leaving the screen finish
        // before the stack is counted.
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(delegate.calls, withDelegate ? 1 : 0);
        EXPECT_EQ(navigation->viewControllers().size(), 1u) << "back at the root";
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), "user-token-7");
        EXPECT_TRUE(Defaults::contains(DefaultsKeys::login));
        EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "news-5");
        EXPECT_FALSE(Defaults::contains(DefaultsKeys::loginNew));
        ASSERT_TRUE(ProfileStore::read().has_value());
        EXPECT_EQ(lastAnalyticsUserId(), "42");
        // Requests are picked by path because the news token and the profile are fetched side by
        // side, so their order in the log is not fixed. The news request carries the token in its
        // body and has no Authorization header; the profile request sends the bare token in that
        // header.
        for (const auto& request : demo().requests()) {
            if (request.path == "/news/api/v1/token") {
                EXPECT_FALSE(request.header("Authorization").has_value());
                EXPECT_EQ(boost::json::parse(request.body).at("hostToken").as_string(), "user-token-7")
                    << "the news token is asked for the new token";
            } else if (request.path == "/api/v1/user") {
                EXPECT_EQ(request.header("Authorization"), "user-token-7");
            }
        }
    }
}

// Opened for a signed-in user (the in-app browser's partner sign-in, the games page), the screen
// leaves the user's token alone: no visitor token is asked for, on any appearance.
TEST_F(LegacyLoginTest, ASignedInUsersTokenIsNotReplacedByAVisitorToken) {
    ProfileStore::write(kits::json::decode<ProfileModel>(kLegacyProfile).value());
    Defaults::set(DefaultsKeys::token, "user-token-7");
    // showLogin cannot be used here, as it waits for the very request that must not be sent.
    auto screen = LoginRouter::createModule(nullptr);
    showPushed(screen);
    ASSERT_TRUE(drain());
    // Covering the screen and uncovering it again makes it appear a second time, which would be
    // another occasion to ask for a visitor token.
    auto other = std::make_shared<platform::UIViewController>();
    navigation->pushViewController(other, false);
    navigation->popViewController(false);
    ASSERT_TRUE(drain());
    EXPECT_EQ(demo().requestCount(), 0u);
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "user-token-7");

    // A visitor answer that lands after a sign-in stored its session is dropped too.
    ProfileStore::remove();
    // The stored profile is gone now, so the login entry takes its place as the record of the
    // session. Calling visitorSuccess directly stands for an answer that was already on its way.
    Defaults::set(DefaultsKeys::login,
                  kits::json::decode<LoginNewEntity>(
                      R"({"data":{"id":42,"access_token":"user-token-7"},"status":)" + kOk + "}")
                      .value());
    screen->visitorSuccess("visitor-9");
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "user-token-7");
}

// The sign-in itself is accepted and only the profile is refused, so the flow has to stop between
// the two: message shown, no profile stored, no return to the root.
TEST_F(LegacyLoginTest, ARefusedProfileShowsItsMessageAndStoresNoProfile) {
    auto screen = showLogin();
    demo().addRoute("POST", "/api/v1/login",
                    Response::jsonText(R"({"data":{"id":1,"access_token":"t"},"status":)" + kOk + "}"));
    demo().addRoute("POST", "/news/api/v1/token", Response::jsonText(R"({"data":{"news_token":"n"}})"));
    demo().addRoute("GET", "/api/v1/user",
                    Response::jsonText(R"({"meta":{"image_path":""},"status":)" +
                                       statusBlock(4, "", "Profile unavailable") + "}"));
    type(*screen, "rina@example.com", "password-1");
    screen->doClickLogin();
    ASSERT_TRUE(loop().runUntil([&] { return shownModal() != nullptr; }, support::kWaitTimeoutSeconds));
    // The cast yields null for a dialog of another type, and the assertion then stops the test
    // before message() is read.
    auto* alert = dynamic_cast<platform::UIAlertController*>(shownModal());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), "Profile unavailable");
    EXPECT_FALSE(ProfileStore::read().has_value());
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the screen stays";
    // The news token goes side by side with the profile; its answer must land before the next test.
    ASSERT_TRUE(drain());
}

} // namespace
} // namespace orvo::testing
