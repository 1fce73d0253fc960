#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "KeptAnswer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

struct FakeVerifyView : VerifyViewProtocol {
    std::vector<std::string> calls;
    void showLoadingView(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void otpRequested(const VerifyEntity& entity) override {
        calls.push_back("requested " + (entity.status ? std::to_string(entity.status->code) : "-"));
    }
    void otpVerified() override { calls.push_back("verified"); }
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
        sent.push_back("edit " + phoneNumber + "|" + email + "|" + otp + "|" + phoneCode);
    }
};

VerifyOtpEntity codeCheckAnswer(std::int64_t code, const std::string& message) {
    VerifyOtpEntity entity;
    entity.status = VerifyOtpStatus{code, "server", message};
    return entity;
}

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
    EXPECT_FALSE(presenter.state().code || presenter.state().check || presenter.state().submit ||
                 presenter.state().profileEdit)
        << "nothing is asked for before the screen asks";
    presenter.requestOtp("62811", "register");
    presenter.verifyOtp("62811", "1234");
    presenter.changePassword("1234", "secret-pw");
    presenter.editProfile("811", "", "1234", "62");
    EXPECT_EQ(interactor->sent,
              (std::vector<std::string>{"otp 62811 register", "check 62811 1234",
                                        "password 1234 secret-pw secret-pw", "edit 811||1234|62"}));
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
    presenter.otpRequestAnswered(limited);
    ASSERT_NE(presenter.state().code->value(), nullptr) << "the screen reads a code answer's status";
    presenter.loginAnswered(kVerifyOffline);
    EXPECT_EQ(*presenter.state().submit->failure(), "offline");
    NicknameEntity refused;
    refused.status.code = 4;
    refused.status.messageClient = "Nomor dipakai";
    presenter.profileEditAnswered(refused);
    EXPECT_EQ(*presenter.state().profileEdit->failure(), "Nomor dipakai");
    presenter.profileEditAnswered(NicknameEntity{});
    EXPECT_NE(presenter.state().profileEdit->value(), nullptr);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"idle", "requested 9", "idle", "error offline", "idle",
                                                     "error Nomor dipakai", "idle", "updated"}));
}

TEST_F(VerifyPresenterTest, AnAnswerAfterTheScreenHasGoneIsKeptAndShownNowhere) {
    presenter.registerAccount("1234", "62811", "pw", "Dita", "", "", "device", "62");
    view.reset();
    presenter.loginAnswered(LoginNewEntity{});
    EXPECT_FALSE(presenter.view);
    EXPECT_NE(presenter.state().submit->value(), nullptr);
}

} // namespace
} // namespace orvo::testing
