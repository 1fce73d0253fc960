#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"

namespace orvo {

ChangePasswordViewController::ChangePasswordViewController()
    : BaseViewController("ChangePasswordViewController") {
    registerTitledScreenNib(nibName(), "Change Password");
}

} // namespace orvo
