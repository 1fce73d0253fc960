#pragma once

#include "Classes/UI/Home/Lineup/LineupCellEntity.hpp"
#include "Classes/UI/Home/Lineup/LiveTVFamilies.hpp"
#include "Classes/UI/Home/Lineup/NewsHorizontalFamily.hpp"
#include "Classes/UI/Home/Lineup/NewsSquareFamily.hpp"
#include "Classes/UI/Home/Lineup/NewsTagFamily.hpp"
#include "Classes/UI/Home/Lineup/PortraitFamily.hpp"
#include "Classes/UI/Home/Lineup/PortraitShortFamily.hpp"
#include "Classes/UI/Home/Lineup/SquareFamilies.hpp"
#include "Classes/UI/Home/Lineup/ZAPCompetitionFamily.hpp"
#include "Classes/UI/Home/Lineup/ZAPVideoFamily.hpp"
#include "Classes/UI/Home/Model/HomeHorizontalCellEntity.hpp"
#include "Classes/UI/Home/Model/HomeVerticalCollectionCellEntity.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// The section entities of the home page: one per lineup family, and the fixed sections above
// the lineups.
using VideoPortraitCellEntity = LineupCellEntity<PortraitFamily>;
using SquareMiniCellEntity = LineupCellEntity<SquareMiniFamily>;
using SquareCellEntity = LineupCellEntity<SquareFamily>;
using ZAPVideoCellEntity = LineupCellEntity<ZAPVideoFamily>;
using HomeNewsHorizontalCellEntity = LineupCellEntity<NewsHorizontalFamily>;
using HomeNewsTagarCellEntity = LineupCellEntity<NewsTagFamily>;
using LiveTVLargeCellEntity = LineupCellEntity<LiveTVLargeFamily>;
using LiveTVCellEntity = LineupCellEntity<LiveTVFamily>;
using NewsSquareCellEntity = LineupCellEntity<NewsSquareFamily>;
using ZAPCompetitionCellEntity = LineupCellEntity<ZAPCompetitionFamily>;
using PortraitShortCellEntity = LineupCellEntity<PortraitShortFamily>;

// A fixed section of the home page (header, story slider, sticky banner): an id and its place.
template <class Tag> class FixedSectionEntity : public BaseListDiffable {
public:
    std::optional<std::int64_t> id;

    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const FixedSectionEntity*>(&other);
        return entity != nullptr && entity->id == id && entity->identifier == identifier;
    }
};

struct HomeHeaderTag {};
struct StickyTag {};
using HomeHeaderCellEntity = FixedSectionEntity<HomeHeaderTag>;
using CellStickyEntity = FixedSectionEntity<StickyTag>;

// The story strip section: available (170 points) until its stories fail to load, then 1 point
// and no further requests.
class CellSliderStoryEntity : public BaseListDiffable {
public:
    std::optional<std::int64_t> id;
    std::optional<bool> isStoryCellAvailable = true;

    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        const auto* entity = dynamic_cast<const CellSliderStoryEntity*>(&other);
        return entity != nullptr && entity->id == id &&
               entity->isStoryCellAvailable == isStoryCellAvailable && entity->identifier == identifier;
    }
};

} // namespace orvo
