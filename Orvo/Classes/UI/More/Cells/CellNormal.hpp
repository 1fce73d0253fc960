#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// A plain account-menu row: an icon and a title.
class CellNormal : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "CellNormal";
    static constexpr platform::CGFloat kHeight = 56;

    CellNormal();

    platform::WeakRef<platform::UIImageView> ivMenu;
    platform::WeakRef<platform::UILabel> titleMenu;
};

} // namespace orvo
