#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// The "Show More" row at the end of a list that has more to load (nib "ShowMoreCell").
class ShowMoreCell : public platform::UITableViewCell {
public:
    using platform::UITableViewCell::UITableViewCell;

    static constexpr platform::CGFloat kRowHeight = 48;

    platform::WeakRef<platform::UIButton> showMoreButton;
};

// Registers the nib "ShowMoreCell" (once).
void registerShowMoreCellNib();

} // namespace orvo
