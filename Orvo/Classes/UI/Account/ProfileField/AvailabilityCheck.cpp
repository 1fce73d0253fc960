#include "Classes/UI/Account/ProfileField/AvailabilityCheck.hpp"

#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <iostream>
#include <utility>

namespace orvo {

void checkAvailability(NetworkManager<ApiConstant>& provider, const std::string& username,
                       std::function<void(bool available, const std::string& message)> report) {
    provider.request(ApiConstant::checkUserExist{username},
                     [report = std::move(report)](const kits::http::Result& result) {
                         if (result.error() != nullptr) {
                             std::cout << "errror\n";
                         }
                         auto outcome = readAnswer<PhoneNumberEntity>(result);
                         if (const auto* answer = outcome.model()) {
                             report(true, answer->status.messageClient);
                         } else {
                             report(false, outcome.failure()->message);
                         }
                     });
}

} // namespace orvo
