#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"

namespace orvo {

EmailViewController::EmailViewController() : platform::UIViewController("EmailViewController") {
    registerTitledScreenNib(nibName(), "Email");
}

} // namespace orvo
