#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"

#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void EmailVerifyInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(ApiConstant::checkEmailPhone{emailPhone},
                     [output = output](const kits::http::Result& result) {
                         auto outcome = readDecoded<EmailVerifyEntity>(result);
                         auto presenter = output.lock();
                         if (!presenter) {
                             return;
                         }
                         if (const auto* failure = outcome.failure()) {
                             presenter->didFailCheck(failure->message);
                         } else {
                             presenter->didCheckEmailPhone(*outcome.model());
                         }
                     });
}

} // namespace orvo
