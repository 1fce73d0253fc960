#include "Classes/UI/Account/Verify/VerifyViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"

namespace orvo {

VerifyViewController::VerifyViewController() : BaseViewController("VerifyViewController") {
    registerTitledScreenNib(nibName(), "Verify");
}

} // namespace orvo
