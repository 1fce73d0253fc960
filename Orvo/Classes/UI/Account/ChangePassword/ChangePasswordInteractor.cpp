#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"

#include "Classes/UI/Account/AccountAnswer.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"

namespace orvo {

void ChangePasswordInteractor::verifyPassword(const std::string& password, const std::string& nickname) {
    provider.request(ApiConstant::verify{password, nickname},
                     deliverDecoded<ChangePasswordEntity>(output, &ChangePasswordPresenter::didCheckPassword,
                                                          &ChangePasswordPresenter::didFailCheck));
}

} // namespace orvo
