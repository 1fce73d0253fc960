#pragma once

#include "App/Pillar/PillarType.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>

namespace orvo {

// One pill of the root container: an icon and a label, with the pillar's selected icon while it
// is selected.
class PillarPillCollectionViewCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    // Registers the cell's interface file (once).
    static void registerNib();

    platform::WeakRef<platform::UIView> pillView;
    platform::WeakRef<platform::UIImageView> pillImageView;
    platform::WeakRef<platform::UILabel> pillLabel;
    platform::WeakRef<platform::UIImageView> pillImageActive;

    PillarType activePillar = PillarType::video;
    std::optional<PillarType> pillar;

    void awakeFromNib() override;
    // Shows the pillar's icon and label; without a pillar nothing changes.
    void configure();
    void setSelected(bool selected) override;
};

} // namespace orvo
