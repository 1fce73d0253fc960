#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"

#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"

namespace orvo {

void BirthdatePresenter::saveBirthdate(platform::Date date) {
    startSaving([date](BirthdateInteractorInputProtocol& interactor) { interactor.updateBirthdate(date); });
}

} // namespace orvo
