#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <string>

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
    // Fills `cell` with the views of an item of the given size.
    static void layOut(SliderStoryCell& cell, platform::CGSize size);

    // Loads the avatar at `address` (the square placeholder until it comes), makes the three round
    // views round and, once the picture loaded, paints the ring (grey when `opened`).
    void showAvatar(const std::string& address, bool opened);
};

} // namespace orvo
