/*
 * Runs the password screens against the demo service: entering an address to recover a password,
 * choosing the new password, and changing a known one. A test sets a route, pushes a screen built
 * by ModuleBuilder, fills its fields and taps its button, then compares the request that arrived
 * with what the screen shows or opens next. Recovery and change both lead to the code screen.
 * Since that screen sends a request of its own when it opens, the tests let it land before the log
 * is cleared or the test ends.
 */
#include "AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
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

// The server text varies while the client text is fixed, so a screen that showed the wrong one
// would display "client text" and fail the comparison.
Response answer(long long code, const std::string& server) {
    return Response::jsonText(R"({"status":)" + statusBlock(code, server, "client text") + "}");
}

// A hidden label reads as empty even if an old text is still in it. A visible label without text
// reads the same, so an expected "" does not prove that the label is hidden.
std::string shown(platform::UILabel* label) {
    return label->isHidden() ? "" : label->text();
}

class RecoveryEntryTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        screen = ModuleBuilder::createEmailVerifyModule();
        showPushed(screen);
    }

    void type(const std::string& text) {
        auto* field = screen->tfEmailVerify.get();
        // The old text is removed with setText, but the new one goes in through insertText, as
        // typing would, since the phone detection follows an edit.
        field->becomeFirstResponder();
        field->setText("");
        field->insertText(text);
        EXPECT_TRUE(support::drainAcross(0.2)); // phone detection, 0.1 s after the edit
    }

    std::shared_ptr<EmailVerifyViewController> screen;
};

TEST_F(RecoveryEntryTest, AddressesSentAndAnswersShown) {
    struct Case {
        std::string typed;
        std::optional<std::string> sent; // nullopt: nothing sent
        Response reply;
        bool opensCode;
        std::string error;
        std::string username;
    };
    // Code 2, an existing account, opens the code screen; 0 and 1 are shown as errors, worded for
    // a phone or an e-mail address. "08123456" is sent as "628123456", yet the state keeps
    // "8123456" with the code 62 apart. "12345" is too short to send, while "123456" goes out. A
    // status with code 2 but no messages is not accepted and ends in "Internal Error". For the
    // reset connection "*" means that some text is expected, whatever it says.
    const std::vector<Case> cases = {
        {"ana@orvo.example", "ana@orvo.example", answer(2, "exists"), true, "", "ana@orvo.example"},
        {"08123456", "628123456", answer(2, ""), true, "", "8123456"},
        {"12345", std::nullopt, answer(2, ""), false, "Please Check Your Email", ""},
        {"123456", "62123456", answer(0, "Your phone is Available"), false, "Please Check Your Phone Number",
         "123456"},
        {"bob@orvo.example", "bob@orvo.example", answer(1, "Your email is Available"), false,
         "Please Check Your Email", "bob@orvo.example"},
        {"not an address", std::nullopt, answer(2, ""), false, "Please Check Your Email", ""},
        {"cy@orvo.example", "cy@orvo.example", Response::jsonText(R"({"status":{"code":2}})"), false,
         "Internal Error", "cy@orvo.example"},
        {"dee@orvo.example", "dee@orvo.example", Response::jsonText("{}").withFault(Fault::reset), false, "*",
         "dee@orvo.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One screen serves every row, so a code screen opened by the row before is taken off
        // first. What the presenter remembers survives from row to row, which is why the username
        // is read again before typing.
        navigation->popToViewController(screen.get(), false);
        EXPECT_TRUE(drain());
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", "/api/v3/user/exist", c.reply);
        const std::string before = screen->presenter()->state().username;
        type(c.typed);
        screen->btnEmailVerifyTapped();
        if (c.sent) {
            ASSERT_TRUE(runUntilRequests(1));
            EXPECT_EQ(demo().requests()[0].queryValue("username"), *c.sent);
            // An answer ends either with another screen on top or with a visible error. Waiting
            // for both keeps the rows that fail from running into the timeout.
            loop().runUntil(
                [&] {
                    return navigation->viewControllers().back().get() != screen.get() ||
                           !screen->emailPhoneError->isHidden();
                },
                support::kWaitTimeoutSeconds);
            EXPECT_TRUE(drain());
        } else {
            // Nothing signals that a request was not sent, so the test gives it a second to appear
            // before it checks that the log is empty.
            EXPECT_TRUE(support::drainAcross(1));
            EXPECT_TRUE(demo().requests().empty());
        }
        auto* code = dynamic_cast<VerifyViewController*>(navigation->viewControllers().back().get());
        EXPECT_EQ(code != nullptr, c.opensCode);
        if (code) {
            EXPECT_EQ(code->presenter()->state().opened.type, "forget-password");
            EXPECT_EQ(code->presenter()->state().opened.username, c.username);
            EXPECT_EQ(code->presenter()->state().opened.phoneCode, "62");
            // The code screen asks for a code as it opens; its request must land before the next case
            // clears the log.
            ASSERT_TRUE(runUntilRequests(2));
            EXPECT_EQ(demo().requests()[1].path, "/api/v3/otp");
        } else if (c.error == "*") {
            EXPECT_FALSE(shown(screen->emailPhoneError.get()).empty()) << "the transport's description";
        } else {
            EXPECT_EQ(shown(screen->emailPhoneError.get()), c.error);
        }
        // A text that is not sent leaves the address last sent as it was.
        EXPECT_EQ(screen->presenter()->state().username, c.sent ? c.username : before);
    }
}

TEST_F(RecoveryEntryTest, PhoneModeAndThePickedCode) {
    // A lone space is removed from the field. Phone mode then needs more than two digits: "08"
    // leaves it off, "081" turns it on and shows the side view, and "08a" turns it off again
    // because of the letter.
    type(" ");
    EXPECT_EQ(screen->tfEmailVerify->text(), "");
    type("08");
    EXPECT_FALSE(screen->tfEmailVerify->isPhoneNumberAvailable);
    type("081");
    EXPECT_TRUE(screen->tfEmailVerify->isPhoneNumberAvailable);
    EXPECT_FALSE(screen->tfEmailVerify->rightLeftView()->isHidden());
    type("08a");
    EXPECT_FALSE(screen->tfEmailVerify->isPhoneNumberAvailable);

    // The state keeps the dialling code without its plus sign, while the field shows the country's
    // letters.
    screen->didSelectCode("US", "+1");
    EXPECT_EQ(screen->presenter()->state().phoneCode, "1");
    EXPECT_EQ(screen->tfEmailVerify->phoneCode()->text(), "US");
    demo().addRoute("GET", "/api/v3/user/exist", answer(1, ""));
    type("0123456");
    screen->btnEmailVerifyTapped();
    ASSERT_TRUE(runUntilRequests(1));
    // The leading zero of "0123456" is replaced by the picked code: "1" + "123456".
    EXPECT_EQ(demo().requests()[0].queryValue("username"), "1123456");
}

class NewPasswordTest : public AccountFixture {
protected:
    std::shared_ptr<PasswordVerifyViewController> open(const std::string& username) {
        auto step = ModuleBuilder::createPasswordVerifyModule(username, "0123", "62");
        showPushed(step);
        return step;
    }

    // Looks through the window's direct subviews and gives null when there is no pop-up. The
    // window's list holds the view, so the pointer should be fetched again after a tap that may
    // close it.
    PopUpReminderNew* popup() const {
        for (const auto& view : window->subviews()) {
            if (auto* shownPopup = dynamic_cast<PopUpReminderNew*>(view.get())) {
                return shownPopup;
            }
        }
        return nullptr;
    }
};

TEST_F(NewPasswordTest, ChecksInOrder) {
    // All rows use the same screen, so the second also shows that the first row's error is cleared
    // once the first password is long enough.
    auto step = open("62811");
    const struct {
        std::string first, second, firstError, secondError;
    } cases[] = {
        {"1234567", "", "password must atleast be 8 characters ", ""},
        {"12345678", "1234567", "", "password must atleast be 8 characters"},
        {"12345678", "12345679", "", "password must match"},
    };
    for (const auto& c : cases) {
        step->tfVerifyPassword->setText(c.first);
        step->tfVerifyRetype->setText(c.second);
        step->btnVerifyPassword();
        EXPECT_EQ(shown(step->lblPassErrorTF.get()), c.firstError);
        EXPECT_EQ(shown(step->lblVerifyErrorTF.get()), c.secondError);
    }
    // A password that fails these checks must not reach the service, so the log has to stay empty
    // after all three taps.
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_TRUE(demo().requests().empty());
}

TEST_F(NewPasswordTest, AnswersAndWhatIsSent) {
    struct Case {
        std::string username;
        Response reply;
        std::string phoneCodeSent;
        bool success;
        std::optional<std::string> popupText; // nullopt: no pop-up
    };
    // The step is opened with the dialling code 62 each time, but for an e-mail address an empty
    // one is sent. The failures split in two: an answer that is JSON opens a pop-up with the
    // server's text, or with no text when the status is missing, while the HTML error page opens
    // none and puts "Internal Error" under the second field.
    const std::vector<Case> cases = {
        {"62811", answer(0, "done"), "62", true, std::nullopt},
        {"ana@orvo.example", answer(0, ""), "", true, std::nullopt},
        {"62811", answer(4, "Code expired"), "62", false, "Code expired"},
        {"62811", Response::jsonText("{}"), "62", false, ""},
        {"62811", Response::text("<html>", 500, "text/html"), "62", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username + " " + c.reply.body);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("POST", "/api/v3/forgot-password", c.reply);
        auto step = open(c.username);
        step->tfVerifyPassword->setText("new-secret-1");
        step->tfVerifyRetype->setText("new-secret-1");
        step->btnVerifyPassword();
        ASSERT_TRUE(runUntilRequests(1));
        // There are three ways for this to end: the success screen, the pop-up or the inline
        // error. A new kind of result would have to be added here, or its row would wait for the
        // timeout.
        loop().runUntil(
            [&] {
                return navigation->viewControllers().back().get() != step.get() || popup() ||
                       !step->lblVerifyErrorTF->isHidden();
            },
            support::kWaitTimeoutSeconds);
        EXPECT_TRUE(drain());
        // Both sides are parsed before they are compared, so spacing and the order of the keys do
        // not matter.
        EXPECT_EQ(boost::json::parse(demo().requests()[0].body),
                  boost::json::parse(R"({"username":")" + c.username +
                                     R"(","new_password":"new-secret-1","otp":"0123","phone_code":")" +
                                     c.phoneCodeSent + R"("})"));
        auto* success = dynamic_cast<SuccessViewViewController*>(navigation->viewControllers().back().get());
        EXPECT_EQ(success != nullptr, c.success);
        EXPECT_EQ(popup() != nullptr, c.popupText.has_value());
        if (popup()) {
            EXPECT_EQ(popup()->title, "Forgot Password");
            EXPECT_EQ(popup()->desc, *c.popupText);
            // The rows share one window. A pop-up left open would be found again by popup() in the
            // next row and taken for that row's result.
            popup()->btnRedTapped();
            EXPECT_EQ(popup(), nullptr);
        }
        if (!c.success && !c.popupText) {
            EXPECT_EQ(shown(step->lblVerifyErrorTF.get()), "Internal Error");
        }
    }
}

class ChangePasswordTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // The value stored here is the one expected in the Authorization header of the password
        // check below.
        Defaults::set(DefaultsKeys::loginNew, std::string("user-token-f21"));
        addCodeRoute();
    }
    // The code step a change opens asks for a code as it loads.
    void addCodeRoute() {
        demo().addRoute("POST", "/api/v3/otp", Response::jsonText(R"({"status":)" + kOk + "}"));
    }
    // That request lands here, not in a later test's log.
    void TearDown() override {
        EXPECT_TRUE(drain());
        AccountFixture::TearDown();
    }

    // The code step's username and dialling code come from the stored profile, so the profile is
    // written before the screen is created. The caller gives only the data object; the status and
    // meta parts are filled in around it.
    std::shared_ptr<ChangePasswordViewController> open(const std::string& profileData) {
        ProfileStore::write(kits::json::decode<ProfileModel>(R"({"data":)" + profileData +
                                                             R"(,"meta":{"image_path":""},"status":)" + kOk +
                                                             "}")
                                .value());
        auto screen = ModuleBuilder::createChangePasswordModule();
        showPushed(screen);
        return screen;
    }

    void fill(ChangePasswordViewController& screen, const std::string& current, const std::string& fresh,
              const std::string& again) {
        screen.tfCurrentPassword->setText(current);
        screen.tfNewPassword->setText(fresh);
        screen.tfRetypePassword->setText(again);
    }
};

TEST_F(ChangePasswordTest, CurrentPasswordCheckedFirstThenTheNewOnesInOrder) {
    struct Case {
        std::string current, fresh, again;
        Response reply;
        std::string first, second, third;
        bool opensCode;
    };
    // A current password under 8 characters stops before any request. Otherwise the service checks
    // it first, and the new ones are looked at only after it answers 0: length, then being
    // different from the old one, then the retype's length and match. So "short" gets its message
    // only after a request, and in the 502 row two good new passwords do not help.
    const std::vector<Case> cases = {
        {"1234567", "", "", answer(0, ""), "Password must atleast be 8 characters", "", "", false},
        {"old-secret", "", "", answer(5, "Wrong password"), "Wrong password", "", "", false},
        {"old-secret", "", "", Response::jsonText("{}"), "", "", "", false},
        {"old-secret", "short", "", answer(0, ""), "", "Password must atleast be 8 characters", "", false},
        {"old-secret", "old-secret", "old-secret", answer(0, ""), "",
         "Old password cant match with new password", "", false},
        {"old-secret", "new-secret", "short", answer(0, ""), "", "", "Password must atleast be 8 characters",
         false},
        {"old-secret", "new-secret", "new-secreT", answer(0, ""), "", "", "Password must match", false},
        {"old-secret", "new-secret", "new-secret", Response::text("<html>", 502, "text/html"),
         "Internal Error", "", "", false},
        {"old-secret", "new-secret", "new-secret", answer(0, ""), "", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current + "/" + c.fresh + "/" + c.again);
        demo().clearRoutes();
        demo().clearRequests();
        addCodeRoute();
        demo().addRoute("POST", "/api/v2/verify", c.reply);
        auto screen = open(R"({"id":1,"display_name":"Ana","phone_number":"62811","phone_code":"62",
                               "email":"ana@orvo.example"})");
        fill(*screen, c.current, c.fresh, c.again);
        screen->btnChangePasswordTapped();
        // Same limit as on the screen: the seven characters of "1234567" send nothing, so waiting
        // for a request in that row would fail.
        if (c.current.size() >= 8) {
            ASSERT_TRUE(runUntilRequests(1));
            EXPECT_EQ(boost::json::parse(demo().requests()[0].body),
                      boost::json::parse(R"({"password":")" + c.current + R"("})"));
            EXPECT_EQ(demo().requests()[0].header("Authorization"), "user-token-f21");
            // This wait must succeed in the "{}" row as well, although that row expects no text.
            // One of the error labels therefore becomes visible with nothing in it.
            ASSERT_TRUE(loop().runUntil(
                [&] {
                    return navigation->viewControllers().back().get() != screen.get() ||
                           !screen->lblErrorFirst->isHidden() || !screen->lblErrorSecond->isHidden() ||
                           !screen->lblErrorThird->isHidden();
                },
                support::kWaitTimeoutSeconds));
        }
        // In the last row the code screen has just asked for a code. Draining lets that request
        // finish before the results are read.
        EXPECT_TRUE(drain());
        EXPECT_EQ(shown(screen->lblErrorFirst.get()), c.first);
        EXPECT_EQ(shown(screen->lblErrorSecond.get()), c.second);
        EXPECT_EQ(shown(screen->lblErrorThird.get()), c.third);
        auto* code = dynamic_cast<VerifyViewController*>(navigation->viewControllers().back().get());
        EXPECT_EQ(code != nullptr, c.opensCode);
        if (code) {
            // The same code screen serves both flows, and its type tells them apart. In a change
            // it also carries the new password, taken from the second field and not from the
            // current one.
            EXPECT_EQ(code->presenter()->state().opened.type, "change-password");
            EXPECT_EQ(code->presenter()->state().opened.username, "62811");
            EXPECT_EQ(code->presenter()->state().opened.phoneCode, "62");
            EXPECT_EQ(code->presenter()->state().opened.password, "new-secret");
        }
    }
}

// With no phone number in the profile the e-mail address becomes the username. The dialling code
// is then passed on empty, even though the profile still holds 62.
TEST_F(ChangePasswordTest, AnEmailUserGoesWithoutADiallingCode) {
    demo().addRoute("POST", "/api/v2/verify", answer(0, ""));
    auto screen = open(R"({"id":1,"display_name":"Ana","phone_number":"","phone_code":"62",
                           "email":"ana@orvo.example"})");
    fill(*screen, "old-secret", "new-secret", "new-secret");
    screen->btnChangePasswordTapped();
    ASSERT_TRUE(runUntilRequests(1));
    loop().runUntil([&] { return navigation->viewControllers().back().get() != screen.get(); },
                    support::kWaitTimeoutSeconds);
    auto* code = dynamic_cast<VerifyViewController*>(navigation->viewControllers().back().get());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->presenter()->state().opened.username, "ana@orvo.example");
    EXPECT_EQ(code->presenter()->state().opened.phoneCode, "");

    screen->tfCurrentPassword->setText(" ");
    // The handler is called directly after setText. It is expected to remove a lone space, as the
    // recovery field does.
    screen->editingChange(screen->tfCurrentPassword.get());
    EXPECT_EQ(screen->tfCurrentPassword->text(), "");
}

} // namespace
} // namespace orvo::testing
