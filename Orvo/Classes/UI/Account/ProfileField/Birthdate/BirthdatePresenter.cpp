/*
 * Holds the date that Save sends: the stored one, if there is one, sets the choice first, and each
 * pick then replaces it until saveTapped passes it on.
 */
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"

namespace orvo {

void BirthdatePresenter::storedDateRead(std::optional<platform::Date> stored) {
    choice_.stored = stored;
    if (stored) {
        choice_.selected = *stored;
    }
}

void BirthdatePresenter::datePicked(platform::Date date) {
    choice_.selected = date;
}

void BirthdatePresenter::saveTapped() {
    saveBirthdate(choice_.selected);
}

void BirthdatePresenter::saveBirthdate(platform::Date date) {
    startSaving([date](BirthdateInteractorInputProtocol& interactor) { interactor.updateBirthdate(date); });
}

} // namespace orvo
