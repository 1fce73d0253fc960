#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"

namespace orvo {

PasswordVerifyViewController::PasswordVerifyViewController()
    : platform::UIViewController("PasswordVerifyViewController") {
    registerTitledScreenNib(nibName(), "New Password");
}

} // namespace orvo
