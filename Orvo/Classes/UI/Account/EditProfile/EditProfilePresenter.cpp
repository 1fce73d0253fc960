#include "Classes/UI/Account/EditProfile/EditProfilePresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/Models/LocationModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <utility>

namespace orvo {

template <class Model, class Success>
void EditProfilePresenter::send(const auto& request, auto& through, Success success) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    platform::WeakRef<EditProfileView> screenRef(view());
    through.request(request, [screenRef, success = std::move(success)](const kits::http::Result& result) {
        auto outcome = readAnswer<Model>(result);
        auto* screen = screenRef.get();
        if (const auto* failure = outcome.failure()) {
            if (screen != nullptr) {
                screen->showFailure(failure->message);
            }
        } else {
            success(screen, *outcome.model());
        }
        if (screen != nullptr) {
            screen->finishLoading();
        }
    });
}

void EditProfilePresenter::getLocation() {
    send<LocationModel>(EditProfileApi{EditProfileApi::getLocation{}}, provider,
                        [](EditProfileView* screen, const LocationModel& model) {
                            Defaults::set(DefaultsKeys::location, model);
                            const auto stored = Defaults::get(DefaultsKeys::location);
                            if (screen != nullptr && stored && stored->data) {
                                screen->setLocations(*stored->data);
                            }
                        });
}

void EditProfilePresenter::verifyEmail(const std::string& email) {
    send<VerifyOtpModel>(EditProfileApi{EditProfileApi::verifyEmail{email, deviceIdentifier(), "ios"}},
                         provider, [](EditProfileView* screen, const VerifyOtpModel&) {
                             if (screen != nullptr) {
                                 screen->onVerifyEmailSent();
                             }
                         });
}

void EditProfilePresenter::getUserProfile() {
    send<ProfileModel>(EditProfileApi{EditProfileApi::userProfile{}}, provider,
                       [](EditProfileView* screen, const ProfileModel& profile) {
                           SessionService::storeProfile(profile);
                           if (screen != nullptr) {
                               screen->onProfileLoaded();
                           }
                       });
}

void EditProfilePresenter::updateUser(const std::string& userName, const std::string& dob,
                                      const std::string& gender, const std::string& location) {
    send<VerifyOtpModel>(EditProfileApi{EditProfileApi::updateUser{userName, dob, gender, location}},
                         provider, [userName, dob, gender](EditProfileView* screen, const VerifyOtpModel&) {
                             if (screen != nullptr) {
                                 screen->onProfileSaved();
                             }
                             const auto stored = ProfileStore::read();
                             if (!stored || !stored->data) {
                                 return;
                             }
                             const auto& data = *stored->data;
                             AnalyticManager::shared().logEditProfile(
                                 std::to_string(data.id), data.email.value_or(""),
                                 data.phoneNumber.value_or(""), gender, data.location.value_or(""), dob,
                                 userName);
                         });
}

void EditProfilePresenter::updateAvatar(const std::string& data) {
    send<ProfilePictureModel>(EditProfileImageApi{EditProfileImageApi::updateAvatar{data}}, providerImage,
                              [](EditProfileView* screen, const ProfilePictureModel& model) {
                                  if (screen != nullptr) {
                                      screen->onAvatarUpdated(model);
                                  }
                              });
}

} // namespace orvo
