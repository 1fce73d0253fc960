/*
 * Builds a photo card from fixed frames, reports taps on its share button by index, and computes
 * the height its content takes. fromNib registers a builder for the interface file and loads the
 * cell through it, and awakeFromNib gives the index its first value. The owner then fills the
 * labels and images and sets onClick. Subviews are reached through weak references, so they need a
 * null check before use.
 */
#include "Classes/UI/Exclusive/PhotoCard/PhotoCardCollectionCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UINib.hpp"

#include <algorithm>
#include <cmath>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Frames are worked out for this width: the title takes 390 - 112 = 278, leaving 56 on either side
// for the picture and the share button.
constexpr double kWidth = 390;
constexpr double kContentImageHeight = 200;

} // namespace

PhotoCardCollectionCell::PhotoCardCollectionCell() {
    auto& content = *contentView();
    auto picture = nibparts::add(content, std::make_shared<platform::UIImageView>(), CGRect{12, 12, 36, 36},
                                 "photoCard.programImage");
    auto title = nibparts::add(
        content,
        nibparts::label(UIFont::boldSystemFont(15), UIColor::white(), 1, platform::NSTextAlignment::left),
        CGRect{56, 12, kWidth - 112, 20}, "photoCard.title");
    auto time = nibparts::add(
        content,
        nibparts::label(UIFont::systemFont(12), UIColor::lightGray(), 1, platform::NSTextAlignment::left),
        CGRect{56, 32, kWidth - 112, 16}, "photoCard.time");
    auto share = nibparts::add(content, nibparts::button("Share", UIColor::white(), std::nullopt),
                               CGRect{kWidth - 48, 12, 36, 36}, "photoCard.share");
    share->addTarget(this, &PhotoCardCollectionCell::onTappedShare, platform::touchUpInside);
    auto image = nibparts::add(content, std::make_shared<platform::UIImageView>(),
                               CGRect{0, 60, kWidth, kContentImageHeight}, "photoCard.content");
    // The image height is a constraint so that an owner can change it per card; 200 is the
    // starting value.
    auto height = image->heightAnchor().constraint(kContentImageHeight);
    platform::NSLayoutConstraint::activate({height});
    auto text = nibparts::add(
        content,
        nibparts::label(UIFont::systemFont(13), UIColor::white(), 0, platform::NSTextAlignment::left),
        CGRect{12, 60 + kContentImageHeight + 8, kWidth - 24, 32}, "photoCard.description");
    imageProgram = picture.get();
    titleProgram = title.get();
    timestampProgram = time.get();
    imageContentProgram = image.get();
    descriptionProgram = text.get();
    // Held weakly, so lock it and check the result before changing its constant.
    constHeightContentImage = height;
}

// Registers the builder on the first call and finds it in place on later ones. The result is null
// when nothing is loaded or the first view is of another type, so callers must check it.
std::shared_ptr<PhotoCardCollectionCell> PhotoCardCollectionCell::fromNib() {
    if (!platform::UINib::exists("PhotoCardCollectionCell")) {
        platform::UINib::registerNib("PhotoCardCollectionCell", [](platform::Object*) {
            return std::vector<std::shared_ptr<platform::UIView>>{
                std::make_shared<PhotoCardCollectionCell>()};
        });
    }
    auto views = platform::UINib("PhotoCardCollectionCell").instantiate(nullptr);
    return views.empty() ? nullptr : std::dynamic_pointer_cast<PhotoCardCollectionCell>(views.front());
}

void PhotoCardCollectionCell::awakeFromNib() {
    platform::UICollectionViewCell::awakeFromNib();
    index = 0;
}

// Tests whether an index is present, not its value, so index 0 is reported too. Without a handler
// or an index the tap does nothing.
void PhotoCardCollectionCell::onTappedShare(platform::UIButton*) {
    if (onClick && index) {
        onClick(*index);
    }
}

std::shared_ptr<platform::UICollectionViewLayoutAttributes>
PhotoCardCollectionCell::preferredLayoutAttributesFitting(
    const platform::UICollectionViewLayoutAttributes& attributes) {
    layoutIfNeeded();
    double bottom = 0;
    for (const auto& subview : contentView()->subviews()) {
        bottom = std::max(bottom, subview->frame().maxY());
    }
    // Works on a copy, as the caller's attributes are const; position and width carry over and
    // only the height is replaced.
    auto fitted = attributes.copy();
    auto frame = fitted->frame();
    frame.size.height = std::ceil(bottom);
    fitted->setFrame(frame);
    return fitted;
}

} // namespace orvo
