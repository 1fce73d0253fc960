#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewPresenter.hpp"

namespace orvo {

SuccessViewViewController::SuccessViewViewController()
    : platform::UIViewController("SuccessViewViewController") {
    registerTitledScreenNib(nibName(), "Success");
}

} // namespace orvo
