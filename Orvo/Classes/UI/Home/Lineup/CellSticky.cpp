/*
 * Registers a builder that makes the sticky banner's cell in code, with an empty container for the
 * ad; the cell refers to that container weakly, as the content view owns it.
 */
#include "Classes/UI/Home/Lineup/CellSticky.hpp"

#include "platform/uikit/UINib.hpp"

namespace orvo {

void CellSticky::registerNib() {
    if (platform::UINib::exists("CellSticky")) {
        return;
    }
    platform::UINib::registerNib("CellSticky", [](platform::Object*) {
        auto cell = std::make_shared<CellSticky>(platform::CGRect{0, 0, 390, 60});
        cell->setClipsToBounds(true);
        // The banner keeps its own size (320 × 50), centred in the cell.
        auto ads = std::make_shared<platform::UIView>(platform::CGRect{35, 5, 320, 50});
        // The margins start equal at 35 points, so extra width is split between them: in a cell
        // 430 wide the container begins at 55.
        ads->setAutoresizingMask(platform::flexibleLeftMargin | platform::flexibleRightMargin);
        ads->setAccessibilityIdentifier("sticky.ads");
        cell->contentView()->addSubview(ads);
        cell->adsView = ads;
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
