#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// The signed-in user's greeting row: the profile picture, the name, a hidden action button and the
// dot button of the account drop-down.
class CellNormalAction : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "CellNormalAction";
    static constexpr platform::CGFloat kHeight = 96;

    CellNormalAction();

    platform::WeakRef<platform::UIImageView> ivMenu;
    platform::WeakRef<platform::UILabel> titleMenu;
    platform::WeakRef<platform::UIButton> actionMenu;
    // The dot button at the right that opens the account drop-down ("Edit Profile", "Log out").
    platform::WeakRef<platform::UIButton> dropDownButton;
};

} // namespace orvo
