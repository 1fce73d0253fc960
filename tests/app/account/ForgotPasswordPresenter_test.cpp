/*
 * Checks the two steps of password recovery, asking by e-mail and setting the new password, by
 * handing answers straight to their presenters without a network. Each presenter keeps the answer
 * in its state and tells its view the outcome, then that loading has ended. An accepted new
 * password also leaves its token in the stored defaults, which outlive a presenter, so the shared
 * instances are reset around each test.
 */
#include "KeptAnswer.hpp"

#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputEmailControllerPresenter.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "support/SharedInstances.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// Serves both steps, so one override answers for a method that both views declare. The two
// showSuccess overloads tell the steps apart: the e-mail step reports "sent", the password step
// "saved" with the server's message.
struct RecoveryStepView : ForgotPasswordStep1View, ForgotPasswordInputPasswordView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void showSuccess() override { calls.push_back("sent"); }
    void showSuccess(const std::string& message) override { calls.push_back("saved " + message); }
};

// Without a token the model has no data at all, yet it is still an accepted answer.
ForgotPasswordModel acceptedRecovery(std::optional<std::string> token) {
    ForgotPasswordModel model;
    model.status.messageClient = "Password changed";
    if (token) {
        model.data = ForgotPasswordDetailModel{*token};
    }
    return model;
}

const ApiFailure kRecoveryRefused{ApiFailure::Kind::status, "Unknown account", 4};

class ForgotPasswordPresenterTest : public ::testing::Test {
protected:
    // Reset before as well as after, so a token left by an earlier test cannot satisfy the check
    // on the stored one.
    void SetUp() override { support::resetSharedInstances(); }
    void TearDown() override { support::resetSharedInstances(); }
};

// Both recovery steps keep their one request's answer: the accepted record or the failure's text.
TEST_F(ForgotPasswordPresenterTest, EachStepKeepsItsAnswerAndTellsTheScreen) {
    const struct {
        const char* name;
        ApiOutcome<ForgotPasswordModel> answer;
        const char* failure; // null: accepted
        std::vector<std::string> emailCalls;
        std::vector<std::string> passwordCalls;
    } cases[] = {
        {"accepted",
         acceptedRecovery("new-token"),
         nullptr,
         {"sent", "loaded"},
         {"saved Password changed", "loaded"}},
        {"refused",
         kRecoveryRefused,
         "Unknown account",
         {"failure Unknown account", "loaded"},
         {"failure Unknown account", "loaded"}},
    };
    // Both presenters get the same answer, so any difference in the recorded calls comes from the
    // step itself. The accepted case has to come first for the token check after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecoveryStepView emailView;
        ForgotPasswordInputEmailControllerPresenter email(&emailView);
        RecoveryStepView passwordView;
        ForgotPasswordInputPasswordPresenter password(&passwordView);
        EXPECT_FALSE(email.state().recovery || password.state().newPassword) << "nothing sent yet";
        email.answered(c.answer);
        password.answered(c.answer);
        EXPECT_TRUE(keptAnswer(email.state().recovery, c.failure));
        EXPECT_TRUE(keptAnswer(password.state().newPassword, c.failure));
        EXPECT_EQ(emailView.calls, c.emailCalls);
        EXPECT_EQ(passwordView.calls, c.passwordCalls);
    }
    // Read after the refused case too, so it also shows that a refusal leaves the stored token
    // alone.
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "new-token") << "the accepted new password's token";
}

TEST_F(ForgotPasswordPresenterTest, AnAnswerAfterTheScreenHasGoneIsKeptAndShownNowhere) {
    auto view = std::make_unique<RecoveryStepView>();
    ForgotPasswordInputEmailControllerPresenter email(view.get());
    view.reset();
    email.answered(acceptedRecovery(std::nullopt));
    // The presenter notices that its view was destroyed and gives null instead of a dangling
    // pointer.
    EXPECT_EQ(email.view(), nullptr);
    EXPECT_NE(email.state().recovery->value(), nullptr);
}

} // namespace
} // namespace orvo::testing
