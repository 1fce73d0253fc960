/*
 * Drives a LoginNewPresenter by hand between two fakes, so no network and no real screen take
 * part. The fakes turn the calls they get into strings in a vector, which lets one comparison
 * check names, arguments and order together. The first two tests build their own presenter and
 * look at the forwarded calls; the fixture tests share one wired up in SetUp and mostly look at
 * state(), where the answers are kept. The tests own the fake view, and resetting its pointer
 * plays the part of the screen going away.
 */
#include "KeptAnswer.hpp"

#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

struct FakeLoginView : LoginNewViewProtocol {
    std::vector<std::string> calls;
    void setLoading(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void loginDidSucceed() override { calls.push_back("loginDidSucceed"); }
    void profileDidLoad() override { calls.push_back("profileDidLoad"); }
    void showLoginError(std::int64_t code, const std::string& message) override {
        calls.push_back("error " + std::to_string(code) + " " + message);
    }
};

// Requests are only noted down and never answered. An answer arrives when a test calls the
// presenter itself, which leaves room to check the state while a request is still pending.
struct FakeLoginInteractor : LoginNewInteractorInputProtocol {
    std::vector<std::string> calls;
    void login(const std::string& username, const std::string&) override {
        calls.push_back("login " + username);
    }
    void postTokenNews(const std::string& hostToken) override { calls.push_back("news " + hostToken); }
    void getUserProfile() override { calls.push_back("profile"); }
};

TEST(LoginNewPresenterTest, ForwardsInBothDirectionsWithTheOverlay) {
    struct Case {
        std::string name;
        std::function<void(LoginNewPresenter&)> act;
        std::vector<std::string> view;
        std::vector<std::string> interactor;
    };
    // An empty interactor list means that no request may leave. The session row expects one
    // "loading" for its two requests, with the news token asked for before the profile.
    const std::vector<Case> cases = {
        {"sign in", [](LoginNewPresenter& p) { p.login("62811", "pw"); }, {"loading"}, {"login 62811"}},
        {"session", [](LoginNewPresenter& p) { p.loadSession("tok"); }, {"loading"}, {"news tok", "profile"}},
        {"failed", [](LoginNewPresenter& p) { p.requestFailed(); }, {"idle"}, {}},
        {"rejected",
         [](LoginNewPresenter& p) { p.requestRejected(7, "Wrong"); },
         {"idle", "error 7 Wrong"},
         {}},
        {"accepted", [](LoginNewPresenter& p) { p.loginSucceeded(); }, {"idle", "loginDidSucceed"}, {}},
        {"profile", [](LoginNewPresenter& p) { p.profileLoaded(); }, {"idle", "profileDidLoad"}, {}},
        {"news token", [](LoginNewPresenter& p) { p.tokenNewsLoaded("n"); }, {"idle"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = std::make_shared<FakeLoginView>();
        auto interactor = std::make_shared<FakeLoginInteractor>();
        LoginNewPresenter presenter;
        presenter.view = view.get();
        presenter.interactor = interactor;
        c.act(presenter);
        EXPECT_EQ(view->calls, c.view);
        EXPECT_EQ(interactor->calls, c.interactor);
    }
}

TEST(LoginNewPresenterTest, AnswersAfterTheScreenHasGoneAreDropped) {
    auto view = std::make_shared<FakeLoginView>();
    LoginNewPresenter presenter;
    presenter.view = view.get();
    presenter.interactor = std::make_shared<FakeLoginInteractor>();
    // This pointer is the only owner of the fake, so the view is destroyed here and the next two
    // calls find no screen.
    view.reset();
    presenter.requestRejected(1, "x");
    presenter.profileLoaded();
    EXPECT_FALSE(presenter.view) << "the presenter holds its screen weakly";
    // Nothing of the dropped answers waits for a screen that comes later.
    auto next = std::make_shared<FakeLoginView>();
    presenter.view = next.get();
    presenter.tokenNewsLoaded("n");
    // Only the "idle" of tokenNewsLoaded may arrive. An "error 1 x" or "profileDidLoad" in front
    // of it would mean that an earlier answer had been replayed.
    EXPECT_EQ(next->calls, std::vector<std::string>{"idle"});
}

// Without a code the status stays unset, as in an answer that has no status block. The fixed
// "client text" differs from the message, so a presenter that showed the wrong one of the two
// texts would fail the comparison.
LoginNewEntity signInAnswer(std::optional<std::int64_t> code, const std::string& message = "") {
    LoginNewEntity entity;
    if (code) {
        entity.status = LoginStatus{*code, message, "client text"};
    }
    return entity;
}

struct LoginNewPresenterStateTest : ::testing::Test {
    std::shared_ptr<FakeLoginView> view = std::make_shared<FakeLoginView>();
    std::shared_ptr<FakeLoginInteractor> interactor = std::make_shared<FakeLoginInteractor>();
    LoginNewPresenter presenter;

    // Also called by hand from a test loop. It only points the presenter at the same two fakes
    // again and clears neither the recorded calls nor the presenter's state.
    void SetUp() override {
        presenter.view = view.get();
        presenter.interactor = interactor;
    }
};

TEST_F(LoginNewPresenterStateTest, TheDialCodeGoesInFrontOfAPhoneNumberOnly) {
    EXPECT_EQ(presenter.state().phoneCode, "62");
    // The leading zero goes and the code comes first: "0811223344" becomes "811223344" and then
    // "62811223344".
    EXPECT_EQ(presenter.userName("0811223344", true), "62811223344");
    EXPECT_EQ(presenter.userName("00811", true), "620811") << "one leading zero is dropped";
    EXPECT_EQ(presenter.userName("a@b.co", false), "a@b.co");
    // The plus sign is not kept, so "+1" is stored as "1", and "0555" then gives "1555".
    presenter.selectPhoneCode("+1");
    EXPECT_EQ(presenter.state().phoneCode, "1");
    EXPECT_EQ(presenter.userName("0555", true), "1555");
}

// Each answer is kept as the sign-in's state and told to the screen as before.
TEST_F(LoginNewPresenterStateTest, TheSignInKeepsTheAcceptedAnswerOrTheFailuresText) {
    // A null failure and an empty one differ: the row without a status block is a failure whose
    // text is empty, shown as code 0. For the two ApiFailure rows the screen gets only "idle", and
    // the text is found in the state alone.
    const struct {
        const char* name;
        ApiOutcome<LoginNewEntity> answer;
        const char* failure; // null: accepted
        std::vector<std::string> view;
    } cases[] = {
        {"accepted", signInAnswer(0), nullptr, {"loading", "idle", "loginDidSucceed"}},
        {"refused",
         signInAnswer(7, "Wrong password"),
         "Wrong password",
         {"loading", "idle", "error 7 Wrong password"}},
        {"no status block", signInAnswer(std::nullopt), "", {"loading", "idle", "error 0 "}},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline"}, "offline", {"loading", "idle"}},
        {"undecodable",
         ApiFailure{ApiFailure::Kind::decode, "Internal Error"},
         "Internal Error",
         {"loading", "idle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The view lives through all rows, so the calls of the row before have to go or the
        // comparison at the end would see them too.
        view->calls.clear();
        // The presenter also lives through all rows, so from the second row on signIn still holds
        // the last answer. The check therefore accepts an empty or a finished state and refuses
        // only one that is neither loaded nor failed.
        EXPECT_FALSE(presenter.state().signIn.has_value() && !presenter.state().signIn->value() &&
                     !presenter.state().signIn->failure())
            << "nothing is on its way before the tap";
        presenter.login("a@b.co", "password1");
        ASSERT_TRUE(presenter.state().signIn.has_value());
        EXPECT_TRUE(presenter.state().signIn->isLoading());
        presenter.loginAnswered(c.answer);
        EXPECT_TRUE(orvo::testing::keptAnswer(presenter.state().signIn, c.failure));
        EXPECT_EQ(view->calls, c.view);
    }
}

TEST_F(LoginNewPresenterStateTest, TheSessionKeepsTheNewsTokenAndTheProfile) {
    presenter.loadSession("host");
    EXPECT_TRUE(presenter.state().newsToken->isLoading());
    EXPECT_TRUE(presenter.state().profile->isLoading());
    EXPECT_EQ(interactor->calls, (std::vector<std::string>{"news host", "profile"}));

    TrendingModel news;
    presenter.newsTokenAnswered(news);
    EXPECT_EQ(*presenter.state().newsToken, LoadState<std::string>::loaded(""))
        << "no token is the empty text";
    // A status code other than 0 turns a profile that did arrive into a failure, and its server
    // text becomes the failure's text.
    ProfileModel refused;
    refused.status.code = 13;
    refused.status.messageServer = "expired";
    presenter.profileAnswered(refused);
    EXPECT_EQ(*presenter.state().profile->failure(), "expired");
    // One "loading" covers both requests, but each answer brings its own "idle", hence two of them
    // before the error.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"loading", "idle", "idle", "error 13 expired"}));

    // The second round swaps the outcomes: now the news token fails and the profile is accepted.
    // Each part of the state must replace what it held and must not be touched by the other's
    // failure.
    presenter.loadSession("host");
    presenter.newsTokenAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    presenter.profileAnswered(ProfileModel{});
    EXPECT_EQ(*presenter.state().newsToken->failure(), "offline");
    EXPECT_NE(presenter.state().profile->value(), nullptr);
    EXPECT_EQ(view->calls.back(), "profileDidLoad");
}

TEST_F(LoginNewPresenterStateTest, AnAnswerAfterTheScreenHasGoneIsKeptAndShownNowhere) {
    presenter.login("a@b.co", "password1");
    // The sign-in is still pending when the view is destroyed, so its answer can be seen only in
    // the state.
    view.reset();
    presenter.loginAnswered(signInAnswer(0));
    EXPECT_NE(presenter.state().signIn->value(), nullptr);
}

} // namespace
} // namespace orvo
