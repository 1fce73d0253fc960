#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UIProgressView.hpp"

namespace orvo {

// One picture of the continue-watching strip, with how far the user got.
class CellWatchImage : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "CellWatchImage";

    CellWatchImage();

    platform::WeakRef<platform::UIImageView> ivWatch;
    platform::WeakRef<platform::UIProgressView> progressView;

    void layoutSubviews() override;
};

} // namespace orvo
