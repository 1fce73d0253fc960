#pragma once

#include "Classes/UI/Home/Lineup/LineupCellEntity.hpp"
#include "Extension/Extension+ListSectionController.hpp"
#include "kits/listdiff/ListSectionController.hpp"

#include <memory>
#include <optional>

namespace orvo {

// What a lineup row does with a tapped card.
template <class Item> class LineupItemTapProtocol : public virtual platform::Object {
public:
    virtual void handleItemTap(const std::optional<Item>& item) = 0;
};

// One card of a lineup row (a section of the row's nested list): its size and insets are the
// family's, a tap goes to the row's section controller.
template <class Family> class LineupItemSectionController : public kits::listdiff::ListSectionController {
public:
    using Item = typename Family::Item;
    using ItemEntity = LineupItemEntity<Family>;

    std::shared_ptr<const ItemEntity> entity;
    platform::WeakRef<LineupItemTapProtocol<Item>> delegate;

    LineupItemSectionController() { inset = Family::itemInset; }

    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override {
        entity = std::dynamic_pointer_cast<const ItemEntity>(object);
    }
    platform::CGSize sizeForItem(int) override {
        if constexpr (requires { Family::cardSizeIn(platform::CGSize{}); }) {
            // A card sized by the row it sits in.
            auto* context = collectionContext();
            return context ? Family::cardSizeIn(context->containerSize()) : platform::CGSize{};
        } else {
            return Family::cardSize;
        }
    }
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override {
        auto card = dequeueCell<typename Family::Card>(*this, index);
        if (entity) {
            card->configureCell(entity->item, entity->meta);
        }
        return card;
    }
    void didSelectItem(int) override {
        if (entity && delegate) {
            delegate->handleItemTap(entity->item);
        }
    }
};

} // namespace orvo
