#pragma once

#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/Home/Model/SliderHomeHorizontalCellEntity.hpp"
#include "kits/listdiff/ListSectionController.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class HomeNewSectionControllerDelegate;

// What a card of a horizontal lineup asks of its lineup's section controller.
class HomeHorizontalItemSectionDelegate : public virtual platform::Object {
public:
    // Through the lineup item routing (nothing without the home presenter or its router).
    virtual void openContent(const LandscapeLargeCollectionCellEntity& item) = 0;
    // On the home page's navigation controller.
    virtual void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool animated) = 0;
    // The home page, for the cards that open through its router.
    virtual HomeNewSectionControllerDelegate* home() const = 0;
};

// One card of a horizontal lineup (110 × 170): a live card opens its live event, a "special" card
// goes through the item routing, any other opens through the home router; every tap is logged.
class SliderHomeHorizontalCellSectionController : public kits::listdiff::ListSectionController {
public:
    std::shared_ptr<const SliderHomeHorizontalCellEntity> entity;
    platform::WeakRef<HomeHorizontalItemSectionDelegate> delegate;

    SliderHomeHorizontalCellSectionController();

    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override;
    platform::CGSize sizeForItem(int) override { return {110, 170}; }
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;
    void didSelectItem(int) override;

    // The entity a "special" card hands to the item routing: its link as permalink and (when it
    // reads as a number) as content id, its action as content type.
    static LandscapeLargeCollectionCellEntity specialEntity(const SliderHomeHorizontalCellEntity& card);
};

} // namespace orvo
