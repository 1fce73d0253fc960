/*
 * Asks the service about one address and passes that address along with the answer, so the
 * receiver can recognise a late one.
 */
#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void EmailInteractor::checkEmail(const std::string& address) {
    provider.request(
        ApiConstant::checkUserExist{address},
        deliver<PhoneNumberEntity>(output, &EmailInteractorOutputProtocol::emailAnswered, address));
}

} // namespace orvo
