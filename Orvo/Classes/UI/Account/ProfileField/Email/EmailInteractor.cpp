#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"

#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <iostream>

namespace orvo {

void EmailInteractor::checkEmail(const std::string& address) {
    provider.request(ApiConstant::checkUserExist{address},
                     [output = output, address](const kits::http::Result& result) {
                         if (result.error() != nullptr) {
                             std::cout << "errror\n";
                         }
                         auto outcome = readAnswer<PhoneNumberEntity>(result);
                         auto presenter = output.lock();
                         if (!presenter) {
                             return;
                         }
                         if (const auto* answer = outcome.model()) {
                             presenter->didCheckEmail(address, true, answer->status.messageClient);
                         } else {
                             presenter->didCheckEmail(address, false, outcome.failure()->message);
                         }
                     });
}

} // namespace orvo
