/*
 * Shows one picture that covers the whole slide, resized with the cell at layout.
 */
#include "Classes/UI/Exclusive/Photo/PhotoCollectionCell.hpp"

namespace orvo {

PhotoCollectionCell::PhotoCollectionCell() {
    auto image = std::make_shared<platform::UIImageView>();
    image->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill can draw beyond the frame, so the overflow is cut off.
    image->setClipsToBounds(true);
    image->setAccessibilityIdentifier("photo.image");
    contentView()->addSubview(image);
    ivProgramImages = image.get();
}

void PhotoCollectionCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    if (auto* image = ivProgramImages.get()) {
        image->setFrame(contentView()->bounds());
    }
}

} // namespace orvo
