#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"

namespace orvo {

TalentEditDataProfileViewController::TalentEditDataProfileViewController()
    : platform::UIViewController("TalentEditDataProfileViewController") {
    registerTitledScreenNib(nibName(), "Edit");
}

} // namespace orvo
