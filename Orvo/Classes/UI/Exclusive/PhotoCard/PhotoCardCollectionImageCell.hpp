#pragma once

#include "Classes/CustomView/ImageLoader.hpp"
#include "Classes/CustomView/PagerViewCustom.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UILabel.hpp"

#include <functional>
#include <optional>

namespace orvo {

// A photo card as one cell with a pager of its photos: the programme's picture (loaded from its
// address), name and time, and the card's text. `onClick` is the owner's; the cell never calls it.
class PhotoCardCollectionImageCell : public platform::UICollectionViewCell {
public:
    PhotoCardCollectionImageCell();

    void awakeFromNib() override;
    void setPagerView(PagerViewCustom* pager) { pagerView = pager; }

    platform::WeakRef<ImageLoader> imageProgram;
    platform::WeakRef<platform::UILabel> titleProgram;
    platform::WeakRef<platform::UILabel> timestampProgram;
    platform::WeakRef<platform::UILabel> descriptionProgram;
    platform::WeakRef<PagerViewCustom> pagerView;
    std::optional<int> index;
    std::function<void(int)> onClick;
};

} // namespace orvo
