#pragma once

#include "Classes/UI/Home/Model/BaseListDiffable.hpp"
#include "Classes/UI/Home/Model/HeaderTitleCollectionViewEntity.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// The story line-up section: available (157 points) until its stories fail to load, then 1 point
// and no further requests. The header is not compared when the list diffs.
class CellSliderStoryLineUpEntity : public BaseListDiffable {
public:
    std::optional<std::int64_t> id;
    std::optional<bool> isStoryCellAvailable;
    std::optional<HeaderTitleCollectionViewEntity> header;

    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const CellSliderStoryLineUpEntity*>(&other);
        return entity != nullptr && entity->id == id &&
               entity->isStoryCellAvailable == isStoryCellAvailable && entity->identifier == identifier;
    }
};

} // namespace orvo
