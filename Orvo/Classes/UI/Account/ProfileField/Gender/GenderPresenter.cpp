#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"

#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"

namespace orvo {

void GenderPresenter::saveGender(const std::string& gender) {
    startSaving([&gender](GenderInteractorInputProtocol& interactor) { interactor.updateGender(gender); });
}

} // namespace orvo
