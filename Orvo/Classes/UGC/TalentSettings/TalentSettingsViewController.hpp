#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// The short-video section's settings.
class TalentSettingsViewController : public BaseViewController {
public:
    TalentSettingsViewController();
};

} // namespace orvo
