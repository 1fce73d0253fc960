#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpPresenter.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "kits/listdiff/ListSectionController.hpp"
#include "kits/listdiff/ListSupplementaryViewSource.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// A titled strip of one home page's stories (REST): one full-width cell, 157 points high while
// its stories are available and 1 point once they failed. Each entity asks for its stories once.
class CellSliderStoryLineUpSectionController : public kits::listdiff::ListSectionController,
                                               public kits::listdiff::ListSupplementaryViewSource,
                                               public HandlerDelegate {
public:
    static constexpr double kHeight = 157;

    std::shared_ptr<CellSliderStoryLineUpPresenter> presenter;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegateHome;
    std::int64_t homePageId = 0;

    // The module of the stories of home page `homePageId`, with `home` as its delegate.
    static std::shared_ptr<CellSliderStoryLineUpSectionController>
    build(HomeNewSectionControllerDelegate* home, std::int64_t homePageId);

    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override;
    platform::CGSize sizeForItem(int index) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;

    // The section header.
    std::vector<std::string> supportedElementKinds() const override;
    std::shared_ptr<platform::UICollectionReusableView> viewForSupplementaryElement(const std::string& kind,
                                                                                    int index) override;
    platform::CGSize sizeForSupplementaryView(const std::string& kind, int index) override;

    void openContent(const LandscapeLargeCollectionCellEntity& entity) override;
};

} // namespace orvo
