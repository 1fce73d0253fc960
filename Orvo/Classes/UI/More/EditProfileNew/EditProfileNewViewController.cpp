#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"

namespace orvo {

EditProfileNewViewController::EditProfileNewViewController()
    : BaseViewController("EditProfileNewViewController") {
    registerTitledScreenNib(nibName(), "Edit Profile");
}

} // namespace orvo
