#pragma once

#include "Classes/UI/Home/Model/HorizontalSliderCollectionCellEntity.hpp"
#include "kits/listdiff/ListSectionController.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

// What a card of a vertical lineup asks of its lineup's section controller.
class HomeVerticalCollectionCellSectionDelegate : public virtual platform::Object {
public:
    virtual void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool animated) = 0;
    virtual void openWebLink(const std::string& link, std::int64_t mandatoryLogin,
                             const std::string& displayType) = 0;
    // A card was laid out at this size: the column's rows follow it.
    virtual void updateCellSize(bool withTextArea) = 0;
};

// One full-width card of a vertical lineup: W − 41 wide (W the screen's width), 9:16 high plus the
// 73-point text area for items that keep it. A live card opens its live event, a "special" card its
// web link, any other the programme page.
class HorizontalSliderCollectionCellSectionController : public kits::listdiff::ListSectionController {
public:
    // The space around each card's row in the column (its section's inset).
    static constexpr platform::UIEdgeInsets rowInset{0, 4, 10, 4};

    std::shared_ptr<const HorizontalSliderCollectionCellEntity> entity;
    platform::WeakRef<HomeVerticalCollectionCellSectionDelegate> delegate;
    platform::UIEdgeInsets contentInsets{10, 15, 10, 10};
    platform::CGSize cellSize{183, 190};
    platform::CGFloat itemLineSpacing = 8;
    platform::CGFloat numberOfColumns = 1;
    platform::CGRect screenSize;

    HorizontalSliderCollectionCellSectionController();

    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override;
    platform::CGSize sizeForItem(int) override { return cellSize; }
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;
    void didSelectItem(int) override;

    void updateCellSizeForContentType();
    void updateCellSize(bool withTextArea);

private:
    platform::CGSize sizeFor(bool withTextArea) const;
};

} // namespace orvo
