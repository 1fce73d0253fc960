#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"

namespace orvo {

MiniRadioPlayerViewController::MiniRadioPlayerViewController()
    : platform::UIViewController("MiniRadioPlayerViewController") {
    registerTitledScreenNib(nibName(), "Mini Player");
}

} // namespace orvo
