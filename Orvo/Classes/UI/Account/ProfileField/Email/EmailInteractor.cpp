#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"

#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Core/Network/Deliver.hpp"

namespace orvo {

void EmailInteractor::checkEmail(const std::string& address) {
    provider.request(ApiConstant::checkUserExist{address},
                     deliver<PhoneNumberEntity>(output, &EmailPresenter::emailAnswered, address));
}

} // namespace orvo
