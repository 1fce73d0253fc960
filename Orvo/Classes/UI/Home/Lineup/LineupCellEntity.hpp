#pragma once

#include "Classes/UI/Home/Model/BaseListDiffable.hpp"
#include "Classes/UI/Home/Model/HeaderTitleCollectionViewEntity.hpp"
#include "GraphQL/Fragments/LineupsData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// The section entity of one lineup family (`Family` only tells the families apart): the lineup's
// id, its items as the home page delivered them (never shown: the section asks for its own
// pages), its meta block and header, and `countFilled` (1 until the first page is asked for).
template <class Family> class LineupCellEntity : public BaseListDiffable {
public:
    std::optional<std::int64_t> id;
    std::optional<graphql::LineupsData::Datum::LineupTypeDetail> fragment;
    std::optional<graphql::MetaData> metaData;
    int countFilled = 1;
    std::optional<HeaderTitleCollectionViewEntity> header;

    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const LineupCellEntity*>(&other);
        return entity != nullptr && entity->id == id && entity->header == header &&
               entity->identifier == identifier;
    }
};

// One card of a lineup family's row: the item, the meta block of the page that brought it, and
// its position over all pages as identifier.
template <class Family> class LineupItemEntity : public BaseListDiffable {
public:
    using Item = typename Family::Item;

    std::optional<graphql::MetaData> meta;
    std::optional<Item> item;

    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const LineupItemEntity*>(&other);
        if (entity == nullptr || !entity->item.has_value() || entity->identifier != identifier) {
            return false;
        }
        // A card that shows a watched state is redrawn when the state changes.
        if constexpr (requires(const Item& card) { card.isOpened; }) {
            return item.has_value() && entity->item->isOpened == item->isOpened;
        }
        return true;
    }
};

} // namespace orvo
