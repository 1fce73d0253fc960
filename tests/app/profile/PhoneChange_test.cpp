/*
 * Drives the number entry and code entry screens of a phone number change against a demo service
 * and a virtual clock. A test makes a screen, pushes it on the navigation stack, types or taps,
 * and lets pending work run before it reads labels, alerts, the stack or the recorded requests.
 * Reading before those drains would show the state from before an answer or a tick. Opening the
 * code screen sends a request by itself, so request counts start at one there.
 */
#include "app/account/AccountFixture.hpp"

#include "Classes/UI/Account/ChangePhoneNumber/ChangePhoneNumberViewController.hpp"
#include "Classes/UI/Account/Otp/OtpPresenter.hpp"
#include "Classes/UI/Account/Otp/OtpViewController.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileViewController.hpp"
#include "demo_service/Response.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

class PhoneChangeTest : public AccountFixture {
protected:
    // Lets go of the screens before the base fixture takes down what they were shown in. The code
    // check test also calls this by hand before its first screen exists, so it has to work with
    // both pointers empty.
    void TearDown() override {
        code.reset();
        change.reset();
        AccountFixture::TearDown();
    }

    // The code screen for "6281234", opened from the profile editor, its first code request answered.
    void openCodeScreen(bool fromProfile = true) {
        code = OtpEditProfileViewController::create("6281234", fromProfile);
        showPushed(code);
        // A fatal assertion ends only this helper, not the test that called it. The last wait is
        // for the view to take input again, since typing and tapping may follow.
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(drain());
        ASSERT_TRUE(support::drainAfter([&] { return code->viewIfLoaded()->isUserInteractionEnabled(); }));
    }
    platform::UIAlertController* alert() const {
        return support::presentedAlert({code.get(), navigation.get()});
    }
    std::string countdown() const {
        auto* label = code->resendCodeLbl.get();
        // A hidden label reads as empty, so an empty result means no countdown is on show,
        // whatever text the label still has.
        return label->isHidden() ? "" : label->text();
    }

    std::shared_ptr<OtpEditProfileViewController> code;
    std::shared_ptr<ChangePhoneNumberViewController> change;
};

TEST_F(PhoneChangeTest, TheCountdownRunsThreeMinutesOnTheVirtualClockAndAsksAgainOnlyAfterIt) {
    openCodeScreen();
    const auto first = demo().requests().front();
    EXPECT_EQ(first.target(), "/api/v1/otp?phonenumber=6281234");
    EXPECT_EQ(code->otpCodeLbl.get()->text(), "OTP code was sent via SMS to your phone number 6281234");

    // The first tick, at 1 s, shows the full 180 s, so at t seconds the label shows 181 - t: at 56
    // s that is 125 s, or 02:05, and at 56 + 125 = 181 s nothing is left.
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(countdown(), "Resend your code in 03:00");
    EXPECT_TRUE(support::drainAcross(55));
    EXPECT_EQ(countdown(), "Resend your code in 02:05");
    code->viewWillAppear(false);
    EXPECT_TRUE(drain());
    EXPECT_EQ(demo().requests().size(), 1u) << "appearing again while counting asks for nothing";
    EXPECT_TRUE(support::drainAcross(125));
    EXPECT_EQ(countdown(), "") << "the last tick, at 181 s, shows the send-again label";
    EXPECT_FALSE(code->resendCode.get()->isHidden());

    tapOn("Resend code");
    ASSERT_TRUE(runUntilRequests(2));
    ASSERT_TRUE(drain()) << "the second code's answer lands before the screen is read";
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(countdown(), "Resend your code in 03:00");
}

TEST_F(PhoneChangeTest, TheCountdownEndsWithTheScreen) {
    openCodeScreen();
    // Without a running timer the unchanged label below would prove nothing.
    ASSERT_TRUE(code->isTimerEnabled());
    // The label outlives the screen only through this hold on it.
    const auto label = std::static_pointer_cast<platform::UILabel>(code->resendCodeLbl->shared_from_this());
    EXPECT_TRUE(support::drainAcross(1));
    const std::string shown = label->text();
    // The stack and the fixture each hold the screen, so both have to let go before it can be
    // destroyed.
    navigation->popViewController(false);
    code.reset();
    EXPECT_TRUE(support::drainAcross(3));
    EXPECT_EQ(label->text(), shown) << "no tick after the screen has gone";
}

TEST_F(PhoneChangeTest, TheCodeCheckAndItsAnswers) {
    // A null message means accepted with no alert, an empty one an alert whose text is left
    // unchecked, and any other text must match the alert exactly.
    const struct {
        const char* label;
        Response answer;
        const char* message; // nothing: accepted
        bool fromProfile;
        std::size_t stackAfter;
    } cases[] = {
        {"accepted from the profile editor", Response::statusBlock(200, 0, "", ""), nullptr, true, 1},
        {"accepted elsewhere", Response::statusBlock(200, 0, "", ""), nullptr, false, 1},
        {"wrong code", Response::statusBlock(200, 3, "Wrong code", ""), "Wrong code", true, 1},
        {"not decodable", Response::text("<html>", 500, "text/html"), "Internal Error", true, 1},
        {"connection reset", Response::jsonText("{}").withFault(Fault::reset), "", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The framework has already called SetUp once, so tearing down first and setting up again
        // gives each row a fresh fixture and leaves the last one for the framework to take down.
        TearDown();
        SetUp();
        demo().addRoute("POST", "/api/v1/user/phone", c.answer);
        openCodeScreen(c.fromProfile);
        EXPECT_FALSE(code->nextBtn.get()->isEnabled());
        code->tvOtp.get()->becomeFirstResponder();
        code->tvOtp.get()->insertText("123");
        // Three digits are too few. The refused letter must not count as the fourth, so the button
        // stays off until the 4 makes 1234.
        code->tvOtp.get()->insertText("a");
        EXPECT_EQ(code->tvOtp.get()->text(), "123") << "letters are refused";
        EXPECT_FALSE(code->nextBtn.get()->isEnabled());
        code->tvOtp.get()->insertText("4");
        EXPECT_TRUE(code->nextBtn.get()->isEnabled());
        tapOn("#otpEditProfile.next");
        // The first request is the one for the code on opening, the second the check itself.
        ASSERT_TRUE(runUntilRequests(2));
        // Acceptance pops the screen without an alert, while a refusal presents one first, so
        // either ends the wait.
        ASSERT_TRUE(support::drainAfter(
            [&] { return alert() != nullptr || navigation->viewControllers().size() == 1; }));
        EXPECT_EQ(boost::json::parse(demo().requests().back().body),
                  boost::json::parse(R"({"phone":"6281234","otp":"1234"})"));
        if (c.message != nullptr) {
            ASSERT_NE(alert(), nullptr);
            if (*c.message != '\0') {
                EXPECT_EQ(alert()->message(), c.message);
            }
            ASSERT_TRUE(alert()->tapAction("Ok"));
            EXPECT_TRUE(support::drainAcross(1));
        }
        EXPECT_EQ(navigation->viewControllers().size(), c.stackAfter) << "every outcome leaves the screen";
    }
}

// The rows run on one screen, so the error label carries over: a row that expects no error also
// shows that an accepted edit hides the one before it. Both fields share that label.
TEST_F(PhoneChangeTest, TheNumberFilterTakesSixThenTwoFirst) {
    change = ChangePhoneNumberViewController::create("0811", "secret", "Ana", "phone", {1, 2}, {"A", "B"});
    showPushed(change);
    auto* field = change->phoneNumber.get();
    auto* repeat = change->repeatPhoneNumber.get();
    auto* error = change->lblErrorPhone.get();
    // A 6 gets in first and a 2 after it, where a 7 and a 3 are refused. Inserting 6281 at once is
    // refused whole although it starts with 62, and deleting the lone 6 is refused too, while 628
    // can shrink to 62.
    const struct {
        platform::UITextField* into;
        const char* start;
        const char* typed; // "<" deletes one character
        const char* after;
        bool errorShows;
    } cases[] = {
        {field, "", "7", "", true},       {field, "", "6", "6", false}, {field, "6", "3", "6", true},
        {field, "6", "2", "62", false},   {field, "6", "<", "6", true}, {field, "", "6281", "", true},
        {field, "628", "<", "62", false}, {repeat, "", "8", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
        c.into->setText(c.start);
        c.into->becomeFirstResponder();
        if (std::string(c.typed) == "<") {
            c.into->deleteBackward();
        } else {
            c.into->insertText(c.typed);
        }
        EXPECT_EQ(c.into->text(), c.after);
        EXPECT_EQ(!error->isHidden(), c.errorShows);
        if (c.errorShows) {
            EXPECT_EQ(error->text(), "Phone number must start with 62");
        }
    }
}

TEST_F(PhoneChangeTest, SubmitChecksBothEntriesThenOpensTheCodeScreenForTheNewNumber) {
    change = ChangePhoneNumberViewController::create("0811", "secret", "Ana", "phone", {1, 2}, {"A", "B"});
    showPushed(change);
    // The entries are compared as typed: the trailing space in the last row makes 62812 a
    // different number.
    const struct {
        const char* first;
        const char* second;
        const char* alertText;
    } cases[] = {
        {"", "", "Phone number cannot empty"},
        {"62812", "", "Phone number is different"},
        {"62812", "62812 ", "Phone number is different"},
    };
    for (const auto& c : cases) {
        change->phoneNumber.get()->setText(c.first);
        change->repeatPhoneNumber.get()->setText(c.second);
        change->doClickChangePhoneNumber();
        EXPECT_TRUE(drain());
        auto* shown = dynamic_cast<platform::UIAlertController*>(navigation->presentedViewController().get());
        if (shown == nullptr) {
            shown = dynamic_cast<platform::UIAlertController*>(change->presentedViewController().get());
        }
        ASSERT_NE(shown, nullptr) << c.alertText;
        EXPECT_EQ(shown->message(), c.alertText);
        // Dismissed before the next row, which could otherwise find this alert still up.
        shown->tapAction("OK");
        EXPECT_TRUE(support::drainAcross(1));
    }
    change->phoneNumber.get()->setText("62812");
    change->repeatPhoneNumber.get()->setText("62812");
    change->doClickChangePhoneNumber();
    EXPECT_TRUE(support::drainAcross(1));
    auto* next = dynamic_cast<OtpViewController*>(navigation->viewControllers().back().get());
    ASSERT_NE(next, nullptr);
    // The new number takes the place of 0811 as the username; the other values are those given to
    // create.
    EXPECT_EQ(next->presenter->state().opened.username, "62812");
    EXPECT_EQ(next->presenter->state().opened.password, "secret");
    EXPECT_EQ(next->presenter->state().opened.fullName, "Ana");
    EXPECT_EQ(next->presenter->state().opened.registerType, "phone");
    EXPECT_EQ(next->presenter->state().opened.interest, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(next->presenter->state().opened.interestStringArray, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(change->opened()->username, "0811") << "the screen's own opening input is unchanged";
}

// A screen made without the sign-up's values has nothing to carry: equal numbers open nothing.
TEST_F(PhoneChangeTest, WithoutTheSignUpsValuesSubmitOpensNothing) {
    change = std::make_shared<ChangePhoneNumberViewController>();
    showPushed(change);
    EXPECT_FALSE(change->opened());
    change->phoneNumber.get()->setText("62812");
    change->repeatPhoneNumber.get()->setText("62812");
    // Counted after the push, and compared after a second on the clock so that a delayed push
    // would be noticed.
    const auto before = navigation->viewControllers().size();
    change->doClickChangePhoneNumber();
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(navigation->viewControllers().size(), before);
}

} // namespace
} // namespace orvo::testing
