#include "Classes/UI/More/MoreViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

MoreViewController::MoreViewController() : BaseViewController("MoreViewController") {
    registerTitledScreenNib(nibName(), "Account");
}

} // namespace orvo
