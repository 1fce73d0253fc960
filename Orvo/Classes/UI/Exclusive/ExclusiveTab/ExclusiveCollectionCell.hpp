#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"

namespace orvo {

// One slide of an exclusive row: a photo or a video's landscape picture, filling the cell.
class ExclusiveCollectionCell : public platform::UICollectionViewCell {
public:
    ExclusiveCollectionCell();
    void layoutSubviews() override;

    platform::WeakRef<platform::UIImageView> ivProgramImages;
};

} // namespace orvo
