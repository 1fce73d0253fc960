/*
 * Hands LoginPresenter ready-made answers and checks two results: what the view was told, recorded
 * as an ordered list of strings, and what the presenter's state kept. The tests call the answer
 * methods directly, so nothing waits on a request. The last part destroys the view first, to show
 * that keeping an answer does not depend on having a screen to tell.
 */
#include "Classes/UI/Account/Login/LoginPresenter.hpp"
#include "KeptAnswer.hpp"
#include "support/SharedInstances.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The callbacks append to one list, so a test that compares it checks order as well as content.
// showSignInRequired records nothing, so a call to it would not show up in a comparison.
struct FakeLegacyLoginView : LoginView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override {}
    void visitorSuccess(const std::string& token) override { calls.push_back("visitor " + token); }
    void loginSuccess() override { calls.push_back("signed in"); }
    void profileSuccess() override { calls.push_back("profile"); }
    void checkEmailPhoneSuccess() override { calls.push_back("free"); }
    void tokenNewsSuccess(const std::string& token) override { calls.push_back("news " + token); }
    void loginNotVerified(const std::string& username, const std::string& message) override {
        calls.push_back("not verified " + username + " " + message);
    }
    void resendVerifyEmailSuccess(const std::string& email, const std::string& message) override {
        calls.push_back("resent " + email + " " + message);
    }
};

// Without a code the entity keeps its default status, which stands for an answer lacking the
// status block. With one, the two texts differ on purpose: only "Please verify" is expected on the
// screen, so using "server" instead would fail the test.
LoginNewEntity legacySignIn(std::optional<std::int64_t> code) {
    LoginNewEntity entity;
    if (code) {
        entity.status = LoginStatus{*code, "server", "Please verify"};
    }
    return entity;
}

class LegacyLoginPresenterTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetSharedInstances(); }
    void TearDown() override { support::resetSharedInstances(); }
};

// The sign-in keeps the accepted record or the text of the refusal; code 8 is a refusal the
// screen answers with the verification step.
TEST_F(LegacyLoginPresenterTest, TheSignInKeepsTheAcceptedRecordOrTheRefusalsText) {
    const struct {
        const char* name;
        ApiOutcome<LoginNewEntity> answer;
        const char* failure; // null: accepted
        std::vector<std::string> calls;
    } cases[] = {
        {"accepted", legacySignIn(0), nullptr, {"signed in", "loaded"}},
        {"not verified", legacySignIn(8), "Please verify", {"not verified 62811 Please verify", "loaded"}},
        {"refused", legacySignIn(5), "Please verify", {"failure Please verify", "loaded"}},
        {"no status block", legacySignIn(std::nullopt), "", {"failure ", "loaded"}},
        {"offline",
         ApiFailure{ApiFailure::Kind::network, "offline"},
         "offline",
         {"failure offline", "loaded"}},
    };
    // A new view and presenter for each row keep the calls and the kept sign-in of one answer out
    // of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLegacyLoginView view;
        LoginPresenter presenter(&view);
        EXPECT_FALSE(presenter.state().signIn) << "nothing sent yet";
        presenter.loginAnswered("62811", c.answer);
        EXPECT_TRUE(keptAnswer(presenter.state().signIn, c.failure));
        EXPECT_EQ(view.calls, c.calls);
    }
}

TEST_F(LegacyLoginPresenterTest, TheOtherRequestsKeepTheirAnswersAlsoAfterTheScreenHasGone) {
    auto view = std::make_unique<FakeLegacyLoginView>();
    LoginPresenter presenter(view.get());
    VisitorModel visitor;
    visitor.data.accessToken = "visitor-1";
    presenter.visitorAnswered(visitor);
    presenter.emailPhoneAnswered(ApiFailure{ApiFailure::Kind::status, "Already registered", 3});
    TrendingModel news;
    news.data.newsToken = "news-1";
    presenter.newsTokenAnswered(news);
    ResendVerifyEmailModel refused;
    refused.status = StatusModel{4, "Too soon", "server"};
    presenter.resendVerifyEmailAnswered("ana@orvo.example", refused);
    EXPECT_EQ(presenter.state().visitor->value()->data.accessToken, "visitor-1");
    EXPECT_EQ(*presenter.state().emailPhoneCheck->failure(), "Already registered");
    EXPECT_EQ(*presenter.state().newsToken, LoadState<std::string>::loaded("news-1"));
    EXPECT_EQ(*presenter.state().verifyEmail->failure(), "Too soon");
    // The visitor token is the one answer here that is not followed by "loaded". The refused
    // resend adds only "loaded": its text "Too soon" is found in the state but is not shown.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"visitor visitor-1", "failure Already registered",
                                                     "loaded", "news news-1", "loaded", "loaded"}));

    // The presenter was given a plain pointer, so it has to notice by itself that the view is
    // gone. The later news failure also replaces the token "news-1" kept before.
    view.reset();
    presenter.profileAnswered(ProfileModel{});
    presenter.newsTokenAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_NE(presenter.state().profile->value(), nullptr);
    EXPECT_EQ(*presenter.state().newsToken->failure(), "offline");
}

} // namespace
} // namespace orvo::testing
