#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"

namespace orvo {

// One photo of a gallery card's pager, filling the cell.
class PhotoCollectionCell : public platform::UICollectionViewCell {
public:
    PhotoCollectionCell();
    void layoutSubviews() override;

    platform::WeakRef<platform::UIImageView> ivProgramImages;
};

} // namespace orvo
