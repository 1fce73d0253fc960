#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"

namespace orvo {

FullNameViewController::FullNameViewController() : platform::UIViewController("FullNameViewController") {
    registerTitledScreenNib(nibName(), "Full Name");
}

} // namespace orvo
