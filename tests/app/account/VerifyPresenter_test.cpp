/*
 * Tests the code step's presenter alone, between a fake view and a fake interactor that write down
 * their calls. A request method shows the overlay, marks its own part of the state as loading and
 * passes the request on; the matching answer method hides the overlay, keeps the outcome and tells
 * the view. The tests call both halves themselves, so an answer can arrive without a request or
 * after the view has been destroyed. The typed code, the last code message and the resend
 * countdown are state as well, and the countdown is ticked by hand, without a timer.
 */
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "KeptAnswer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {
namespace {

struct FakeVerifyView : VerifyViewProtocol {
    std::vector<std::string> calls;
    void showLoadingView(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void otpRequested(const VerifyEntity& entity) override {
        // An answer without a status is written as "-", which no numeric code can be mistaken for.
        calls.push_back("requested " + (entity.status ? std::to_string(entity.status->code) : "-"));
    }
    void otpVerified() override { calls.push_back("verified"); }
    // Records that a result was told, not whether it was accepted: the entity is ignored.
    void showSubmitResult(const LoginNewEntity&) override { calls.push_back("submitted"); }
    void profileUpdated() override { calls.push_back("updated"); }
    void showError(const std::string& message) override { calls.push_back("error " + message); }
};

struct FakeVerifyInteractor : VerifyInteractorInputProtocol {
    std::vector<std::string> sent;
    void requestOtp(const std::string& username, const std::string& type) override {
        sent.push_back("otp " + username + " " + type);
    }
    void verifyOtp(const std::string& username, const std::string& otp) override {
        sent.push_back("check " + username + " " + otp);
    }
    // The unnamed parameters are not recorded, so a test on this list says nothing about the
    // password or the personal details.
    void registerAccount(const std::string& otp, const std::string& username, const std::string&,
                         const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string& phoneCode) override {
        sent.push_back("register " + otp + " " + username + " " + phoneCode);
    }
    void changePassword(const std::string& otp, const std::string& password,
                        const std::string& repassword) override {
        sent.push_back("password " + otp + " " + password + " " + repassword);
    }
    void editUserProfile(const std::string& phoneNumber, const std::string& email, const std::string& otp,
                         const std::string& phoneCode) override {
        // The bars keep empty fields visible: a phone change without an e-mail reads "edit
        // 811||1234|62".
        sent.push_back("edit " + phoneNumber + "|" + email + "|" + otp + "|" + phoneCode);
    }
};

// The message goes into the last status field, the one the presenter is expected to show; "server"
// must not appear on screen.
VerifyOtpEntity codeCheckAnswer(std::int64_t code, const std::string& message) {
    VerifyOtpEntity entity;
    entity.status = VerifyOtpStatus{code, "server", message};
    return entity;
}

VerifyEntity codeAnswer(std::optional<VerifyStatus> status) {
    VerifyEntity entity;
    entity.status = std::move(status);
    return entity;
}

// A request that got no usable answer, as opposed to a refusal by the service. It fits the outcome
// of any entity type, so the code check and the login answer share it.
const ApiFailure kVerifyOffline{ApiFailure::Kind::network, "offline"};

struct VerifyPresenterTest : ::testing::Test {
    std::shared_ptr<FakeVerifyView> view = std::make_shared<FakeVerifyView>();
    std::shared_ptr<FakeVerifyInteractor> interactor = std::make_shared<FakeVerifyInteractor>();
    VerifyPresenter presenter;

    void SetUp() override {
        presenter.view = view.get();
        presenter.interactor = interactor;
    }
};

TEST_F(VerifyPresenterTest, EachRequestGoesOutBehindTheOverlayAndIsOnItsWay) {
    // The four parts of the state start unset, which is different from loading.
    EXPECT_FALSE(presenter.state().code || presenter.state().check || presenter.state().submit ||
                 presenter.state().profileEdit)
        << "nothing is asked for before the screen asks";
    presenter.requestOtp("62811", "register");
    presenter.verifyOtp("62811", "1234");
    // One password is given and goes out twice, as the password and as its repetition.
    presenter.changePassword("1234", "secret-pw");
    presenter.editProfile("811", "", "1234", "62");
    EXPECT_EQ(interactor->sent,
              (std::vector<std::string>{"otp 62811 register", "check 62811 1234",
                                        "password 1234 secret-pw secret-pw", "edit 811||1234|62"}));
    // No answer has come in, so there are four "loading" entries and no "idle" between them.
    EXPECT_EQ(view->calls, std::vector<std::string>(4, "loading"));
    EXPECT_TRUE(presenter.state().code->isLoading());
    EXPECT_TRUE(presenter.state().check->isLoading());
    EXPECT_TRUE(presenter.state().submit->isLoading());
    EXPECT_TRUE(presenter.state().profileEdit->isLoading());
}

TEST_F(VerifyPresenterTest, TheCodeCheckKeepsTheAcceptanceOrTheRefusalsText) {
    const struct {
        const char* name;
        ApiOutcome<VerifyOtpEntity> answer;
        // An empty text is still a failure: an answer without a status block counts as refused
        // with nothing to say.
        const char* failure; // null: accepted
        std::vector<std::string> calls;
    } cases[] = {
        {"accepted", codeCheckAnswer(0, ""), nullptr, {"loading", "idle", "verified"}},
        {"wrong code",
         codeCheckAnswer(3, "Kode salah"),
         "Kode salah",
         {"loading", "idle", "error Kode salah"}},
        {"no status block", VerifyOtpEntity{}, "", {"loading", "idle", "error "}},
        {"offline", kVerifyOffline, "offline", {"loading", "idle", "error offline"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The presenter is shared by the rows. Clearing the list drops the earlier calls, and the
        // new request puts the state back to loading before the answer arrives.
        view->calls.clear();
        presenter.verifyOtp("62811", "1234");
        presenter.otpCheckAnswered(c.answer);
        EXPECT_TRUE(keptAnswer(presenter.state().check, c.failure));
        EXPECT_EQ(view->calls, c.calls);
    }
}

TEST_F(VerifyPresenterTest, TheOtherAnswersAreKeptAndToldAsBefore) {
    VerifyEntity limited;
    limited.status = VerifyStatus{9, "server", "OTP limit"};
    // Code 9 is a refusal, yet it is kept as a value and passed to the view whole, unlike a
    // refused code check, which becomes a failure.
    presenter.otpRequestAnswered(limited);
    ASSERT_NE(presenter.state().code->value(), nullptr) << "the screen reads a code answer's status";
    presenter.loginAnswered(kVerifyOffline);
    EXPECT_EQ(*presenter.state().submit->failure(), "offline");
    NicknameEntity refused;
    refused.status.code = 4;
    refused.status.messageClient = "Nomor dipakai";
    presenter.profileEditAnswered(refused);
    EXPECT_EQ(*presenter.state().profileEdit->failure(), "Nomor dipakai");
    // An untouched entity counts as accepted here, whereas an untouched code check answer is a
    // refusal.
    presenter.profileEditAnswered(NicknameEntity{});
    EXPECT_NE(presenter.state().profileEdit->value(), nullptr);
    // In each pair "idle" comes first: the overlay is gone before the result or the error is told.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"idle", "requested 9", "idle", "error offline", "idle",
                                                     "error Nomor dipakai", "idle", "updated"}));
}

// The code sent for checking and the last code answer's text are the presenter's to keep: a
// new answer replaces the text, one without a status empties it.
TEST_F(VerifyPresenterTest, TheTypedCodeAndTheCodeAnswersTextAreKept) {
    // Sending a code for checking also keeps it, as text; keepTypedCode then replaces it.
    presenter.verifyOtp("62811", "0123");
    EXPECT_EQ(presenter.state().typedCode, "0123") << "a code keeps its leading zero";
    presenter.keepTypedCode("0124");
    EXPECT_EQ(presenter.state().typedCode, "0124");
    const struct {
        const char* name;
        VerifyEntity answer;
        const char* kept;
    } cases[] = {
        {"sent", codeAnswer(VerifyStatus{0, "server", "Code sent, 2 left"}), "Code sent, 2 left"},
        {"limited", codeAnswer(VerifyStatus{9, "server", "OTP limit"}), "OTP limit"},
        {"no status block", codeAnswer(std::nullopt), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter.otpRequestAnswered(c.answer);
        EXPECT_EQ(presenter.state().codeMessage, c.kept);
    }
    // An answer after the screen has gone is still kept.
    view.reset();
    presenter.otpRequestAnswered(codeAnswer(VerifyStatus{0, "server", "Late"}));
    EXPECT_EQ(presenter.state().codeMessage, "Late");
}

// The wait shows 60 down to 0, one second a tick; the tick that shows 0 ends it; a stop sets the
// seconds back to 60 without ending it; leaving the screen ends it.
TEST_F(VerifyPresenterTest, TheCountdownTicksFromSixtyToZero) {
    EXPECT_FALSE(presenter.state().countingDown);
    presenter.countdownStarted();
    std::vector<int> shown;
    // The limit of 100 keeps a countdown that does not end from hanging the test.
    while (presenter.state().countingDown && shown.size() < 100) {
        shown.push_back(presenter.countdownTicked());
    }
    // Both ends are shown: 60 down to 0 makes 61 ticks.
    ASSERT_EQ(shown.size(), 61u);
    EXPECT_EQ(shown.front(), 60);
    EXPECT_EQ(shown.back(), 0);

    presenter.countdownStarted();
    // One tick first, so that the stop meets a countdown already under way.
    presenter.countdownTicked();
    presenter.countdownStopped();
    EXPECT_EQ(presenter.state().secondsLeft, 60);
    EXPECT_TRUE(presenter.state().countingDown) << "an accepted code does not reopen the resend link";
    presenter.countdownEnded();
    EXPECT_FALSE(presenter.state().countingDown);
}

TEST_F(VerifyPresenterTest, AnAnswerAfterTheScreenHasGoneIsKeptAndShownNowhere) {
    presenter.registerAccount("1234", "62811", "pw", "Dita", "", "", "device", "62");
    view.reset();
    presenter.loginAnswered(LoginNewEntity{});
    // The presenter's reference turns false once the test drops its pointer, so it does not keep
    // the view alive.
    EXPECT_FALSE(presenter.view);
    // The login entity has no status, but it is kept as a value: the presenter does not turn it
    // into a failure.
    EXPECT_NE(presenter.state().submit->value(), nullptr);
}

} // namespace
} // namespace orvo::testing
