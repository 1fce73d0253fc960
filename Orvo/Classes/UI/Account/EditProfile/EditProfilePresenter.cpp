/*
 * Sends the profile editor's requests and turns each answer into state, stored data and a call on
 * the view. A request first marks its own part of state_ as loading, so several can be on their
 * way without overwriting each other. Answers come back through a weak reference to the presenter,
 * and steps that must outlive the screen are passed to deliverAfter, which runs them ahead of the
 * answer method. The answer method then records the result before the view is told, because the
 * view draws from state_.
 */
#include "Classes/UI/Account/EditProfile/EditProfilePresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionAnswers.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <utility>

namespace orvo {

namespace {

// The steps an answer takes whether or not the screen is still there.

void storeLocations(const ApiOutcome<LocationModel>& outcome) {
    // An outcome without a model leaves the previously stored list untouched. The whole model is
    // saved, and locationAnswered takes the names out of it.
    if (const LocationModel* model = outcome.model()) {
        Defaults::set(DefaultsKeys::location, *model);
    }
}

} // namespace

void EditProfilePresenter::startLoading() {
    if (auto* screen = view()) {
        screen->startLoading();
    }
}

void EditProfilePresenter::readStoredProfile() {
    // This replaces the whole copy, so an empty store leaves `shown` without a value. The state
    // does not follow later store changes until this runs again.
    state_.shown = ProfileStore::read();
}

void EditProfilePresenter::identifyShownUser() const {
    // Both levels can be absent: no stored profile at all, or one without data. The user id exists
    // only in the data, so no service is called without it.
    if (!state_.shown || !state_.shown->data) {
        return;
    }
    const DataProfileModel& data = *state_.shown->data;
    auto& marketing = platform::MarketingService::sharedInstance();
    marketing.setUserId(std::to_string(data.id));
    marketing.setName(data.displayName);
    // Missing optional values are sent as empty strings, and a missing birth date as 0, so each
    // setter is called for every identified user.
    marketing.setEmail(data.email.value_or(""));
    marketing.setCity(data.location.value_or(""));
    platform::AnalyticsService::shared().setUserID(std::to_string(data.id));
    AnalyticManager::shared().setUserBirthDate(data.dob.value_or(0));
}

void EditProfilePresenter::getLocation() {
    state_.locations = LoadState<LocationModel>::loading();
    startLoading();
    provider.request(EditProfileApi{EditProfileApi::getLocation{}},
                     deliverAfter<LocationModel>(storeLocations,
                                                 platform::WeakRef<EditProfilePresenter>(this),
                                                 &EditProfilePresenter::locationAnswered));
}

void EditProfilePresenter::locationAnswered(ApiOutcome<LocationModel> outcome) {
    state_.locations = loadStateOf(outcome);
    // The rows come from the list as stored (the step before this one stored an accepted list).
    const auto stored = outcome.model() ? Defaults::get(DefaultsKeys::location) : std::nullopt;
    // The stored model may lack its data, so a successful answer alone is not enough. When this is
    // false, locationRows keeps the rows of an earlier answer and the picker is not reloaded.
    const bool listed = stored && stored->data;
    if (listed) {
        state_.locationRows = *stored->data;
    }
    // The rows are set before this call because the screen's picker reads them from state_, not
    // from the argument of setLocations.
    showAnswer(view(), outcome, [this, listed](EditProfileView& screen, const LocationModel&) {
        if (listed) {
            screen.setLocations(state_.locationRows);
        }
    });
}

void EditProfilePresenter::verifyEmail(const std::string& email) {
    state_.emailVerification = LoadState<VerifyOtpModel>::loading();
    startLoading();
    provider.request(EditProfileApi{EditProfileApi::verifyEmail{email, deviceIdentifier(), "ios"}},
                     deliver<VerifyOtpModel>(platform::WeakRef<EditProfilePresenter>(this),
                                             &EditProfilePresenter::verifyEmailAnswered));
}

void EditProfilePresenter::verifyEmailAnswered(ApiOutcome<VerifyOtpModel> outcome) {
    state_.emailVerification = loadStateOf(outcome);
    showAnswer(view(), outcome,
               [](EditProfileView& screen, const VerifyOtpModel&) { screen.onVerifyEmailSent(); });
}

void EditProfilePresenter::getUserProfile() {
    state_.profile = LoadState<ProfileModel>::loading();
    startLoading();
    provider.request(EditProfileApi{EditProfileApi::userProfile{}},
                     deliverAfter<ProfileModel>(storeAcceptedProfile,
                                                platform::WeakRef<EditProfilePresenter>(this),
                                                &EditProfilePresenter::profileAnswered));
}

void EditProfilePresenter::profileAnswered(ApiOutcome<ProfileModel> outcome) {
    state_.profile = loadStateOf(outcome);
    // The order matters: deliverAfter has already stored the profile, reading it back refreshes
    // `shown`, and only then can onProfileLoaded draw it and identifyShownUser report it. Without
    // a view none of these steps runs, though the store is still updated.
    showAnswer(view(), outcome, [this](EditProfileView& screen, const ProfileModel&) {
        readStoredProfile();
        screen.onProfileLoaded();
        identifyShownUser();
    });
}

void EditProfilePresenter::updateUser(const std::string& userName, const std::string& dob,
                                      const std::string& gender, const std::string& location) {
    state_.save = LoadState<VerifyOtpModel>::loading();
    startLoading();
    // An accepted save is reported whether or not the screen is still there.
    const auto logAccepted = [userName, dob, gender](const ApiOutcome<VerifyOtpModel>& outcome) {
        const auto stored = ProfileStore::read();
        if (!outcome.isSuccess() || !stored || !stored->data) {
            return;
        }
        const auto& data = *stored->data;
        AnalyticManager::shared().logEditProfile(std::to_string(data.id), data.email.value_or(""),
                                                 data.phoneNumber.value_or(""), gender,
                                                 data.location.value_or(""), dob, userName);
    };
    provider.request(EditProfileApi{EditProfileApi::updateUser{userName, dob, gender, location}},
                     deliverAfter<VerifyOtpModel>(logAccepted, platform::WeakRef<EditProfilePresenter>(this),
                                                  &EditProfilePresenter::userUpdateAnswered));
}

void EditProfilePresenter::userUpdateAnswered(ApiOutcome<VerifyOtpModel> outcome) {
    state_.save = loadStateOf(outcome);
    showAnswer(view(), outcome,
               [](EditProfileView& screen, const VerifyOtpModel&) { screen.onProfileSaved(); });
}

void EditProfilePresenter::updateAvatar(const std::string& data) {
    state_.avatar = LoadState<ProfilePictureModel>::loading();
    startLoading();
    providerImage.request(EditProfileImageApi{EditProfileImageApi::updateAvatar{data}},
                          deliver<ProfilePictureModel>(platform::WeakRef<EditProfilePresenter>(this),
                                                       &EditProfilePresenter::avatarAnswered));
}

void EditProfilePresenter::avatarAnswered(ApiOutcome<ProfilePictureModel> outcome) {
    state_.avatar = loadStateOf(outcome);
    showAnswer(view(), outcome, [](EditProfileView& screen, const ProfilePictureModel& model) {
        // An answer without data gives no photo, and that absence is written to the store too,
        // replacing the old photoUrl. `shown` is not reread here, so the screen gets the model
        // itself to draw from.
        const auto photo = model.data ? model.data->photo : std::nullopt;
        ProfileStore::updateData([&photo](DataProfileModel& data) { data.photoUrl = photo; });
        screen.onAvatarUpdated(model);
    });
}

} // namespace orvo
