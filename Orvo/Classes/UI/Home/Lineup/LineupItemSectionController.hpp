#pragma once

#include "Classes/UI/Home/Lineup/LineupCellEntity.hpp"
#include "Extension/Extension+ListSectionController.hpp"
#include "kits/listdiff/ListSectionController.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace orvo {

// What a lineup row does with a tapped card.
template <class Item> class LineupItemTapProtocol : public virtual platform::Object {
public:
    virtual void handleItemTap(const std::optional<Item>& item) = 0;
};

// What the cards of one row share: the family's `CardContext`, nothing for a family without one.
template <class Family> struct CardContextOf { using type = std::monostate; };
template <class Family>
requires requires {
    typename Family::CardContext;
}
struct CardContextOf<Family> {
    using type = typename Family::CardContext;
};
template <class Family> using CardContext = typename CardContextOf<Family>::type;

// One card of a lineup row (a section of the row's nested list): its size and insets are the
// family's, a tap goes to the row's section controller.
template <class Family> class LineupItemSectionController : public kits::listdiff::ListSectionController {
public:
    using Item = typename Family::Item;
    using ItemEntity = LineupItemEntity<Family>;

    std::shared_ptr<const ItemEntity> entity;
    platform::WeakRef<LineupItemTapProtocol<Item>> delegate;
    // What the row's cards share (formats set up once for the whole row), for a family that names
    // one; made here when the row gives none.
    std::shared_ptr<const CardContext<Family>> context;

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
        if (!entity) {
            return card;
        }
        if constexpr (requires { typename Family::CardContext; }) {
            if (!context) {
                context = std::make_shared<const CardContext<Family>>();
            }
            card->configureCell(entity->item, entity->meta, *context);
        } else {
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
