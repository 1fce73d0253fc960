/*
 * Runs the profile editor's three requests and records each one's progress in state_. A request
 * marks its state as loading, turns on the page's indicator and calls the interactor; the matching
 * answer method updates the state and, if the page still exists, turns the indicator off and tells
 * it what to show. Profile and avatar failures share showFailure.
 */
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"

#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

namespace orvo {

void EditProfileNewPresenter::startLoading() {
    if (auto* page = view.get()) {
        page->setLoading(true);
    }
}

void EditProfileNewPresenter::getUserProfile() {
    // Set before the interactor is called, so that an answer arriving during the call is not
    // overwritten by the loading state.
    state_.profile = LoadState<ProfileModel>::loading();
    startLoading();
    if (interactor) {
        interactor->getUserProfile();
    }
}

void EditProfileNewPresenter::logout() {
    state_.signOut = LoadState<bool>::loading();
    startLoading();
    if (interactor) {
        interactor->logout();
    }
}

void EditProfileNewPresenter::updateAvatar(const std::string& jpeg) {
    state_.avatar = LoadState<std::string>::loading();
    startLoading();
    if (interactor) {
        interactor->updateAvatar(jpeg);
    }
}

// Reads the stored profile rather than state_. If the profile, its data or its interests are
// missing, the router gets two empty lists; otherwise ids has one entry per interest, in the same
// order.
void EditProfileNewPresenter::goToInterest() {
    std::vector<InterestProfileModel> interests;
    const auto profile = ProfileStore::read();
    if (profile && profile->data && profile->data->interest) {
        interests = *profile->data->interest;
    }
    std::vector<std::int64_t> ids;
    for (const auto& interest : interests) {
        ids.push_back(interest.id);
    }
    if (router) {
        router->goToInterest(interests, ids);
    }
}

void EditProfileNewPresenter::openEditor(const std::string& row) {
    if (router) {
        router->openRow(row);
    }
}

void EditProfileNewPresenter::profileAnswered(ApiOutcome<ProfileModel> outcome) {
    state_.profile = loadStateOf(outcome);
    if (const ApiFailure* failure = outcome.failure()) {
        showFailure(*failure);
    } else if (auto* page = view.get()) {
        page->setLoading(false);
        page->showProfile();
    }
}

void EditProfileNewPresenter::showFailure(const ApiFailure& failure) {
    auto* page = view.get();
    if (page == nullptr) {
        return;
    }
    page->setLoading(false);
    // Network and refused failures show their own message; every other kind leads to the
    // restart-account alert.
    if (failure.kind == ApiFailure::Kind::network || failure.kind == ApiFailure::Kind::refused) {
        page->showConnectionFailure(failure.message);
    } else {
        page->showRestartAccountAlert();
    }
}

void EditProfileNewPresenter::avatarAnswered(ApiOutcome<ProfilePictureModel> outcome) {
    const ProfilePictureModel* model = outcome.model();
    // An outcome without a model is taken to carry a failure, which is why failure() is
    // dereferenced without a test.
    if (model == nullptr) {
        state_.avatar = LoadState<std::string>::failed(outcome.failure()->message);
        showFailure(*outcome.failure());
        return;
    }
    const std::optional<std::string> photo = model->data ? model->data->photo : std::nullopt;
    state_.avatar = LoadState<std::string>::loaded(photo.value_or(""));
    // Done before the page is told and even if it is gone. An answer without a photo clears the
    // stored address too.
    ProfileStore::updateData([&photo](DataProfileModel& data) { data.photoUrl = photo; });
    if (auto* page = view.get()) {
        page->setLoading(false);
        page->showUploadedPhoto();
    }
}

void EditProfileNewPresenter::loggedOut() {
    state_.signOut = LoadState<bool>::loaded(true);
    if (auto* page = view.get()) {
        page->setLoading(false);
        page->signedOut();
    }
}

} // namespace orvo
