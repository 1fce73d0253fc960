/*
 * Drives the two account-recovery presenters without a screen or a service. Fakes take the places
 * of the view and of the request side and write what they are told into string lists, which the
 * tests compare with tables of expected calls. Typed text goes in through checkAccount and
 * forgotPassword, while finished answers are handed straight to emailPhoneChecked and
 * forgotPasswordAnswered, so no request has to complete. Resetting the shared view pointer plays a
 * screen that has gone, after which an answer must still reach the presenter's state.
 */
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"
#include "KeptAnswer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

struct FakeRecoveryEntryView : EmailVerifyViewProtocol {
    std::vector<std::string> calls;
    void showLoadingView(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void showError(const std::string& message) override { calls.push_back("error " + message); }
    void showUnknownAccount(const std::optional<std::string>& text) override {
        // An absent text is written as "(kept)", so a table can tell "no new text" from an empty
        // one.
        calls.push_back("unknown " + text.value_or("(kept)"));
    }
};

struct FakeRecoveryEntryRequests : EmailVerifyInteractorInputProtocol {
    std::vector<std::string> sent;
    void checkEmailPhone(const std::string& emailPhone) override { sent.push_back(emailPhone); }
};

struct FakeNewPasswordView : PasswordVerifyViewProtocol {
    std::vector<std::string> calls;
    void setLoading(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void showRefusal(const std::string& message) override { calls.push_back("pop-up " + message); }
    void showError(const std::string& message) override { calls.push_back("error " + message); }
};

struct FakeNewPasswordRequests : PasswordVerifyInteractorInputProtocol {
    std::vector<std::string> sent;
    void forgotPassword(const std::string& username, const std::string& password, const std::string& otp,
                        const std::string& phoneCode) override {
        // The brackets make an empty phone code visible: an e-mail account ends in "[]".
        sent.push_back(username + " " + password + " " + otp + " [" + phoneCode + "]");
    }
};

// Without a code the entity stays as constructed, which the tables use for an answer with no
// status block. With one, the caller's text goes into the last status field; that is the text the
// tests expect on screen, never "client".
template <class Entity> Entity recoveryAnswer(std::optional<std::int64_t> code, const std::string& server) {
    Entity entity;
    if (code) {
        entity.status = StatusModel{*code, "client", server};
    }
    return entity;
}

struct EmailVerifyPresenterTest : ::testing::Test {
    std::shared_ptr<FakeRecoveryEntryView> view = std::make_shared<FakeRecoveryEntryView>();
    std::shared_ptr<FakeRecoveryEntryRequests> requests = std::make_shared<FakeRecoveryEntryRequests>();
    EmailVerifyPresenter presenter;

    void SetUp() override {
        presenter.view = view.get();
        presenter.interactor = requests;
    }
};

TEST_F(EmailVerifyPresenterTest, WhatTheTypedTextSends) {
    // The rows share one presenter and depend on their order: the two refused texts expect the
    // username "123456" left by the row before them. In phone mode "08123456" loses its zero to
    // become the username "8123456", and 62 goes in front of what is sent. Six digits pass and
    // five do not.
    const struct {
        const char* typed;
        bool phoneMode;
        const char* sent; // null: nothing sent
        const char* username;
    } cases[] = {
        {"ana@orvo.example", false, "ana@orvo.example", "ana@orvo.example"},
        {"08123456", true, "628123456", "8123456"},
        {"123456", true, "62123456", "123456"},
        {"12345", true, nullptr, "123456"},
        {"not an address", false, nullptr, "123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        requests->sent.clear();
        view->calls.clear();
        presenter.checkAccount(c.typed, c.phoneMode);
        EXPECT_EQ(requests->sent, c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
        EXPECT_EQ(view->calls,
                  std::vector<std::string>{c.sent ? "loading" : "error Please Check Your Email"});
        EXPECT_EQ(presenter.state().username, c.username) << "a text not sent leaves the last one";
    }
    // The chosen code is sent without its plus sign: "0555123" loses the zero and becomes 1
    // followed by 555123.
    presenter.selectPhoneCode("+1");
    requests->sent.clear();
    presenter.checkAccount("0555123", true);
    EXPECT_EQ(requests->sent, std::vector<std::string>{"1555123"});
}

TEST_F(EmailVerifyPresenterTest, TheAnswerIsKeptAndOnlyAKnownAccountMovesOn) {
    // Code 1 appears with two different texts and two different results, so the message cannot
    // depend on the code alone. A text that is not recognised gives no replacement, shown as
    // "(kept)".
    const struct {
        const char* name;
        ApiOutcome<EmailVerifyEntity> answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"known account", recoveryAnswer<EmailVerifyEntity>(2, "exists"), {"idle"}},
        {"free e-mail",
         recoveryAnswer<EmailVerifyEntity>(1, "Your email is Available"),
         {"idle", "unknown Please Check Your Email"}},
        {"free phone",
         recoveryAnswer<EmailVerifyEntity>(0, "Your phone is Available"),
         {"idle", "unknown Please Check Your Phone Number"}},
        {"other text", recoveryAnswer<EmailVerifyEntity>(1, "Hmm"), {"idle", "unknown (kept)"}},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline"}, {"idle", "error offline"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->calls.clear();
        presenter.emailPhoneChecked(c.answer);
        EXPECT_EQ(view->calls, c.calls);
        // A free account is still a kept value; the failure is set just for the row whose outcome
        // is an ApiFailure.
        EXPECT_EQ(presenter.state().check->failure() != nullptr, !c.answer.isSuccess());
    }
    view.reset();
    presenter.emailPhoneChecked(recoveryAnswer<EmailVerifyEntity>(2, ""));
    EXPECT_EQ(presenter.state().check->value()->status->code, 2) << "kept after the screen has gone";
}

TEST(PasswordVerifyPresenterTest, TheNewPasswordGoesWithTheAccountAndCodeTheStepOpenedWith) {
    // Both rows open with the phone code 62, but it goes out for the number alone; the address is
    // sent with an empty one.
    const struct {
        const char* username;
        const char* sent;
    } cases[] = {
        {"62811", "62811 new-secret-1 0123 [62]"},
        {"ana@orvo.example", "ana@orvo.example new-secret-1 0123 []"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username);
        auto view = std::make_shared<FakeNewPasswordView>();
        auto requests = std::make_shared<FakeNewPasswordRequests>();
        PasswordVerifyPresenter presenter;
        presenter.view = view.get();
        presenter.interactor = requests;
        presenter.open(c.username, "0123", "62");
        EXPECT_EQ(presenter.state().otp, "0123");
        presenter.forgotPassword("new-secret-1");
        EXPECT_EQ(requests->sent, std::vector<std::string>{c.sent});
        EXPECT_TRUE(presenter.state().newPassword->isLoading());
    }
}

TEST(PasswordVerifyPresenterTest, TheAnswerIsKeptAndTold) {
    // A null failure and an empty one differ: "" means refused without a text, which is how a
    // missing status block counts. A refusal by the service goes to the pop-up, an ApiFailure to
    // the error call.
    const struct {
        const char* name;
        ApiOutcome<PasswordVerifyEntity> answer;
        const char* failure; // null: accepted
        std::vector<std::string> calls;
    } cases[] = {
        {"accepted", recoveryAnswer<PasswordVerifyEntity>(0, "done"), nullptr, {"idle"}},
        {"refused",
         recoveryAnswer<PasswordVerifyEntity>(4, "Code expired"),
         "Code expired",
         {"idle", "pop-up Code expired"}},
        {"no status block", recoveryAnswer<PasswordVerifyEntity>(std::nullopt, ""), "", {"idle", "pop-up "}},
        {"undecodable",
         ApiFailure{ApiFailure::Kind::decode, "Internal Error"},
         "Internal Error",
         {"idle", "error Internal Error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = std::make_shared<FakeNewPasswordView>();
        PasswordVerifyPresenter presenter;
        presenter.view = view.get();
        presenter.forgotPasswordAnswered(c.answer);
        EXPECT_TRUE(keptAnswer(presenter.state().newPassword, c.failure));
        EXPECT_EQ(view->calls, c.calls);
        // With the view destroyed, a second, accepted answer must replace the first, which in
        // three of the rows was a failure.
        view.reset();
        presenter.forgotPasswordAnswered(recoveryAnswer<PasswordVerifyEntity>(0, ""));
        EXPECT_NE(presenter.state().newPassword->value(), nullptr) << "kept after the screen has gone";
    }
}

} // namespace
} // namespace orvo::testing
