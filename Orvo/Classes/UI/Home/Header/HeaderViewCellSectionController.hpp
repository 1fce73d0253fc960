#pragma once

#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "kits/listdiff/ListSectionController.hpp"

namespace orvo {

// The home page's fixed header section: one full-width HeaderViewCell.
class HeaderViewCellSectionController : public kits::listdiff::ListSectionController {
public:
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;

    platform::CGSize sizeForItem(int index) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;
};

} // namespace orvo
