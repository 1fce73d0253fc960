#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

namespace orvo {

PlayerDetailViewController::PlayerDetailViewController()
    : platform::UIViewController("PlayerDetailViewController") {
    registerTitledScreenNib(nibName(), "Player Detail");
}

} // namespace orvo
