#include "Classes/UI/More/EditProfileNew/EditProfileNewInteractor.hpp"

#include "App/Session/SessionService.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <utility>

namespace orvo {

using Output = EditProfileNewInteractorOutputProtocol;

void EditProfileNewInteractor::getUserProfile() {
    provider.request(ApiConstant::userProfile{}, [output = output](const kits::http::Result& result) {
        auto outcome = readAnswer<ProfileModel>(result);
        if (const auto* profile = outcome.model()) {
            SessionService::storeProfile(*profile);
        }
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (const auto* failure = outcome.failure()) {
            receiver->profileFailed(*failure);
        } else {
            receiver->profileLoaded();
        }
    });
}

void EditProfileNewInteractor::updateAvatar(const std::string& jpeg) {
    providerImage.request(EditProfileImageApi::updateAvatar{jpeg},
                          deliver<ProfilePictureModel>(output, &Output::avatarAnswered));
}

void EditProfileNewInteractor::logout() {
    SessionService::signOut(SignOutPath::profileEditor, [output = output] {
        if (const auto receiver = output.lock()) {
            receiver->loggedOut();
        }
    });
}

} // namespace orvo
