#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// A settings row: icon, text and a small red marker.
class TalentSettingsTableViewCell : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "TalentSettingsTableViewCell";

    TalentSettingsTableViewCell();

    platform::WeakRef<platform::UIImageView> SettingsImage;
    platform::WeakRef<platform::UILabel> SettingsLabel;
    platform::WeakRef<platform::UIView> redDot;
};

} // namespace orvo
