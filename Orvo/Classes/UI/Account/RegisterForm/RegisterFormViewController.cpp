#include "Classes/UI/Account/RegisterForm/RegisterFormViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormPresenter.hpp"

namespace orvo {

RegisterFormViewController::RegisterFormViewController() : BaseViewController("RegisterFormViewController") {
    registerTitledScreenNib(nibName(), "Register Form");
}

} // namespace orvo
