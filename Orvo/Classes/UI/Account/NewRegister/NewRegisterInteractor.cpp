#include "Classes/UI/Account/NewRegister/NewRegisterInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

void NewRegisterInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(ApiConstant::checkEmailPhone{emailPhone},
                     [output = output, emailPhone](const kits::http::Result& result) {
                         auto outcome = readDecoded<NewRegisterEntity>(result);
                         if (outcome.failure()) {
                             std::printf("error\n");
                             return;
                         }
                         if (const auto receiver = output.lock()) {
                             receiver->checkFinished();
                             receiver->showCheckResult(emailPhone, std::move(*outcome.model()));
                         }
                     });
}

} // namespace orvo
