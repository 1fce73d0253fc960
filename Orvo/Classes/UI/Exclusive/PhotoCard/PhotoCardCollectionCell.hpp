#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UICollectionViewLayoutAttributes.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace orvo {

// A photo card as one cell: the programme's picture, name and time, the card's content image
// (its height set by `constHeightContentImage`) and text, and a share button that reports the
// cell's `index`. The cell is as high as its content.
class PhotoCardCollectionCell : public platform::UICollectionViewCell {
public:
    PhotoCardCollectionCell();

    // Loads the cell from its interface file "PhotoCardCollectionCell" (its index starts at 0).
    static std::shared_ptr<PhotoCardCollectionCell> fromNib();

    void awakeFromNib() override;
    void onTappedShare(platform::UIButton* sender);
    // The attributes with the height the content needs at their width, up to the next whole point.
    std::shared_ptr<platform::UICollectionViewLayoutAttributes>
    preferredLayoutAttributesFitting(const platform::UICollectionViewLayoutAttributes& attributes);

    platform::WeakRef<platform::UIImageView> imageProgram;
    platform::WeakRef<platform::UILabel> titleProgram;
    platform::WeakRef<platform::UILabel> timestampProgram;
    platform::WeakRef<platform::UIImageView> imageContentProgram;
    platform::WeakRef<platform::UILabel> descriptionProgram;
    std::weak_ptr<platform::NSLayoutConstraint> constHeightContentImage;
    std::optional<int> index;
    std::function<void(int)> onClick;
};

} // namespace orvo
