#pragma once

#include "kits/listdiff/ListSectionController.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

namespace orvo {

// A fixed home section that has nothing to show yet: one point high, full width.
class HomeSpacerSectionController : public kits::listdiff::ListSectionController {
public:
    platform::CGSize sizeForItem(int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;

    // Registers the interface file "HomeSpacerCell" (once).
    static void registerNib();
};

} // namespace orvo
