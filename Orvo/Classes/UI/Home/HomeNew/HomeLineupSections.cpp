/*
 * Turns one lineup into the list entity that draws it, or into null when the home page should
 * leave it out. `sectionEntityForLineup` tries the fixed types, then the sliders, then the story
 * strip, and finally the table of makers. Just that last group depends on items delivered with the
 * page; the earlier ones are accepted without counting. A new type therefore belongs in the table
 * if it draws delivered items, and in an earlier step if it loads its own.
 */
#include "Classes/UI/Home/HomeNew/HomeLineupSections.hpp"

#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpEntity.hpp"

#include <functional>
#include <map>
#include <type_traits>

namespace orvo {

namespace {

// Shared by the types in the maker table: the entity keeps the lineup's detail fragment and the
// page's metadata, so the section can draw from what the page delivered.
template <class Entity>
kits::listdiff::ListDiffablePtr makeLineupEntity(const graphql::LineupsData::Datum& lineup,
                                                 const std::optional<graphql::MetaData>& meta,
                                                 std::int64_t identifier) {
    auto entity = std::make_shared<Entity>();
    entity->id = lineup.id();
    entity->fragment = lineup.lineup_type_detail();
    entity->metaData = meta;
    entity->header = HeaderTitleCollectionViewEntity{lineup.title(), lineup.id(), true};
    entity->countFilled = 1;
    entity->identifier = identifier;
    return entity;
}

using Maker = std::function<kits::listdiff::ListDiffablePtr(
    const graphql::LineupsData::Datum&, const std::optional<graphql::MetaData>&, std::int64_t)>;

// For sections with no server lineup behind them, hence the id of 0 and no header or fragment.
template <class Entity> kits::listdiff::ListDiffablePtr fixedEntity(std::int64_t identifier) {
    auto entity = std::make_shared<Entity>();
    entity->id = 0;
    entity->identifier = identifier;
    return entity;
}

// The lineup types the home page shows, and the entity of each.
const std::map<std::string, Maker>& lineupMakers() {
    // Built on the first call and reused. Keys must match the server's type string exactly,
    // including case.
    static const std::map<std::string, Maker> makers = {
        {"portrait", makeLineupEntity<VideoPortraitCellEntity>},
        {"square_mini", makeLineupEntity<SquareMiniCellEntity>},
        {"square", makeLineupEntity<SquareCellEntity>},
        {"portrait_zap", makeLineupEntity<ZAPVideoCellEntity>},
        {"landscape_news", makeLineupEntity<HomeNewsHorizontalCellEntity>},
        {"tag", makeLineupEntity<HomeNewsTagarCellEntity>},
        {"landscape_large_ws", makeLineupEntity<LiveTVLargeCellEntity>},
        {"landscape_mini_live", makeLineupEntity<LiveTVCellEntity>},
        {"square_list_news", makeLineupEntity<NewsSquareCellEntity>},
        {"landscape_zap_competition", makeLineupEntity<ZAPCompetitionCellEntity>},
        {"portrait_short", makeLineupEntity<PortraitShortCellEntity>},
    };
    return makers;
}

// The horizontal and vertical lineups ask for their own contents (the lineup contents query, or a
// "custom" lineup's own address), so they are shown whatever the home page delivered with them.
template <class Entity>
kits::listdiff::ListDiffablePtr makeSliderLineupEntity(const graphql::LineupsData::Datum& lineup,
                                                       std::int64_t identifier) {
    auto entity = std::make_shared<Entity>();
    entity->id = lineup.id();
    entity->title = lineup.title();
    entity->contentType = lineup.content_type();
    entity->apiUrl = lineup.custom_api();
    entity->header = HeaderTitleCollectionViewEntity{lineup.title(), lineup.id(), true};
    entity->identifier = identifier;
    // Decided at compile time, so the footer and availability flag are needed just on the vertical
    // entity. That entity takes a plain type string, with a missing type turned into an empty one;
    // the horizontal entity is given the optional as it is.
    if constexpr (std::is_same_v<Entity, HomeVerticalCollectionCellEntity>) {
        entity->type = lineup.lineup_type().value_or("");
        entity->footer = HomeVerticalCollectionFooterEntity{lineup.id(), false, true};
        entity->isContentAvailable = true;
    } else {
        entity->type = lineup.lineup_type();
    }
    return entity;
}

kits::listdiff::ListDiffablePtr sliderLineupEntity(const graphql::LineupsData::Datum& lineup,
                                                   std::int64_t identifier) {
    const std::string type = lineup.lineup_type().value_or("");
    if (type == "horizontal") {
        return makeSliderLineupEntity<HomeHorizontalCellEntity>(lineup, identifier);
    }
    if (type == "vertical") {
        return makeSliderLineupEntity<HomeVerticalCollectionCellEntity>(lineup, identifier);
    }
    // Null means "not a slider" and lets the caller try the next kind; it does not drop the
    // lineup.
    return nullptr;
}

// A lineup the answer types as a story lineup, other than the portrait-short row (which shows the
// GraphQL story groups itself), is the story line-up strip: it asks for the stories of its own
// homepage id over REST, so it is shown whatever the answer delivered with it.
kits::listdiff::ListDiffablePtr storyLineUpEntity(const graphql::LineupsData::Datum& lineup,
                                                  std::int64_t identifier) {
    const auto detail = lineup.lineup_type_detail();
    // Goes by the detail's GraphQL type name, not the lineup type. A story detail with a missing
    // lineup type still becomes a strip, while "portrait_short" is left for the maker table.
    if (!detail || detail->__typename() != "LineupTypeStory" || lineup.lineup_type() == "portrait_short") {
        return nullptr;
    }
    auto entity = std::make_shared<CellSliderStoryLineUpEntity>();
    entity->id = lineup.id();
    entity->isStoryCellAvailable = true;
    entity->header = HeaderTitleCollectionViewEntity{lineup.title(), lineup.id(), true};
    entity->identifier = identifier;
    return entity;
}

} // namespace

// Reads the raw result map instead of a typed accessor, so one path serves the different kinds of
// detail. Each step yields null if the key is missing or holds another kind of value, and the
// count is then 0. For a detail block whose data list has three entries, the result is 3; null
// entries in the list count too.
std::size_t deliveredItemCount(const graphql::LineupsData::Datum& lineup) {
    // Every kind of lineup detail (default, continue watching, news regroupings, tags) holds its
    // items as detail.data.
    const auto detail = lineup.lineup_type_detail();
    const auto* block = detail ? detail->resultMap().find("detail") : nullptr;
    const auto* map = block ? std::get_if<kits::graphql::ResultMap>(block) : nullptr;
    const auto* data = map ? map->find("data") : nullptr;
    const auto* items = data ? std::get_if<kits::graphql::ResultList>(data) : nullptr;
    return items ? items->size() : 0;
}

// The order decides the result. A lineup of type "square" with a story detail becomes the story
// strip, because that test runs before the table lookup. A "horizontal" lineup with no delivered
// items still gets a section, whereas a "portrait" one with none gives null.
kits::listdiff::ListDiffablePtr sectionEntityForLineup(const graphql::LineupsData::Datum& lineup,
                                                       const std::optional<graphql::MetaData>& meta,
                                                       std::int64_t identifier) {
    const std::string type = lineup.lineup_type().value_or("");
    // The upper-case types come from the presenter's placeholder lineups, which carry no detail,
    // so they must be matched before the item count is checked.
    if (type == "STICKY") {
        return fixedEntity<CellStickyEntity>(identifier);
    }
    if (type == "SLIDER_STORY") {
        return fixedEntity<CellSliderStoryEntity>(identifier);
    }
    if (type == "HEADER") {
        return fixedEntity<HomeHeaderCellEntity>(identifier);
    }
    if (auto slider = sliderLineupEntity(lineup, identifier)) {
        return slider;
    }
    if (auto lineUp = storyLineUpEntity(lineup, identifier)) {
        return lineUp;
    }
    const auto maker = lineupMakers().find(type);
    // An unknown type and an empty lineup are treated alike: the caller gets null and adds no
    // section.
    if (maker == lineupMakers().end() || deliveredItemCount(lineup) == 0) {
        return nullptr;
    }
    return maker->second(lineup, meta, identifier);
}

} // namespace orvo
