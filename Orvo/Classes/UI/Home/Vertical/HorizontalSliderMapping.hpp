#pragma once

#include "Classes/UI/Home/Model/HorizontalSliderCollectionCellEntity.hpp"
#include "Classes/UI/Home/Model/SliderHomeHorizontalCellEntity.hpp"
#include "Core/Network/Models/ItemHomePageContentModel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The full-width card of a vertical lineup for a row of a "custom" lineup's REST answer: pictures
// are `imageBase` (the answer's image path and "500") followed by the row's paths ("-" when
// missing).
std::shared_ptr<HorizontalSliderCollectionCellEntity>
horizontalSliderCard(const ItemHomePageContentModel& row, const std::string& imageBase,
                     const std::optional<std::string>& lineupTitle, std::int64_t identifier);

// The same card for a lineup contents item, from its horizontal-lineup card.
std::shared_ptr<HorizontalSliderCollectionCellEntity>
horizontalSliderCard(const SliderHomeHorizontalCellEntity& card);

} // namespace orvo
