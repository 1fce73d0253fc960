#include "Classes/UI/Account/EditProfile/EditProfileViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

EditProfileViewController::EditProfileViewController() : BaseViewController("EditProfileViewController") {
    registerTitledScreenNib(nibName(), "Edit Profile");
}

} // namespace orvo
