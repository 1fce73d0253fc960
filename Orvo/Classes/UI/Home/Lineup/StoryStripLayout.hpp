#pragma once

#include "platform/uikit/UICollectionView.hpp"

#include <optional>

namespace orvo {

// The spacing of both story strips: 16 points before the first avatar, 8 after the last, 6
// between them.
class StoryStripLayout : public platform::UICollectionViewDelegateFlowLayout {
public:
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView&, int) override {
        return platform::UIEdgeInsets{0, 16, 0, 8};
    }
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView&, int) override {
        return 6;
    }
    std::optional<platform::CGFloat> minimumInteritemSpacingForSection(platform::UICollectionView&,
                                                                       int) override {
        return 6;
    }
};

} // namespace orvo
