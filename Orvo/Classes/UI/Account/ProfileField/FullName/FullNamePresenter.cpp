#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"

#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"

namespace orvo {

void FullNamePresenter::saveFullName(const std::string& fullname) {
    startSaving(
        [&fullname](FullNameInteractorInputProtocol& interactor) { interactor.updateFullName(fullname); });
}

} // namespace orvo
