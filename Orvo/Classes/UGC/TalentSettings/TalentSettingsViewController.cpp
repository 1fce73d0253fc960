#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

TalentSettingsViewController::TalentSettingsViewController()
    : BaseViewController("TalentSettingsViewController") {
    registerTitledScreenNib(nibName(), "Settings");
}

} // namespace orvo
