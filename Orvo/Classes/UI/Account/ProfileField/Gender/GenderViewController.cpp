#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"

namespace orvo {

GenderViewController::GenderViewController() : platform::UIViewController("GenderViewController") {
    registerTitledScreenNib(nibName(), "Gender");
}

} // namespace orvo
