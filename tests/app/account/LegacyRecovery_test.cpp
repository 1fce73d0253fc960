/*
 * Covers password recovery over its three screens: the entry that takes an address or a number,
 * the code screen, and the screen for the new password. The tests open a screen directly, give it
 * its input through open() or its fields, and call its click handlers. They then follow the
 * outcome in error labels, alerts, logged requests and the top of the navigation stack. An address
 * ends with an alert, while a number leads on to the code screen, which passes the entered code to
 * the password screen.
 */
#include "AccountFixture.hpp"

#include "Classes/CustomView/CodeEntryView.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPaaswordInputEmailController.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordController.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtp.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "demo_service/Response.hpp"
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

using demo_service::Response;

class LegacyRecoveryTest : public AccountFixture {
protected:
    // Null when another kind of screen is on top, so it serves both as a wait condition and as a
    // check. The pointer is borrowed from the navigation stack and must not be used once the
    // screen has been popped.
    template <class Screen> Screen* topScreen() {
        return dynamic_cast<Screen*>(navigation->viewControllers().back().get());
    }

    // The alert the stack shows, once it shows.
    platform::UIAlertController* waitForAlert(platform::UIViewController&) {
        // The result of the wait is ignored: after a timeout there is no modal, the cast of null
        // gives null, and the caller's ASSERT_NE reports it.
        loop().runUntil([&] { return shownModal() != nullptr; }, support::kWaitTimeoutSeconds);
        return dynamic_cast<platform::UIAlertController*>(shownModal());
    }
};

TEST_F(LegacyRecoveryTest, TheEntryTellsAddressesFromNumbers) {
    struct Case {
        std::string name, typed;
        bool error;
        std::optional<std::string> codeScreenNumber; // the number the code screen gets
        bool emailRequest;
    };
    // A leading 0 becomes 62, so 08123456 arrives as 628123456. The entry +628123456 is refused,
    // but the same start with blanks in it passes and loses just its plus, arriving as "62 812
    // 3456". A bare word is not taken for an address and goes to the code screen unchanged.
    const std::vector<Case> cases = {
        {"empty", "", true, std::nullopt, false},
        {"an address with a space", "ana @example.com", true, std::nullopt, false},
        {"an address", "ana@example.com", false, std::nullopt, true},
        {"leading 0", "08123456", false, "628123456", false},
        {"leading 62", "628123456", false, "628123456", false},
        {"+ and digits", "+628123456", true, std::nullopt, false},
        {"00 and digits", "00628123456", true, std::nullopt, false},
        {"+62 with spaces", "+62 812 3456", false, "62 812 3456", false},
        {"a bare word", "hello", false, "hello", false},
    };
    demo().addRoute("POST", "/api/v1/forgot-password", Response::jsonText(R"({"status":)" + kOk + "}"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        // A new screen for each case, so no error label or text carries over from the case before.
        auto entry = std::make_shared<ForgotPaaswordInputEmailController>();
        showPushed(entry);
        entry->tvEmail->setText(c.typed);
        entry->doClickNext();
        // The push to the code screen needs time to finish before the top of the stack can be
        // read.
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(!entry->lblErrorEmail->isHidden(), c.error);
        auto* code = topScreen<ForgotPasswordVerifyOtp>();
        EXPECT_EQ(code != nullptr, c.codeScreenNumber.has_value());
        if (code != nullptr) {
            EXPECT_EQ(code->emailPhone(), c.codeScreenNumber);
            // The code screen sends its own request as it opens. That exchange has to end here, or
            // it could show up in the log of the next case.
            EXPECT_TRUE(drain());
            continue;
        }
        if (!c.emailRequest) {
            EXPECT_TRUE(drain());
            EXPECT_TRUE(demo().requests().empty());
            continue;
        }
        auto* alert = waitForAlert(*entry);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "Success");
        EXPECT_EQ(alert->message(), "Please Check your Email");
        EXPECT_EQ(boost::json::parse(demo().requests().front().body).at("emailphone").as_string(), c.typed);
        alert->tapAction("Ok");
        EXPECT_TRUE(support::drainAcross(1));
        // Confirming the alert takes the entry screen away too, leaving just the root.
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
    }
}

TEST_F(LegacyRecoveryTest, TheCodeScreenAsksOnceChecksTheCodeUnchangedAndGoesOn) {
    // Checking a code is a POST to this path. Asking for a code is a GET to the same path, so the
    // two need separate routes.
    demo().addRoute("POST", "/api/v1/otp", Response::jsonText(R"({"status":)" + kOk + "}"));
    auto code = std::make_shared<ForgotPasswordVerifyOtp>();
    // The number has to be set before the screen is shown, because appearing already sends the
    // request that contains it.
    code->open("08123456");
    showPushed(code);
    ASSERT_TRUE(runUntilRequests(1));
    // Only the request for a code uses the rewritten number, 628123456. The label and the later
    // check keep 08123456 as it was passed in.
    EXPECT_EQ(demo().requests().front().queryItems.find("phonenumber")->second, "628123456");
    EXPECT_EQ(code->otpCodeLbl->text(), "OTP code was sent via SMS to your phone number 08123456");
    // Simulates a second appearance while the countdown is still running, which must not cost the
    // user another code.
    code->viewWillAppear(false);
    EXPECT_TRUE(drain());
    EXPECT_EQ(demo().requests().size(), 1u) << "no second request while counting";
    code->tvOtp->setText("4321");
    // Reports the change by hand after setting the text; the button is expected to be enabled once
    // the screen has heard of the four digits.
    code->codeDidChange(*code->tvOtp.get());
    ASSERT_TRUE(code->nextBtn->isEnabled());
    code->doClickNext();
    ASSERT_TRUE(loop().runUntil([&] { return topScreen<ForgotPasswordInputPasswordController>() != nullptr; },
                                support::kWaitTimeoutSeconds));
    // The check is the newest request at this moment, so back() finds it behind the request for
    // the code.
    const auto check = boost::json::parse(demo().requests().back().body).as_object();
    EXPECT_EQ(check.at("phone").as_string(), "08123456");
    EXPECT_EQ(check.at("otp").as_string(), "4321");
    EXPECT_EQ(check.at("reset").as_bool(), false);
    EXPECT_EQ(topScreen<ForgotPasswordInputPasswordController>()->otp(), "4321");
}

// Code 23 on the request for a code shows the service's message, and confirming it leaves the code
// screen for the root.
TEST_F(LegacyRecoveryTest, TooManyCodesSendTheUserBackToTheEntry) {
    demo().addRoute("GET", "/api/v1/otp",
                    Response::jsonText(R"({"status":)" + statusBlock(23, "", "Wait a while") + "}"));
    auto code = std::make_shared<ForgotPasswordVerifyOtp>();
    code->open("628123456");
    showPushed(code);
    auto* alert = waitForAlert(*code);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), "Wait a while");
    alert->tapAction("Ok");
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(LegacyRecoveryTest, NewPasswordRulesAndTheTokenAfterSuccess) {
    auto screen = std::make_shared<ForgotPasswordInputPasswordController>();
    // The first argument is left out. The second is the code from the previous screen, which must
    // reach the service again with the new password.
    screen->open(std::nullopt, "4321");
    showPushed(screen);
    struct Case {
        std::string name, password, repeated;
        std::string newError, repeatError; // "" when hidden
    };
    const std::string shortText = "Enter your password with 8 characters or more";
    // Two equal passwords of 7 characters fail on length. Two equal runs of 8 blanks are long
    // enough, yet they get the mismatch text, so blank input never reaches the service. Both
    // labels show the same text in all three cases.
    for (const auto& c : std::vector<Case>{
             {"equal, 7 characters", "1234567", "1234567", shortText, shortText},
             {"different", "password-1", "password-2", "Password not match", "Password not match"},
             {"blanks only", "        ", "        ", "Password not match", "Password not match"},
         }) {
        SCOPED_TRACE(c.name);
        screen->tvNewPassword->setText(c.password);
        screen->tvRepeatPassword->setText(c.repeated);
        screen->doClickResetPassword();
        // A hidden label counts as "", whatever text it still holds.
        EXPECT_EQ(screen->lblErrorNewPassword->isHidden() ? "" : screen->lblErrorNewPassword->text(),
                  c.newError);
        EXPECT_EQ(screen->lblErrorRepeatPassword->isHidden() ? "" : screen->lblErrorRepeatPassword->text(),
                  c.repeatError);
    }
    EXPECT_TRUE(drain());
    EXPECT_TRUE(demo().requests().empty());

    // A recognisable old token shows that a refused reset leaves the stored one alone.
    Defaults::set(DefaultsKeys::token, std::string("before"));
    demo().addRoute("POST", "/api/v1/new-pass",
                    Response::jsonText(R"({"status":)" + statusBlock(6, "", "Code expired") + "}"));
    // The surrounding blanks are part of the password: 12 characters are typed, and the same 12
    // must be sent without trimming.
    screen->tvNewPassword->setText(" password-1 ");
    screen->tvRepeatPassword->setText(" password-1 ");
    screen->doClickResetPassword();
    auto* refusal = waitForAlert(*screen);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->message(), "Code expired");
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "before");
    // The first alert must be gone before the next click, because waitForAlert returns whatever
    // modal is showing and would pick up the refusal again.
    refusal->tapAction("OK");
    EXPECT_TRUE(support::drainAcross(1));

    demo().addRoute(
        "POST", "/api/v1/new-pass",
        Response::jsonText(R"({"data":{"access_token":"recovered","user_id":5,"username":"u"},"status":)" +
                           statusBlock(0, "", "") + "}"));
    // The fields are not filled again, so the repeated attempt depends on the screen keeping its
    // input after a refusal.
    screen->doClickResetPassword();
    auto* alert = waitForAlert(*screen);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Alert");
    // The alert takes its message from the status, which is empty in this answer.
    EXPECT_EQ(alert->message(), "");
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "recovered");
    const auto body = boost::json::parse(demo().requests().back().body).as_object();
    EXPECT_EQ(body.at("newpass").as_string(), " password-1 ");
    EXPECT_EQ(body.at("otp").as_string(), "4321");
    alert->tapAction("OK");
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

} // namespace
} // namespace orvo::testing
