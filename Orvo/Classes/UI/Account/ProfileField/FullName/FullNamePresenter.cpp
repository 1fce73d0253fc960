/*
 * Ends the shared text-saving path by passing the value to the interactor's full-name request.
 */
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"

#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"

namespace orvo {

void FullNamePresenter::send(FullNameInteractorInputProtocol& interactor, const std::string& value) {
    interactor.updateFullName(value);
}

} // namespace orvo
