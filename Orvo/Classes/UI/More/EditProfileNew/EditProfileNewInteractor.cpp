/*
 * Sends the profile, avatar and sign-out requests and hands each answer to the module's output,
 * which the presenter implements.
 */
#include "Classes/UI/More/EditProfileNew/EditProfileNewInteractor.hpp"

#include "App/Session/SessionAnswers.hpp"
#include "App/Session/SessionService.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <utility>

namespace orvo {

using Output = EditProfileNewInteractorOutputProtocol;

void EditProfileNewInteractor::getUserProfile() {
    // storeAcceptedProfile is passed along to run ahead of profileAnswered, so the receiver does
    // not store the profile itself.
    provider.request(ApiConstant::userProfile{},
                     deliverAfter<ProfileModel>(storeAcceptedProfile, output, &Output::profileAnswered));
}

void EditProfileNewInteractor::updateAvatar(const std::string& jpeg) {
    providerImage.request(EditProfileImageApi::updateAvatar{jpeg},
                          deliver<ProfilePictureModel>(output, &Output::avatarAnswered));
}

void EditProfileNewInteractor::logout() {
    // Captures a copy of output rather than this, so the callback does not need the interactor; if
    // the receiver is gone, lock() gives null and the call is dropped.
    SessionService::signOut(SignOutPath::profileEditor, [output = output] {
        if (const auto receiver = output.lock()) {
            receiver->loggedOut();
        }
    });
}

} // namespace orvo
