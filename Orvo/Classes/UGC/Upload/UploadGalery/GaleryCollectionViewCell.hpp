#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <string>

namespace orvo {

// A library video in the gallery: its thumbnail, and its length in the lower right corner once the
// library has told it.
class GaleryCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "GaleryCollectionViewCell";

    GaleryCollectionViewCell();
    void layoutSubviews() override;
    void prepareForReuse() override;

    std::shared_ptr<platform::UIImageView> galeryImageView;
    std::shared_ptr<platform::UILabel> durationVideoLabel;
    // The library asset the cell shows now; a length that arrives for another one is not shown.
    std::string assetIdentifier;
};

} // namespace orvo
