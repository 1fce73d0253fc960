#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryPresenter.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "kits/listdiff/ListSectionController.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

// The home page's story strip section: one full-width cell, 170 points high while its stories
// are available and 1 point once they failed. Each entity asks for its stories once.
class CellSliderStorySectionController : public kits::listdiff::ListSectionController,
                                         public HandlerDelegate {
public:
    static constexpr double kHeight = 170;

    std::shared_ptr<CellSliderStoryPresenter> presenter;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegateHome;
    bool isSubCategory = false;
    std::int64_t categoryId = 0;

    static std::shared_ptr<CellSliderStorySectionController>
    build(HomeNewSectionControllerDelegate* home, bool isSubCategory, std::int64_t categoryId);

    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override;
    platform::CGSize sizeForItem(int index) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;

    void openContent(const LandscapeLargeCollectionCellEntity& entity) override;
};

} // namespace orvo
