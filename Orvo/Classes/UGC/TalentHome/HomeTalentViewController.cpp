#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"

namespace orvo {

HomeTalentViewController::HomeTalentViewController()
    : platform::UIViewController("HomeTalentViewController") {
    registerTitledScreenNib(nibName(), "ZAP Home");
}

} // namespace orvo
