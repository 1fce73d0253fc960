/*
 * Builds a photo card from fixed frames with a pager in the middle, and leaves its content to the
 * owner. The constructor creates the subviews and keeps weak references to them, and awakeFromNib
 * sets the starting index.
 */
#include "Classes/UI/Exclusive/PhotoCard/PhotoCardCollectionImageCell.hpp"

#include "Classes/CustomView/NibParts.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

// The frames are for a width of 390. The pager covers 60 to 260, and the text starts 8 below it at
// 268, so a change to the pager's height means moving the text as well.
PhotoCardCollectionImageCell::PhotoCardCollectionImageCell() {
    auto& content = *contentView();
    auto picture = nibparts::add(content, std::make_shared<ImageLoader>(), CGRect{12, 12, 36, 36},
                                 "photoCard.programImage");
    auto title = nibparts::add(
        content,
        nibparts::label(UIFont::boldSystemFont(15), UIColor::white(), 1, platform::NSTextAlignment::left),
        CGRect{56, 12, 278, 20}, "photoCard.title");
    auto time = nibparts::add(
        content,
        nibparts::label(UIFont::systemFont(12), UIColor::lightGray(), 1, platform::NSTextAlignment::left),
        CGRect{56, 32, 278, 16}, "photoCard.time");
    auto pager = nibparts::add(content, std::make_shared<PagerViewCustom>(), CGRect{0, 60, 390, 200},
                               "photoCard.pager");
    auto text = nibparts::add(
        content,
        nibparts::label(UIFont::systemFont(13), UIColor::white(), 0, platform::NSTextAlignment::left),
        CGRect{12, 268, 366, 32}, "photoCard.description");
    imageProgram = picture.get();
    titleProgram = title.get();
    timestampProgram = time.get();
    setPagerView(pager.get());
    descriptionProgram = text.get();
}

void PhotoCardCollectionImageCell::awakeFromNib() {
    platform::UICollectionViewCell::awakeFromNib();
    // Until this runs, or the owner assigns a value, index is empty rather than 0.
    index = 0;
}

} // namespace orvo
