#include "Classes/UGC/TalentEditProfile/TalentEditProfileViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

TalentEditProfileViewController::TalentEditProfileViewController()
    : BaseViewController("TalentEditProfileViewController") {
    registerTitledScreenNib(nibName(), "Edit Profile");
}

} // namespace orvo
