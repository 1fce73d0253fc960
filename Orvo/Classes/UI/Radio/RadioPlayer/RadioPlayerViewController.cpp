#include "Classes/UI/Radio/RadioPlayer/RadioPlayerViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerPresenter.hpp"

namespace orvo {

RadioPlayerViewController::RadioPlayerViewController()
    : platform::UIViewController("RadioPlayerViewController") {
    registerTitledScreenNib(nibName(), "Radio");
}

} // namespace orvo
