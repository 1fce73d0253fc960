#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"

namespace orvo {

OtherUsersTalentViewController::OtherUsersTalentViewController()
    : BaseViewController("OtherUsersTalentViewController") {
    registerTitledScreenNib(nibName(), "Creator");
}

} // namespace orvo
