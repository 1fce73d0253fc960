#pragma once

#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

namespace orvo {

// The home page's header: its menu row, whose exclusive entry opens the exclusive screen.
class HeaderViewCell : public platform::UICollectionViewCell {
public:
    static constexpr double kHeight = 44;

    HeaderViewCell();
    void layoutSubviews() override;

    // The exclusive entry: pushes the exclusive screen through the home page and logs the tap.
    void didTapExclusive();

    platform::WeakRef<platform::UIButton> exclusiveButton;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;

    // Registers the interface file "HeaderViewCell" (once).
    static void registerNib();
};

} // namespace orvo
