// Profile editing's presenter over a recording page and a recording interactor: what it asks for,
// what each answer leaves in its state and tells the page, and answers after the page has gone; no
// network and no window.
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Writes down the page calls in order, with the loading flag as "loading" or "idle", so a test can
// check that the overlay goes before the outcome is shown.
struct RecordingProfilePage : EditProfileNewViewProtocol {
    std::vector<std::string> calls;
    void setLoading(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void showProfile() override { calls.push_back("profile"); }
    void showUploadedPhoto() override { calls.push_back("photo"); }
    void showConnectionFailure(const std::string& message) override { calls.push_back("banner " + message); }
    void showRestartAccountAlert() override { calls.push_back("restart"); }
    void signedOut() override { calls.push_back("signedOut"); }
};

// Only notes what was asked and never answers. The tests play the service themselves by calling
// profileAnswered, avatarAnswered and loggedOut on the presenter.
struct RecordingProfileRequests : EditProfileNewInteractorInputProtocol {
    std::vector<std::string> asked;
    void getUserProfile() override { asked.push_back("profile"); }
    void updateAvatar(const std::string& jpeg) override { asked.push_back("avatar " + jpeg); }
    void logout() override { asked.push_back("logout"); }
};

// Builds an upload answer whose data is present even when the photo is not, which is how an
// accepted answer without an address looks.
ProfilePictureModel uploaded(std::optional<std::string> photo) {
    ProfilePictureModel model;
    model.data.emplace();
    model.data->photo = std::move(photo);
    return model;
}

class EditProfileNewPresenterTest : public support::AppFixture {
protected:
    void SetUp() override {
        support::AppFixture::SetUp();
        // The presenter gets a bare pointer while the fixture keeps ownership, which lets a test
        // destroy the page and go on using the presenter.
        presenter.view = page.get();
        presenter.interactor = requests;
        // A profile with a known photo has to be stored first: the tests read the photo back
        // through the store, and "old.jpg" shows whether an upload changed it.
        ProfileModel signedIn;
        signedIn.data.emplace();
        signedIn.data->photoUrl = "old.jpg";
        ProfileStore::write(signedIn);
    }
    std::unique_ptr<RecordingProfilePage> page = std::make_unique<RecordingProfilePage>();
    std::shared_ptr<RecordingProfileRequests> requests = std::make_shared<RecordingProfileRequests>();
    // Declared last and so destroyed first, while the page and the interactor still exist.
    EditProfileNewPresenter presenter;
};

TEST_F(EditProfileNewPresenterTest, EachRequestShowsTheOverlayAndIsKeptAsOnItsWay) {
    // No answer is given between the calls, so the three requests are under way together, each
    // with its own state.
    presenter.getUserProfile();
    presenter.updateAvatar("jpeg-bytes");
    presenter.logout();
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"profile", "avatar jpeg-bytes", "logout"}));
    EXPECT_EQ(page->calls, (std::vector<std::string>{"loading", "loading", "loading"}));
    EXPECT_TRUE(presenter.state().profile->isLoading());
    EXPECT_TRUE(presenter.state().avatar->isLoading());
    EXPECT_TRUE(presenter.state().signOut->isLoading());
}

// A request that never reached the service keeps the user signed in; a refused or unreadable one
// ends in the restart-account alert. The failure's text is kept either way.
TEST_F(EditProfileNewPresenterTest, FailuresTellTheBannerOrTheRestartAlert) {
    // The kind alone chooses what is shown, not the text. Kinds network and refused lead to the
    // banner with the message; decode and status lead to the restart alert, which is told without
    // it.
    const struct {
        const char* name;
        ApiFailure failure;
        std::string shown;
    } cases[] = {
        {"offline", {ApiFailure::Kind::network, "offline"}, "banner offline"},
        {"refused", {ApiFailure::Kind::refused, "No connection"}, "banner No connection"},
        {"unreadable", {ApiFailure::Kind::decode, "Internal Error"}, "restart"},
        {"status", {ApiFailure::Kind::status, "Token expired"}, "restart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The presenter is kept from row to row, so the calls of the row before are dropped; the
        // states are simply overwritten.
        page->calls.clear();
        presenter.profileAnswered(c.failure);
        presenter.avatarAnswered(c.failure);
        EXPECT_EQ(*presenter.state().profile, LoadState<ProfileModel>::failed(c.failure.message));
        EXPECT_EQ(*presenter.state().avatar, LoadState<std::string>::failed(c.failure.message));
        // The overlay is taken down before the failure is told. For "offline" the list is idle,
        // banner offline, and the same pair again for the avatar.
        EXPECT_EQ(page->calls, (std::vector<std::string>{"idle", c.shown, "idle", c.shown}));
    }
    EXPECT_EQ(ProfileStore::read()->data->photoUrl, "old.jpg") << "a failed upload keeps the photo";
}

TEST_F(EditProfileNewPresenterTest, AnAcceptedUploadStoresItsAddressAndShowsThePhoto) {
    presenter.avatarAnswered(uploaded("new.jpg"));
    EXPECT_EQ(*presenter.state().avatar, LoadState<std::string>::loaded("new.jpg"));
    EXPECT_EQ(ProfileStore::read()->data->photoUrl, "new.jpg");
    // The second answer has no address. The state then holds an empty string, while the stored
    // photo becomes absent rather than empty.
    presenter.avatarAnswered(uploaded(std::nullopt));
    EXPECT_EQ(*presenter.state().avatar, LoadState<std::string>::loaded(""));
    EXPECT_FALSE(ProfileStore::read()->data->photoUrl) << "an answer without an address clears it";
    EXPECT_EQ(page->calls, (std::vector<std::string>{"idle", "photo", "idle", "photo"}));
}

TEST_F(EditProfileNewPresenterTest, AnswersAfterThePageHasGoneAreKeptAndToldNowhere) {
    // Destroys the page while the presenter lives on, as when an answer arrives after the user has
    // left.
    page.reset();
    ProfileModel answered;
    answered.data.emplace();
    answered.data->displayName = "Ayu";
    presenter.profileAnswered(answered);
    presenter.avatarAnswered(uploaded("late.jpg"));
    presenter.loggedOut();
    // The profile state still equals the answer after the later upload, so the new photo goes to
    // the store and not into this state.
    EXPECT_EQ(*presenter.state().profile, LoadState<ProfileModel>::loaded(answered));
    EXPECT_EQ(*presenter.state().signOut, LoadState<bool>::loaded(true));
    EXPECT_EQ(ProfileStore::read()->data->photoUrl, "late.jpg") << "the store is the session's";
}

} // namespace
} // namespace orvo
