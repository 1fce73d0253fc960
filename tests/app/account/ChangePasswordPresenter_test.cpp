/*
 * Drives the change-password presenter by hand, with a recording view on one side and a recording
 * interactor on the other. A test sends a password through verifyPassword, then plays the server
 * by calling passwordChecked itself, and compares the kept state with the calls the view received.
 * The account shown comes from the stored profile, which is shared between tests, so the shared
 * instances are reset before and after each one.
 */
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "KeptAnswer.hpp"
#include "support/SharedInstances.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// Turns each call into one word or line in a single list, so a comparison covers the order of
// calls as well as their content.
struct FakeChangePasswordView : ChangePasswordViewProtocol {
    std::vector<std::string> calls;
    void showLoadingView(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void currentPasswordAccepted() override { calls.push_back("accepted"); }
    void showError(const std::string& message) override { calls.push_back("error " + message); }
};

// Records the request and never answers, which leaves a check loading until the test delivers an
// answer.
struct FakeChangePasswordInteractor : ChangePasswordInteractorInputProtocol {
    std::vector<std::string> sent;
    void verifyPassword(const std::string& password, const std::string& nickname) override {
        sent.push_back(password + " as " + nickname);
    }
};

// Without a code the entity has no status block at all. With one, the two messages differ, so a
// test can tell that the server's text is the one shown.
ChangePasswordEntity currentPasswordAnswer(std::optional<std::int64_t> code) {
    ChangePasswordEntity entity;
    if (code) {
        entity.status = StatusChangePassword{};
        entity.status->code = *code;
        entity.status->messageServer = "Wrong password";
        entity.status->messageClient = "client";
    }
    return entity;
}

class ChangePasswordPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetSharedInstances();
        // The presenter gets a plain pointer and the fixture remains the owner, so resetting
        // `view` really destroys the screen.
        presenter.view = view.get();
        presenter.interactor = interactor;
    }
    void TearDown() override { support::resetSharedInstances(); }

    void storeProfile(std::optional<std::string> phone, std::optional<std::string> email) {
        ProfileModel profile;
        // The data block has to exist before its fields can be filled. The display name is the
        // same in every profile and is what the presenter reports as the nickname.
        profile.data = DataProfileModel{};
        profile.data->displayName = "Dita";
        profile.data->phoneNumber = std::move(phone);
        profile.data->email = std::move(email);
        ProfileStore::write(profile);
    }

    std::shared_ptr<FakeChangePasswordView> view = std::make_shared<FakeChangePasswordView>();
    std::shared_ptr<FakeChangePasswordInteractor> interactor =
        std::make_shared<FakeChangePasswordInteractor>();
    ChangePasswordPresenter presenter;
};

// An empty phone number counts as none, so the second row falls through to the email; with
// neither, the username is empty text.
TEST_F(ChangePasswordPresenterTest, TheAccountIsTheStoredPhoneNumberElseTheEmail) {
    const struct {
        const char* name;
        std::optional<std::string> phone;
        std::optional<std::string> email;
        const char* username;
    } cases[] = {
        {"phone", "62811", "dita@orvo.example", "62811"},
        {"empty phone", "", "dita@orvo.example", "dita@orvo.example"},
        {"neither", std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeProfile(c.phone, c.email);
        presenter.loadAccount();
        EXPECT_EQ(presenter.state().username, c.username);
        EXPECT_EQ(presenter.state().nickname, "Dita");
    }
    // Runs on the last row's profile, whose username is empty, so the request shows that the
    // display name goes along with the password.
    presenter.verifyPassword("current-pw");
    EXPECT_EQ(interactor->sent, std::vector<std::string>{"current-pw as Dita"});
    EXPECT_TRUE(presenter.state().check->isLoading());
}

// In `failure`, null and "" mean different things: null expects acceptance, while "" expects a
// failure without text, as when the status block is missing.
TEST_F(ChangePasswordPresenterTest, TheCheckKeepsTheAcceptanceOrTheTextShownUnderThePassword) {
    const struct {
        const char* name;
        ApiOutcome<ChangePasswordEntity> answer;
        const char* failure; // null: accepted
        const char* shown;
    } cases[] = {
        {"accepted", currentPasswordAnswer(0), nullptr, "accepted"},
        {"refused", currentPasswordAnswer(3), "Wrong password", "error Wrong password"},
        {"no status block", currentPasswordAnswer(std::nullopt), "", "error "},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline"}, "offline", "error offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view and presenter live through all rows; without this, the second row would find
        // six calls instead of three.
        view->calls.clear();
        presenter.verifyPassword("current-pw");
        presenter.passwordChecked(c.answer);
        EXPECT_TRUE(keptAnswer(presenter.state().check, c.failure));
        EXPECT_EQ(view->calls, (std::vector<std::string>{"loading", "idle", c.shown}));
    }
}

TEST_F(ChangePasswordPresenterTest, AnAnswerAfterTheScreenHasGoneIsKeptAndShownNowhere) {
    presenter.verifyPassword("current-pw");
    // The screen goes while the check is still loading, so the answer arrives with no view to
    // call.
    view.reset();
    presenter.passwordChecked(currentPasswordAnswer(0));
    EXPECT_FALSE(presenter.view);
    EXPECT_NE(presenter.state().check->value(), nullptr);
}

} // namespace
} // namespace orvo::testing
