#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"

namespace orvo {

UsersTalentNewViewController::UsersTalentNewViewController()
    : BaseViewController("UsersTalentNewViewController") {
    registerTitledScreenNib(nibName(), "Profile");
}

} // namespace orvo
