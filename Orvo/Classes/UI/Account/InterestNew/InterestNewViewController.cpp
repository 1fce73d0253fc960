#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"

namespace orvo {

InterestNewViewController::InterestNewViewController()
    : platform::UIViewController("InterestNewViewController") {
    registerTitledScreenNib(nibName(), "Interests");
}

} // namespace orvo
