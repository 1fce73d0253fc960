#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"

namespace orvo {

LoginNewViewController::LoginNewViewController() : BaseViewController("LoginNewViewController") {
    registerTitledScreenNib(nibName(), "Login");
}

} // namespace orvo
