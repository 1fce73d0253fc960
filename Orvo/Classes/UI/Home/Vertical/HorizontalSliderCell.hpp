#pragma once

#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <functional>
#include <optional>

namespace orvo {

// The table-row form of the vertical lineup's landscape card: the picture, title, description and
// the "live" badge. The table that owns the rows fills them.
class HorizontalSliderCell : public platform::UITableViewCell {
public:
    using platform::UITableViewCell::UITableViewCell;

    platform::WeakRef<platform::UIImageView> ivContent;
    platform::WeakRef<platform::UILabel> lblTitle;
    platform::WeakRef<platform::UILabel> lblDescription;
    platform::WeakRef<platform::UILabel> liveLabel;
    std::function<void(std::optional<int>)> click;
    std::optional<int> index;

    void awakeFromNib() override;
    void onTappedWithGesture();

    // The row's height (the rows size themselves to the card).
    static constexpr platform::CGFloat rowHeight = 236;
    // Registers the interface file "HorizontalSliderCell" (once).
    static void registerNib();
};

} // namespace orvo
