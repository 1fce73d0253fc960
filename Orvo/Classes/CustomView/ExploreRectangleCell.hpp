#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo {

// A genre card: the genre's picture under a dark shade, its title on top.
class ExploreRectangleCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    static constexpr const char* nibName = "ExploreRectangleCell";
    // Registers the interface file once.
    static void registerNib();

    platform::WeakRef<platform::UIImageView> itemImage;
    platform::WeakRef<platform::UIView> shadowView;
    platform::WeakRef<platform::UILabel> titleLabel;
    // The single line under the title's text.
    platform::WeakRef<platform::UIView> titleUnderline;

    // A change of selection writes the title's line again: shown when selected.
    void setSelected(bool selected) override;
    void layoutSubviews() override;

    // Underlines the title's current text (or takes the line away).
    void underlineTitle(bool underline = true);
    bool isTitleUnderlined() const;
};

} // namespace orvo
