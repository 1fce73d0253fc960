// The presenters of the two short-video screens that sign out (the profile edit form and the
// settings) over a recording screen and a fake interactor: the sign-out they send, what each
// outcome leaves in their state and tells the screen, and an outcome after the screen has gone; no
// network and no window.
#include "Classes/UGC/TalentEditProfile/TalentEditProfilePresenter.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Turns a sign-out state into a short text to compare. An empty failure still gives "alert ", so a
// refusal without a message stays distinct from the other two states.
std::string shown(const LoadState<bool>& signOut) {
    if (signOut.isLoading()) {
        return "overlay";
    }
    return signOut.value() ? "signed out" : "alert " + *signOut.failure();
}

// Keeps the draws in order, so a test notices a missing, extra or misplaced one.
template <class View> class RecordingScreen : public View {
public:
    void drawSignOut(const LoadState<bool>& signOut) override { drawn.push_back(shown(signOut)); }
    std::vector<std::string> drawn;
};

template <class Input> class FakeSignOut : public Input {
public:
    void logout() override { ++sent; }
    int sent = 0;
};

// Gives the presenter the same names as Settings does for its own, since the two call their
// outcome methods differently; the typed tests reach them through accept and refuse.
struct EditForm {
    using Presenter = TalentEditProfilePresenter;
    using View = TalentEditProfileViewProtocol;
    using Input = TalentEditProfileInteractorInputProtocol;
    static void accept(Presenter& presenter) { presenter.didLogout(); }
    static void refuse(Presenter& presenter, const std::string& message) { presenter.didFailLogout(message); }
};

struct Settings {
    using Presenter = TalentSettingsPresenter;
    using View = TalentSettingsViewProtocol;
    using Input = TalentSettingsInteractorInputProtocol;
    static void accept(Presenter& presenter) { presenter.logoutSucceeded(); }
    static void refuse(Presenter& presenter, const std::string& message) { presenter.logoutFailed(message); }
};

template <class Screen> class SignOutPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The presenter gets a plain pointer while the fixture keeps sole ownership, so resetting
        // screen really destroys it. The interactor is shared by both.
        presenter->view = screen.get();
        presenter->interactor = interactor;
    }

    std::unique_ptr<RecordingScreen<typename Screen::View>> screen =
        std::make_unique<RecordingScreen<typename Screen::View>>();
    std::shared_ptr<FakeSignOut<typename Screen::Input>> interactor =
        std::make_shared<FakeSignOut<typename Screen::Input>>();
    std::shared_ptr<typename Screen::Presenter> presenter = std::make_shared<typename Screen::Presenter>();
};

using Screens = ::testing::Types<EditForm, Settings>;
TYPED_TEST_SUITE(SignOutPresenterTest, Screens);

TYPED_TEST(SignOutPresenterTest, TheSignOutIsKeptAndDrawnFromAskedToAnswered) {
    struct Case {
        const char* name;
        bool accepted;
        std::string message;
        LoadState<bool> kept;
        std::string drawn;
    };
    // A refusal keeps its message unchanged, empty included, both in the state and in what is
    // drawn.
    const Case cases[] = {
        {"accepted", true, "", LoadState<bool>::loaded(true), "signed out"},
        {"refused", false, "Token expired", LoadState<bool>::failed("Token expired"), "alert Token expired"},
        {"offline", false, "No internet connection", LoadState<bool>::failed("No internet connection"),
         "alert No internet connection"},
        {"refused without a text", false, "", LoadState<bool>::failed(""), "alert "},
    };
    // The this-> is needed because the base class depends on the type parameter.
    auto& presenter = *this->presenter;
    // One presenter serves the rows in turn, so they also show that a new sign-out can follow a
    // finished one, accepted or refused. The records are cleared between rows, the presenter's
    // state is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->screen->drawn.clear();
        this->interactor->sent = 0;
        presenter.requestLogout();
        EXPECT_EQ(this->interactor->sent, 1);
        // Read before the outcome is handed in, which replaces the loading state.
        EXPECT_TRUE(presenter.state().signOut->isLoading());
        if (c.accepted) {
            TypeParam::accept(presenter);
        } else {
            TypeParam::refuse(presenter, c.message);
        }
        EXPECT_EQ(*presenter.state().signOut, c.kept);
        // Comparing the whole list rules out a second overlay or a repeated alert.
        EXPECT_EQ(this->screen->drawn, (std::vector<std::string>{"overlay", c.drawn}));
    }
}

TYPED_TEST(SignOutPresenterTest, NothingIsKeptBeforeTheSignOutAndAnOutcomeAfterTheScreenLeftIsKeptOnly) {
    auto& presenter = *this->presenter;
    EXPECT_FALSE(presenter.state().signOut);
    presenter.requestLogout();
    // The screen goes while the sign-out is on its way; the outcome must still reach the state,
    // but not the destroyed view.
    this->screen.reset();
    TypeParam::accept(presenter);
    EXPECT_EQ(*presenter.state().signOut, LoadState<bool>::loaded(true));
}

} // namespace
} // namespace orvo
