#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"

namespace orvo {

NPlayerViewController::NPlayerViewController() : platform::UIViewController("NPlayerViewController") {
    registerTitledScreenNib(nibName(), "Player");
}

} // namespace orvo
