#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"

namespace orvo {

NewRegisterViewController::NewRegisterViewController() : BaseViewController("NewRegisterViewController") {
    registerTitledScreenNib(nibName(), "Register");
}

} // namespace orvo
