#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

ContactUsViewController::ContactUsViewController() : BaseViewController("ContactUsViewController") {
    registerTitledScreenNib(nibName(), "Contact Us");
}

} // namespace orvo
