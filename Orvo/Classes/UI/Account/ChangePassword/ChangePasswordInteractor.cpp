#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"

#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Core/Network/Deliver.hpp"

namespace orvo {

void ChangePasswordInteractor::verifyPassword(const std::string& password, const std::string& nickname) {
    provider.request(ApiConstant::verify{password, nickname},
                     deliver<ChangePasswordEntity, AnswerReading::decoded>(
                         output, &ChangePasswordPresenter::passwordChecked));
}

} // namespace orvo
