/*
 * Checks sign-in against a demo server at two levels. LoginNewTest calls the interactor directly
 * and compares what it reports and what it stores, while LoginNewScreenTest builds the whole
 * module, types into its fields and looks at labels, alerts, the navigation stack and the requests
 * sent. Answers arrive through an event loop, so a test sets its routes first, sends, waits for a
 * condition and only then checks. Stored defaults, routes and recorded requests outlast a single
 * request, which is why the tables reset the ones they depend on before each row.
 */
#include "AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewInteractor.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include "Classes/UI/WebView/WebViewController.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/WaitTimeout.hpp"
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// The raw text stops right after the "status" key, so that kOk supplies the block and the last
// brace closes the body.
const std::string kProfileBody =
    R"({"data":{"id":77,"display_name":"Ana","email":"ana@example.com","location":"Jakarta","phone_code":"62"},
        "meta":{"image_path":"/i"},"status":)" +
    kOk + "}";

// An empty status leaves the whole "status" key out instead of sending an empty one. The data goes
// in as raw JSON, so a caller has to pass a complete value.
std::string signInBody(const std::string& status,
                       const std::string& data = R"({"id":77,"access_token":"sign-in-token-f20"})") {
    return R"({"data":)" + data + (status.empty() ? "" : R"(,"status":)" + status) + "}";
}

// What the interactor reported, in order.
struct RecordingLoginOutput : LoginNewInteractorOutputProtocol {
    std::vector<std::string> reports;
    void requestFailed() override { reports.push_back("failed"); }
    void requestRejected(std::int64_t code, const std::string& message) override {
        // Code and text are joined by a blank, so a rejection without text ends in one, as in
        // "rejected 0 ".
        reports.push_back("rejected " + std::to_string(code) + " " + message);
    }
    void loginSucceeded() override { reports.push_back("loginSucceeded"); }
    void profileLoaded() override { reports.push_back("profileLoaded"); }
    void tokenNewsLoaded(const std::string& token) override { reports.push_back("news " + token); }
};

class LoginNewTest : public AccountFixture {
protected:
    // Gives each request a new recorder, so reports from an earlier row cannot end the wait or
    // reach the comparison. The wait stops at the first report of any kind. A timeout is a fatal
    // failure, but it leaves only this helper, and the calling test goes on to its own checks.
    void send(const std::function<void(LoginNewInteractor&)>& request) {
        output = std::make_shared<RecordingLoginOutput>();
        interactor.output = output;
        request(interactor);
        ASSERT_TRUE(loop().runUntil([&] { return !output->reports.empty(); }, support::kWaitTimeoutSeconds));
    }

    LoginNewInteractor interactor;
    std::shared_ptr<RecordingLoginOutput> output;
};

TEST_F(LoginNewTest, SignInAnswersAndWhatTheyStore) {
    struct Case {
        std::string name;
        std::string body;
        std::string report;
        std::optional<std::string> token; // also "loginNew"; nullopt: nothing stored
        bool storesLogin;
    };
    // Two incomplete answers end differently. A body without any status block is reported as a
    // rejection with code 0 and no text, while a status block that lacks message_client is
    // reported as "failed", even though its code is 0.
    const std::vector<Case> cases = {
        {"code 0", signInBody(kOk), "loginSucceeded", "sign-in-token-f20", true},
        {"code 0 without data", R"({"data":null,"status":)" + kOk + "}", "loginSucceeded", std::nullopt,
         true},
        {"wrong password", signInBody(statusBlock(7, "Wrong password", "x")), "rejected 7 Wrong password",
         std::nullopt, false},
        {"unknown account", signInBody(statusBlock(1, "No such account", "x")), "rejected 1 No such account",
         std::nullopt, false},
        {"other code", signInBody(statusBlock(5, "Try later", "x")), "rejected 5 Try later", std::nullopt,
         false},
        {"no status", signInBody(""), "rejected 0 ", std::nullopt, false},
        {"no message_client", signInBody(R"({"code":0,"message_server":""})"), "failed", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A stale session that a refused or undecodable answer must leave alone.
        Defaults::set(DefaultsKeys::token, std::string("stale-token"));
        Defaults::set(DefaultsKeys::loginNew, std::string("stale-token"));
        // The accepted rows come first and leave a stored login behind, which would make the later
        // rows appear to store one too.
        Defaults::remove(DefaultsKeys::login);
        demo().clearRoutes();
        demo().addRoute("POST", "/api/v3/login", Response::jsonText(c.body));

        send([](LoginNewInteractor& i) { i.login("0812345678", "pw-SECRET"); });

        EXPECT_EQ(output->reports, std::vector<std::string>{c.report});
        const bool accepted = c.report == "loginSucceeded";
        EXPECT_EQ(Defaults::contains(DefaultsKeys::login), c.storesLogin);
        if (accepted) {
            // For the row without data c.token is nullopt, so this expects the key to be gone: an
            // accepted answer that brings no token removes the stale one instead of keeping it.
            EXPECT_EQ(Defaults::get(DefaultsKeys::token), c.token);
            EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), c.token);
        } else {
            EXPECT_EQ(Defaults::get(DefaultsKeys::token), "stale-token");
        }
    }
    // This is the request of the last row, sent while the stale token was stored. It shows that
    // sign-in sends the stored token as it is, with no scheme word in front.
    const auto request = demo().requests().back();
    EXPECT_EQ(request.path, "/api/v3/login");
    EXPECT_EQ(request.header("Authorization"), "stale-token");
}

TEST_F(LoginNewTest, AcceptedSignInNamesTheUserToTheServices) {
    demo().addRoute("POST", "/api/v3/login", Response::jsonText(signInBody(kOk)));
    send([](LoginNewInteractor& i) { i.login("ana@example.com", "pw-SECRET"); });

    EXPECT_EQ(platform::MarketingService::sharedInstance().calls("setUserId").size(), 1u);
    const auto analytics = platform::AnalyticsService::shared().calls("setUserID");
    ASSERT_EQ(analytics.size(), 1u);
    // The id is the number 77 in the answer and has to reach analytics as the text "77".
    EXPECT_EQ(analytics[0].parameters.at("value"), platform::ServiceValue(std::string("77")));
    const auto events = platform::AnalyticsService::shared().calls("logEvent");
    ASSERT_FALSE(events.empty());
    // Only the last event is compared, so other events may come before "login".
    EXPECT_EQ(events.back().name, "login");
    const auto login = Defaults::get(DefaultsKeys::login);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->data->id, 77);
}

TEST_F(LoginNewTest, NewsTokenAndProfileAnswers) {
    struct Case {
        std::string name;
        std::string path;
        Response answer;
        std::string report;
    };
    // Whether a refused profile keeps its reason depends on the body: the refusal with a meta
    // block is reported with its code and server text, as "rejected 4 Expired", while the other
    // one is reported only as "failed".
    const std::vector<Case> cases = {
        {"news token", "/news/api/v1/token",
         Response::jsonText(R"({"data":{"news_token":"seeded-news-token"}})"), "news seeded-news-token"},
        {"no news token", "/news/api/v1/token", Response::jsonText(R"({"data":{}})"), "news "},
        {"news token undecodable", "/news/api/v1/token", Response::text("<html/>", 502, "text/html"),
         "failed"},
        {"profile", "/api/v3/user", Response::jsonText(kProfileBody), "profileLoaded"},
        {"profile refused", "/api/v3/user", Response::statusBlock(200, 4, "client", "server"), "failed"},
        {"profile refused with meta", "/api/v3/user",
         Response::jsonText(R"({"meta":{"image_path":""},"status":)" + statusBlock(4, "Expired", "c") + "}"),
         "rejected 4 Expired"},
        {"profile dropped", "/api/v3/user", Response::jsonText(kProfileBody).withFault(Fault::reset),
         "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().addRoute(c.path == "/api/v3/user" ? "GET" : "POST", c.path, c.answer);
        // Both stores are emptied, so whatever is found after the request was written by this row.
        ProfileStore::remove();
        Defaults::remove(DefaultsKeys::tokenNews);
        const bool news = c.path != "/api/v3/user";

        // The path decides which of the two requests is sent, and it has to agree with the method
        // chosen for the route above.
        send([news](LoginNewInteractor& i) { news ? i.postTokenNews("host") : i.getUserProfile(); });

        EXPECT_EQ(output->reports, std::vector<std::string>{c.report});
        EXPECT_EQ(ProfileStore::isSignedIn(), c.report == "profileLoaded");
        // This asks whether the report begins with "news". It is also true for "news " with
        // nothing after it, so an answer without a token must still store the key.
        EXPECT_EQ(Defaults::contains(DefaultsKeys::tokenNews), c.report.rfind("news", 0) == 0);
    }
}

// No output is attached here, so there is no report to wait for and send() cannot be used. The
// test waits for the stored value instead.
TEST_F(LoginNewTest, NewsTokenIsStoredAfterTheScreenHasGone) {
    demo().addRoute("POST", "/news/api/v1/token",
                    Response::jsonText(R"({"data":{"news_token":"late-news"}})"));
    interactor.postTokenNews("");
    ASSERT_TRUE(runUntilRequests(1));
    ASSERT_TRUE(loop().runUntil([] { return Defaults::contains(DefaultsKeys::tokenNews); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "late-news");
}

// The screen, shown over a root screen.
class LoginNewScreenTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        screen = ModuleBuilder::createLoginNewModule();
        showPushed(screen);
    }

    // Empties the field first, so that rows do not add to each other, and then puts the text in
    // through insertText, as typing does. The short run of the loop lets the field and the screen
    // react before anything is checked.
    void type(platform::UITextField* field, const std::string& text) {
        field->becomeFirstResponder();
        field->setText("");
        field->insertText(text);
        EXPECT_TRUE(support::drainAcross(0.2));
    }

    // Calls the button's handler directly instead of tapping it, so whether the button is enabled
    // plays no part in the tests that use this.
    void signIn(const std::string& name, const std::string& password) {
        type(screen->tfEmailPhone.get(), name);
        type(screen->tfPassword.get(), password);
        screen->btnLogin();
        EXPECT_TRUE(drain());
    }

    // A hidden label counts as empty, whatever text it still holds, because the user cannot see
    // it.
    std::string shown(platform::UILabel* label) const { return label->isHidden() ? "" : label->text(); }

    // The "Failed" alert, presented over the navigation stack.
    platform::UIAlertController* alert() const {
        // Both the screen and the navigation controller are passed in as possible presenters.
        // Callers compare the result with null to learn whether an alert is up.
        return support::presentedAlert({screen.get(), navigation.get()});
    }

    // Does nothing when no alert is up. Otherwise the loop is run after the dismissal, so that the
    // next row does not find the old alert and take it for its own.
    void dismissAlert() {
        if (auto* shownAlert = alert()) {
            shownAlert->presentingViewController()->dismiss(false);
            EXPECT_TRUE(support::drainAcross(1));
        }
    }

    std::shared_ptr<LoginNewViewController> screen;
};

TEST_F(LoginNewScreenTest, AgreementLinksOpenTheirPagesInTheApp) {
    auto* agreement = dynamic_cast<platform::UITextView*>(platform::ViewQuery::find("#login.agreement"));
    ASSERT_NE(agreement, nullptr);
    ASSERT_TRUE(agreement->attributedText());
    for (const auto& run : agreement->attributedText()->runs())
        EXPECT_EQ(run.attributes.kern, -0.22) << "the whole sentence is set closer, links too: " << run.text;
    // The second link's text includes the full stop that ends the sentence, but the title of its
    // page does not, so the two columns have to be kept apart.
    const struct {
        const char* link;
        const char* title;
        std::string address;
    } cases[] = {{"Terms & Conditions", "Terms & Conditions", LoginNewViewController::termsAddress()},
                 {"Privacy Policy.", "Privacy Policy", LoginNewViewController::privacyAddress()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_EQ(platform::TapSimulator::tapLink(c.link).kind, platform::TapResult::Kind::link);
        EXPECT_TRUE(support::drainAcross(1));
        // The page opened by the link is the top of the navigation stack. The cast gives null if
        // the stack still ends with another screen.
        auto* page = dynamic_cast<WebViewController*>(navigation->viewControllers().back().get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->opening().titleNav, c.title);
        EXPECT_EQ(page->opening().urlLink, c.address);
        // Back to the sign-in screen, since the next row taps a link in its text.
        navigation->popViewController(false);
        EXPECT_TRUE(support::drainAcross(1));
    }
    EXPECT_TRUE(platform::UIApplication::shared().openedURLs().empty())
        << "the text view opens nothing itself";
}

TEST_F(LoginNewScreenTest, ValidationAndTheUserNameSent) {
    struct Case {
        std::string name;
        std::string typed;
        std::string password;
        std::string nameError;
        std::string passwordError;
        std::optional<std::string> sentUsername;
    };
    // The rows also fix the order of the checks. "ab12345" with the seven characters of "short77"
    // shows only the password error, so the length is checked before the name's pattern; with a
    // long enough password the same name is refused. For phone numbers one leading zero is dropped
    // and "62" put in front: "008123456" becomes "08123456" and is sent as "6208123456".
    const std::vector<Case> cases = {
        {"empty name", "", "longenough", "please try again, email is incorrect", "", std::nullopt},
        {"short password before the pattern", "ab12345", "short77", "",
         "password must atleast be 8 characters", std::nullopt},
        {"letters and digits", "ab12345", "longenough",
         "please try again, email or phone number is incorrect", "", std::nullopt},
        {"e-mail", "ana@example.com", "longenough", "", "", "ana@example.com"},
        {"phone with its zero", "08123456789", "longenough", "", "", "628123456789"},
        {"phone without the zero", "8123456789", "longenough", "", "", "628123456789"},
        {"two zeros keep one", "008123456", "longenough", "", "", "6208123456"},
        {"too short a number", "0812", "longenough", "please try again, email or phone number is incorrect",
         "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        // The checks below read the first request and the number of requests, so both have to
        // count from this row on.
        demo().clearRequests();
        // The answer is a refusal on purpose. An accepted sign-in would leave the screen, and the
        // next row could not type into it.
        demo().addRoute("POST", "/api/v3/login", Response::jsonText(signInBody(statusBlock(5, "Nope", "x"))));

        signIn(c.typed, c.password);

        EXPECT_EQ(shown(screen->lblErrorEmailPhone.get()), c.nameError);
        EXPECT_EQ(shown(screen->lblErrorPassword.get()), c.passwordError);
        if (c.sentUsername) {
            ASSERT_TRUE(runUntilRequests(1));
            // The quotes on both sides are part of the search, so a longer name that merely
            // contains the expected one does not match.
            EXPECT_EQ(demo().requests()[0].body.find("\"username\":\"" + *c.sentUsername + "\"") !=
                          std::string::npos,
                      true)
                << demo().requests()[0].body;
            // Code 5 is answered with an alert. It has to be awaited and closed here, or it would
            // still be up in the next row.
            ASSERT_TRUE(loop().runUntil([&] { return alert() != nullptr; }, support::kWaitTimeoutSeconds));
            dismissAlert();
        } else {
            EXPECT_EQ(demo().requestCount(), 0u);
        }
    }
}

TEST_F(LoginNewScreenTest, PhoneDetectionAndTheButton) {
    auto* field = screen->tfEmailPhone.get();
    // Being taken for a phone number and enabling the button are separate limits: "12" is no phone
    // number yet, "123" is one but leaves the button off, and "123456" turns it on. The button
    // does not judge the pattern either, since "ab12345" enables it although the validation
    // refuses that name.
    const struct {
        const char* typed;
        bool phone;
        bool enabled;
    } cases[] = {
        {"12", false, false},     {"123", true, false},      {"123456", true, true},
        {"ab12345", false, true}, {"ana@x.io", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(field, c.typed);
        EXPECT_EQ(field->isPhoneNumberAvailable, c.phone);
        // The view beside the field is visible exactly while the text is taken for a phone number.
        EXPECT_EQ(field->rightLeftView()->isHidden(), !c.phone);
        EXPECT_EQ(screen->loginButton->isEnabled(), c.enabled);
    }
    // A typed blank is not accepted, so the field stays empty.
    type(field, " ");
    EXPECT_EQ(field->text(), "");
}

TEST_F(LoginNewScreenTest, RefusalsLandByCode) {
    struct Case {
        long long code;
        std::string nameError;
        std::string passwordError;
        bool alert;
    };
    // Every row sends the same text, so only the code can decide where it lands: 7 under the
    // password, 1 under the name and 5 in an alert.
    const std::vector<Case> cases = {
        {7, "", "Wrong password", false},
        {1, "Wrong password", "", false},
        {5, "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        demo().clearRoutes();
        demo().addRoute("POST", "/api/v3/login",
                        Response::jsonText(signInBody(statusBlock(c.code, "Wrong password", "client text"))));
        signIn("ana@example.com", "longenough");
        // Waits for whichever of the three places shows something first. The loop then runs on, so
        // that a message turning up in a second place would be caught by the checks below.
        ASSERT_TRUE(loop().runUntil(
            [&] {
                return !shown(screen->lblErrorPassword.get()).empty() ||
                       !shown(screen->lblErrorEmailPhone.get()).empty() || alert() != nullptr;
            },
            support::kWaitTimeoutSeconds));
        EXPECT_TRUE(drain());
        // The rows share one screen, so the empty columns also prove that older errors are
        // cleared: the password error of the first row must be gone in the second, and both labels
        // must be empty in the third.
        EXPECT_EQ(shown(screen->lblErrorEmailPhone.get()), c.nameError);
        EXPECT_EQ(shown(screen->lblErrorPassword.get()), c.passwordError);
        ASSERT_EQ(alert() != nullptr, c.alert);
        if (c.alert) {
            EXPECT_EQ(alert()->title(), "Failed");
            EXPECT_EQ(alert()->message(), "Wrong password");
            dismissAlert();
        }
        EXPECT_FALSE(Defaults::contains(DefaultsKeys::login));
    }
}

TEST_F(LoginNewScreenTest, AcceptedSignInStoresTheSessionAndReturnsHome) {
    demo().addRoute("POST", "/api/v3/login", Response::jsonText(signInBody(kOk)));
    // An accepted sign-in is followed by two more requests, for the news token and for the
    // profile, so all three routes have to exist before the button is pressed.
    demo().addRoute("POST", "/news/api/v1/token",
                    Response::jsonText(R"({"data":{"news_token":"seeded-news-token"}})"));
    demo().addRoute("GET", "/api/v3/user", Response::jsonText(kProfileBody));
    // Starts with a value, so that the empty string expected at the end shows that signing in has
    // reset it.
    platform::UserDefaults::standard().setString("showPopupProfile", "later");
    int homeNotices = 0;
    auto observer = platform::NotificationCenter::defaultCenter().addObserver(
        "updatePageToHomeAfterLogin", [&](const platform::Notification&) { ++homeNotices; });

    signIn("08123456789", "pw-SECRET");
    ASSERT_TRUE(loop().runUntil([&] { return homeNotices == 1; }, support::kWaitTimeoutSeconds));
    // The news token has its own request, so the notice to go home does not prove that the token
    // is stored already. Both have to be awaited.
    ASSERT_TRUE(loop().runUntil([] { return Defaults::contains(DefaultsKeys::tokenNews); },
                                support::kWaitTimeoutSeconds));

    // Only the root screen is left, which means that the sign-in screen has been taken off the
    // stack.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "sign-in-token-f20");
    EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), "sign-in-token-f20");
    EXPECT_TRUE(Defaults::contains(DefaultsKeys::login));
    EXPECT_TRUE(ProfileStore::isSignedIn());
    EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "seeded-news-token");
    EXPECT_EQ(platform::UserDefaults::standard().string("showPopupProfile"), "");
    const auto city = platform::MarketingService::sharedInstance().calls("setCity");
    ASSERT_FALSE(city.empty());
    // The follow-up requests carry the new token; the news token request none.
    for (const auto& request : demo().requests()) {
        if (request.path == "/news/api/v1/token") {
            EXPECT_EQ(request.header("Authorization"), std::nullopt);
        } else if (request.path == "/api/v3/user") {
            EXPECT_EQ(request.header("Authorization"), "sign-in-token-f20");
        }
    }
}

// The screen that opened sign-in and wants to hear of it.
struct SignInListener : platform::UIViewController, CallBackLoginNewDelegate {
    // A counter instead of a flag, so that a second call would show.
    int finished = 0;
    void didFinishLoginNew() override { ++finished; }
};

TEST_F(LoginNewScreenTest, AnOpenerThatListensIsToldOnce) {
    auto listener = std::make_shared<SignInListener>();
    screen->delegate = listener.get();
    demo().addRoute("POST", "/api/v3/login", Response::jsonText(signInBody(kOk)));
    // The news answer has no token in it, and the listener must be told all the same.
    demo().addRoute("POST", "/news/api/v1/token", Response::jsonText(R"({"data":{}})"));
    demo().addRoute("GET", "/api/v3/user", Response::jsonText(kProfileBody));

    signIn("ana@example.com", "pw-SECRET");
    // Waiting for more than zero and then running the loop for a while leaves time for a second
    // call, which the comparison with 1 would catch. Stopping at the first call would prove only
    // that the listener was told, not that it was told once.
    ASSERT_TRUE(loop().runUntil([&] { return listener->finished > 0; }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(listener->finished, 1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

} // namespace
} // namespace orvo::testing
