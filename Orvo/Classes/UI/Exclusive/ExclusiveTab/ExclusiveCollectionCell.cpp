/*
 * Gives a slide one picture view and refits it to the content view on every layout pass.
 */
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveCollectionCell.hpp"

namespace orvo {

ExclusiveCollectionCell::ExclusiveCollectionCell() {
    auto image = std::make_shared<platform::UIImageView>();
    image->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill can draw past the frame, so the overflow is cut at the view's edge.
    image->setClipsToBounds(true);
    image->setAccessibilityIdentifier("exclusive.slide");
    contentView()->addSubview(image);
    ivProgramImages = image.get();
}

void ExclusiveCollectionCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    if (auto* image = ivProgramImages.get()) {
        image->setFrame(contentView()->bounds());
    }
}

} // namespace orvo
