#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"

#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void ChangePasswordInteractor::verifyPassword(const std::string& password, const std::string& nickname) {
    provider.request(ApiConstant::verify{password, nickname},
                     [output = output](const kits::http::Result& result) {
                         auto outcome = readDecoded<ChangePasswordEntity>(result);
                         auto presenter = output.lock();
                         if (!presenter) {
                             return;
                         }
                         if (const auto* failure = outcome.failure()) {
                             presenter->didFailCheck(failure->message);
                         } else {
                             presenter->didCheckPassword(*outcome.model());
                         }
                     });
}

} // namespace orvo
