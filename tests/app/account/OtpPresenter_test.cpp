/*
 * Checks the three presenters behind the screens that take a one-time code: sign-up, password
 * recovery and a changed phone number. Answers are passed in directly as models or failures, and
 * each fake view records what it is told in order. The tests compare that record, and separately
 * the state the presenters keep, because a kept answer has to outlive its screen. The order of
 * "loaded" against the message differs between screens and is part of what is checked.
 */
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtpPresenter.hpp"
#include "Classes/UI/Account/Otp/OtpPresenter.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfilePresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// What each code screen was told, in order.
struct Calls {
    std::vector<std::string> calls;
};

// The recorder is a second base class, so the three fake views share one list type while each
// implements its own interface.
struct SignUpCodeView : OtpView, Calls {
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void showOtpDialog(const std::string& message) override { calls.push_back("too many " + message); }
    void registerSuccess() override { calls.push_back("registered"); }
};

struct RecoveryCodeView : ForgotPasswordVerifyOtpView, Calls {
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void goToInputPassword() override { calls.push_back("new password"); }
    // Recorded with the same "too many " prefix as the sign-up screen's dialog, so the expected
    // lists of the two screens differ only in order.
    void showAlertAndBack(const std::string& message) override { calls.push_back("too many " + message); }
};

struct NewNumberCodeView : OtpEditProfileView, Calls {
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void otpSent() override { calls.push_back("sent"); }
    void otpVerified() override { calls.push_back("verified"); }
};

// The three failures cover the ways an answer can go wrong: the special code 23, an ordinary
// refusal with another code, and a network failure that is given no code.
const ApiFailure kTooMany{ApiFailure::Kind::status, "Terlalu banyak", 23};
const ApiFailure kRefused{ApiFailure::Kind::status, "Nomor salah", 4};
const ApiFailure kOffline{ApiFailure::Kind::network, "offline"};

struct CodeCase {
    const char* name;
    ApiOutcome<GetOtpModel> outcome;
    std::vector<std::string> signUp;   // the sign-up screen: loading ends last
    std::vector<std::string> recovery; // the recovery screen: loading ends first, 23 goes back
};

// Both older code screens read a code request's answer the same way: code 23 is "too many codes",
// any other failure is shown, a sent code shows nothing.
TEST(OtpCodeRequestAnswers, TooManyCodesIsToldApartFromOtherFailures) {
    // The same outcome is given to both screens. For code 23 the sign-up screen records the
    // message and then "loaded", while the recovery screen records "loaded" first, so that loading
    // has ended before the alert that leads back.
    const std::vector<CodeCase> cases = {
        {"sent", GetOtpModel{}, {"loaded"}, {"loaded"}},
        {"too many", kTooMany, {"too many Terlalu banyak", "loaded"}, {"loaded", "too many Terlalu banyak"}},
        {"refused", kRefused, {"failure Nomor salah", "loaded"}, {"loaded", "failure Nomor salah"}},
        {"offline", kOffline, {"failure offline", "loaded"}, {"loaded", "failure offline"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignUpCodeView signUp;
        // The presenter is a temporary that is gone after this statement, so the view must have
        // been told everything by the time otpAnswered returns.
        OtpPresenter(&signUp).otpAnswered(c.outcome);
        EXPECT_EQ(signUp.calls, c.signUp);
        RecoveryCodeView recovery;
        ForgotPasswordVerifyOtpPresenter(&recovery).otpAnswered(c.outcome);
        EXPECT_EQ(recovery.calls, c.recovery);
    }
}

TEST(OtpCodeCheckAnswers, AnAcceptedCodeMovesOnAndAFailureStays) {
    RecoveryCodeView recovery;
    ForgotPasswordVerifyOtpPresenter presenter(&recovery);
    // For a checked code the recovery screen ends loading last, the reverse of its order for a
    // requested code in the test above. Making the two methods uniform would break one of these
    // tests.
    presenter.verifyAnswered(VerifyOtpModel{});
    presenter.verifyAnswered(kRefused);
    EXPECT_EQ(recovery.calls,
              (std::vector<std::string>{"new password", "loaded", "failure Nomor salah", "loaded"}));

    NewNumberCodeView newNumber;
    OtpEditProfilePresenter editor(&newNumber);
    // The edit screen is told about a sent code, whereas the two older screens record only
    // "loaded" for it.
    editor.otpAnswered(GetOtpModel{});
    editor.verifyAnswered(VerifyOtpModel{});
    editor.verifyAnswered(kOffline);
    EXPECT_EQ(newNumber.calls, (std::vector<std::string>{"sent", "loaded", "verified", "loaded",
                                                         "failure offline", "loaded"}));
}

TEST(OtpRegistrationAnswers, OnlyAnAcceptedRegistrationSucceeds) {
    LoginNewEntity accepted;
    // A default-constructed status counts as accepted, so this test relies on the default code
    // being the accepted one.
    accepted.status = LoginStatus{};
    LoginNewEntity refused;
    refused.status = LoginStatus{};
    refused.status->code = 7;
    refused.status->messageClient = "Sudah terdaftar";
    SignUpCodeView view;
    OtpPresenter presenter(&view);
    presenter.registrationAnswered(accepted);
    presenter.registrationAnswered(refused);
    // An entity without any status is handled as a refusal, not as a success: the list shows a
    // failure entry for it and no second "registered".
    presenter.registrationAnswered(LoginNewEntity{});
    presenter.registrationAnswered(kOffline);
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"registered", "loaded", "failure Sudah terdaftar", "loaded",
                                        "failure ", "loaded", "failure offline", "loaded"}));
}

// The text a kept answer fails with, or "" for an accepted one ("-" when nothing is kept).
template <class Model> std::string kept(const std::optional<LoadState<Model>>& state) {
    if (!state) {
        return "-";
    }
    // The failure is looked at first and loading second; whatever is left is an accepted answer. A
    // request still on its way therefore reads "loading" and cannot be mistaken for success.
    return state->failure() ? "failed " + *state->failure() : state->isLoading() ? "loading" : "";
}

// Each code screen keeps its code request's answer and its check's answer as its state.
TEST(OtpCodeScreenState, EachAnswerIsKeptAsTheRequestsState) {
    const struct {
        const char* name;
        ApiOutcome<GetOtpModel> code;
        ApiOutcome<VerifyOtpModel> check;
        std::string keptCode;
        std::string keptCheck;
    } cases[] = {
        {"accepted", GetOtpModel{}, VerifyOtpModel{}, "", ""},
        {"too many, wrong code", kTooMany, kRefused, "failed Terlalu banyak", "failed Nomor salah"},
        {"offline", kOffline, kOffline, "failed offline", "failed offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecoveryCodeView recovery;
        ForgotPasswordVerifyOtpPresenter recoveryCodes(&recovery);
        NewNumberCodeView newNumber;
        OtpEditProfilePresenter newNumberCodes(&newNumber);
        // Before any answer nothing is kept, which differs from a kept success. Without this check
        // a state that started out as accepted would pass the first row.
        EXPECT_EQ(kept(recoveryCodes.state().code), "-");
        EXPECT_EQ(kept(newNumberCodes.state().check), "-");
        recoveryCodes.otpAnswered(c.code);
        recoveryCodes.verifyAnswered(c.check);
        newNumberCodes.otpAnswered(c.code);
        newNumberCodes.verifyAnswered(c.check);
        EXPECT_EQ(kept(recoveryCodes.state().code), c.keptCode);
        EXPECT_EQ(kept(recoveryCodes.state().check), c.keptCheck);
        EXPECT_EQ(kept(newNumberCodes.state().code), c.keptCode);
        EXPECT_EQ(kept(newNumberCodes.state().check), c.keptCheck);

        // The sign-up presenter is compared for its code request only; the registration it keeps
        // has its own test below.
        SignUpCodeView signUp;
        OtpPresenter signUpCodes(&signUp);
        signUpCodes.otpAnswered(c.code);
        EXPECT_EQ(kept(signUpCodes.state().code), c.keptCode);
    }
}

TEST(OtpRegistrationAnswers, TheRegistrationKeepsTheAcceptedRecordOrTheRefusalsText) {
    LoginNewEntity refused;
    // The fields are the code, the server's text and the client's text, in that order. They differ
    // here so that the check below can tell which one was kept.
    refused.status = LoginStatus{7, "server text", "Sudah terdaftar"};
    SignUpCodeView view;
    OtpPresenter presenter(&view);
    EXPECT_EQ(kept(presenter.state().registration), "-");
    presenter.registrationAnswered(refused);
    EXPECT_EQ(kept(presenter.state().registration), "failed Sudah terdaftar")
        << "the client's text, not the server's";
    // The same presenter takes three answers in a row, and each replaces the one before. The
    // accepted record comes last, which shows that an earlier failure does not stick.
    presenter.registrationAnswered(LoginNewEntity{});
    EXPECT_EQ(kept(presenter.state().registration), "failed ");
    LoginNewEntity accepted;
    accepted.status = LoginStatus{};
    presenter.registrationAnswered(accepted);
    EXPECT_EQ(kept(presenter.state().registration), "");
    // The whole record is kept, not just the fact of success, so its status can be compared with
    // the one passed in.
    EXPECT_EQ(presenter.state().registration->value()->status, accepted.status);
}

TEST(OtpCodeRequestAnswers, AnAnswerAfterTheScreenHasGoneTellsNobodyAndIsKept) {
    auto signUp = std::make_unique<SignUpCodeView>();
    OtpPresenter presenter(signUp.get());
    // The view is destroyed after the presenter has taken its address. The presenter must report
    // no view from then on; calling through the old address would be undefined behaviour.
    signUp.reset();
    presenter.otpAnswered(kTooMany);
    presenter.registrationAnswered(kOffline);
    EXPECT_EQ(presenter.view(), nullptr);
    EXPECT_EQ(kept(presenter.state().code), "failed Terlalu banyak");
    EXPECT_EQ(kept(presenter.state().registration), "failed offline");

    // The edit screen's presenter follows the same rule, shown here with a success instead of a
    // failure.
    auto newNumber = std::make_unique<NewNumberCodeView>();
    OtpEditProfilePresenter editor(newNumber.get());
    newNumber.reset();
    editor.verifyAnswered(VerifyOtpModel{});
    EXPECT_EQ(kept(editor.state().check), "");
}

} // namespace
} // namespace orvo::testing
