#pragma once

#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "Classes/UI/Home/Model/BaseListDiffable.hpp"
#include "kits/listdiff/ListSectionController.hpp"

#include <memory>

namespace orvo {

// The sticky banner section under the story slider: one full-width cell holding the home page's
// banner ad, 60 points high once the banner has an ad and 1 point before. It asks for nothing
// and a tap does nothing.
class CellStickySectionController : public kits::listdiff::ListSectionController {
public:
    // The section's entity, as the last update gave it (none when it was of another class).
    std::shared_ptr<const BaseListDiffable> entity;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;

    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override;
    platform::CGSize sizeForItem(int index) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;
};

} // namespace orvo
