/*
 * Sends the password check through the module's own provider and brings its outcome back to the
 * weakly held output as one passwordChecked call.
 */
#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void ChangePasswordInteractor::verifyPassword(const std::string& password, const std::string& nickname) {
    provider.request(ApiConstant::verify{password, nickname},
                     deliver<ChangePasswordEntity, AnswerReading::decoded>(
                         output, &ChangePasswordInteractorOutputProtocol::passwordChecked));
}

} // namespace orvo
