/*
 * Creates a picture and a progress bar without frames and places them on each layout pass, since
 * the cell's size comes from outside.
 */
#include "Classes/UI/More/Cells/CellWatchImage.hpp"

namespace orvo {

namespace {
constexpr platform::CGFloat kBarHeight = 4;
} // namespace

CellWatchImage::CellWatchImage() {
    auto picture = std::make_shared<platform::UIImageView>();
    picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill can draw past the view's bounds; unclipped, the picture could cover the bar.
    picture->setClipsToBounds(true);
    picture->setAccessibilityIdentifier("watch.image");
    contentView()->addSubview(picture);
    ivWatch = picture.get();
    auto bar = std::make_shared<platform::UIProgressView>();
    bar->setAccessibilityIdentifier("watch.progress");
    contentView()->addSubview(bar);
    progressView = bar.get();
}

void CellWatchImage::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    if (auto* picture = ivWatch.get()) {
        // A cell 90 points high gets an 86-point picture, with the bar from 86 to 90.
        picture->setFrame({0, 0, size.width, size.height - kBarHeight});
    }
    if (auto* bar = progressView.get()) {
        bar->setFrame({0, size.height - kBarHeight, size.width, kBarHeight});
    }
}

} // namespace orvo
