#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"

namespace orvo {

PhoneNumberViewController::PhoneNumberViewController()
    : platform::UIViewController("PhoneNumberViewController") {
    registerTitledScreenNib(nibName(), "Phone Number");
}

} // namespace orvo
