#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"

namespace orvo {

BirthdateViewController::BirthdateViewController() : platform::UIViewController("BirthdateViewController") {
    registerTitledScreenNib(nibName(), "Birth Date");
}

} // namespace orvo
