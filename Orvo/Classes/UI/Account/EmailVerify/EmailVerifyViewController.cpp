#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"

namespace orvo {

EmailVerifyViewController::EmailVerifyViewController() : BaseViewController("EmailVerifyViewController") {
    registerTitledScreenNib(nibName(), "Email Verify");
}

} // namespace orvo
