/*
 * Shows the one banner view held by CommonHelper in the sticky section's cell, and takes the
 * height from the helper's ready flag. The height is read only when the list asks for sizes, so a
 * change of the flag needs a new layout to show.
 */
#include "Classes/UI/Home/Lineup/CellStickySectionController.hpp"

#include "Classes/UI/Home/HomeNew/CommonHelper.hpp"
#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"
#include "Classes/UI/Home/Lineup/CellSticky.hpp"
#include "Extension/Extension+ListSectionController.hpp"

namespace orvo {

void CellStickySectionController::didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) {
    entity = std::dynamic_pointer_cast<const CellStickyEntity>(object);
}

platform::CGSize CellStickySectionController::sizeForItem(int) {
    auto* context = collectionContext();
    if (context == nullptr) {
        return {};
    }
    return {context->containerSize().width, CommonHelper::shared().isHomeBannerViewReady ? 60.0 : 1.0};
}

std::shared_ptr<platform::UICollectionViewCell> CellStickySectionController::cellForItem(int index) {
    auto cell = dequeueCell<CellSticky>(*this, index);
    const auto& banner = CommonHelper::shared().homeBannerView;
    if (auto* ads = cell->adsView.get(); ads && banner) {
        // A view has one superview, so adding the banner here takes it out of the cell that held
        // it before.
        ads->addSubview(banner);
    }
    return cell;
}

} // namespace orvo
