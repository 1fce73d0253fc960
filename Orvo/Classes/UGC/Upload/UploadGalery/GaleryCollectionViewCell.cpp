/*
 * Draws one gallery tile: the thumbnail fills the cell and the length lies over its lower edge.
 * Both subviews are made once and kept; layoutSubviews places them from the cell's current size,
 * and prepareForReuse empties them before the cell serves another video.
 */
#include "Classes/UGC/Upload/UploadGalery/GaleryCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

namespace {
constexpr double kLabelHeight = 18;
constexpr double kGaleryLabelInset = 4;
} // namespace

GaleryCollectionViewCell::GaleryCollectionViewCell()
    : galeryImageView(std::make_shared<platform::UIImageView>()),
      durationVideoLabel(std::make_shared<platform::UILabel>()) {
    galeryImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill can draw past the frame; clipping keeps the picture out of the neighbouring
    // cells.
    galeryImageView->setClipsToBounds(true);
    galeryImageView->setBackgroundColor(platform::UIColor(0.2, 0.2, 0.2, 1));
    durationVideoLabel->setAccessibilityIdentifier("gallery.duration");
    durationVideoLabel->setTextColor(platform::UIColor::white());
    durationVideoLabel->setFont(platform::UIFont::boldSystemFont(12));
    durationVideoLabel->setTextAlignment(platform::NSTextAlignment::right);
    contentView()->addSubview(galeryImageView);
    contentView()->addSubview(durationVideoLabel);
}

void GaleryCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    galeryImageView->setFrame({0, 0, size.width, size.height});
    // In a cell of 120 by 100 the label sits at y 78 (100 - 18 - 4) and is 112 wide.
    durationVideoLabel->setFrame({kGaleryLabelInset, size.height - kLabelHeight - kGaleryLabelInset,
                                  size.width - 2 * kGaleryLabelInset, kLabelHeight});
}

void GaleryCollectionViewCell::prepareForReuse() {
    platform::UICollectionViewCell::prepareForReuse();
    // Once cleared, the identifier no longer matches a length still on its way for the old video.
    assetIdentifier.clear();
    galeryImageView->setImage(nullptr);
    durationVideoLabel->setText("");
}

} // namespace orvo
