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
    view.reset();
    presenter.requestRejected(1, "x");
    presenter.profileLoaded();
    EXPECT_FALSE(presenter.view) << "the presenter holds its screen weakly";
    // Nothing of the dropped answers waits for a screen that comes later.
    auto next = std::make_shared<FakeLoginView>();
    presenter.view = next.get();
    presenter.tokenNewsLoaded("n");
    EXPECT_EQ(next->calls, std::vector<std::string>{"idle"});
}

} // namespace
} // namespace orvo
