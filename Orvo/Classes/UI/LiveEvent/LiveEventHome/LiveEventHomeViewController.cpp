#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"

namespace orvo {

LiveEventHomeViewController::LiveEventHomeViewController()
    : platform::UIViewController("LiveEventHomeViewController") {
    registerTitledScreenNib(nibName(), "Live Event");
}

} // namespace orvo
