#pragma once

#include "Classes/CustomView/CustomPagingViewController.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo {

// A genre card of the explore pager's menu: the genre's picture under a shade, its title, and a
// line under the title of the chosen card, whose picture is shown at twice its size.
class ExploreHeaderPagingCell : public PagingCell<ImageItem> {
public:
    using PagingCell<ImageItem>::PagingCell;

    static constexpr const char* nibName = "ExploreHeaderPagingCell";
    // Registers the interface file once.
    static void registerNib();

    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UIImageView> backgroundImageView;
    platform::WeakRef<platform::UIView> gradientView;
    platform::WeakRef<platform::UIView> underlineView;
    // The underline's width: set 0.2 s after the card is set up, the title's width plus 5.
    double underlineWidth = 5;

    void awakeFromNib() override;
    // Sets the card up for `item`, chosen or not.
    void setPagingItem(const ImageItem& item, bool selected, const PagingOptions& options) override;
    // The picture zooms in with the menu's selection progress, to twice its size on the chosen card.
    void apply(const platform::UICollectionViewLayoutAttributes& attributes) override;
    void layoutSubviews() override;
};

} // namespace orvo
