#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"

#include "Classes/UI/Account/ProfileField/AvailabilityCheck.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"

namespace orvo {

void EmailInteractor::checkEmail(const std::string& address) {
    checkAvailability(provider, address,
                      [output = output, address](bool available, const std::string& message) {
                          if (auto presenter = output.lock()) {
                              presenter->didCheckEmail(address, available, message);
                          }
                      });
}

} // namespace orvo
