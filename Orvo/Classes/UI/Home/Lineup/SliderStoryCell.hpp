#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// One avatar of a story strip: the ring, the disc between ring and picture, the picture and the
// caption. The strip fills it.
class SliderStoryCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    static constexpr const char* kReuseIdentifier = "SliderStoryCell";

    std::shared_ptr<platform::UIView> viewMain;
    std::shared_ptr<platform::UIView> viewBackground;
    std::shared_ptr<platform::UIImageView> ivContent;
    std::shared_ptr<platform::UILabel> lblTitle;

    // Lays out an item of the given size: a ring above the caption.
    static std::shared_ptr<SliderStoryCell> make(platform::CGSize size);
};

} // namespace orvo
