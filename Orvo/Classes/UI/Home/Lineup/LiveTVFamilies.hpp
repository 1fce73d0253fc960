#pragma once

#include "Classes/UI/Home/Lineup/LiveItemMapping.hpp"
#include "Classes/UI/Home/Lineup/LiveTVColCellView.hpp"
#include "Classes/UI/Home/Lineup/LiveTVLargeColCellView.hpp"
#include "GraphQL/Operations/TypeLandscapeLargeWsQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the two live-TV lineups share: the query (the same page of the lineup's contents and of
// the viewer's continue-watching list) and the tap (by the item's start, in the section).
struct LiveFamilyBase {
    using Item = LiveTypeData;
    // The cards' day texts and starts, formats set up once a row.
    using CardContext = LiveCardTexts;
    static constexpr bool startsScrolling = true;
    static constexpr platform::UIColor background = palette::darkGrey;

    static graphql::TypeLandscapeLargeWsQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypeLandscapeLargeWsQuery(page, lineupId);
    }
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& item, const std::string&) {
        return liveTapEntity(item);
    }
};

// The small live-TV lineup ("landscape_mini_live"): 160 × 160 cards; a guide programme's day is
// its "today_date"; items carry no cluster name.
struct LiveTVFamily : LiveFamilyBase {
    using Card = LiveTVColCellView;
    static constexpr double sectionHeight = 160;
    static constexpr platform::CGSize cardSize{160, 160};
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    static LineupAnswer<Item> readPage(const graphql::TypeLandscapeLargeWsQuery::Data& data,
                                       const std::string&) {
        return readLivePage(data, live_mapping::GuideDay::todayDate, "");
    }
};

// The large live-TV lineup ("landscape_large_ws"): cards nearly as wide as the screen, 270 high;
// a guide programme's day is its "date"; every item carries the lineup's title as cluster name.
struct LiveTVLargeFamily : LiveFamilyBase {
    using Card = LiveTVLargeColCellView;
    static constexpr double sectionHeight = 270;
    static constexpr double sectionWidthCut = 16;
    static constexpr platform::UIEdgeInsets sectionInset{0, 8, 0, 16};
    static constexpr platform::UIEdgeInsets contentInset{0, 0, 0, 0};
    static constexpr platform::UIEdgeInsets itemInset{0, 8, 0, 16};

    static platform::CGSize cardSizeIn(platform::CGSize row) { return {row.width - 16, 270}; }
    static LineupAnswer<Item> readPage(const graphql::TypeLandscapeLargeWsQuery::Data& data,
                                       const std::string& clusterName) {
        return readLivePage(data, live_mapping::GuideDay::date, clusterName);
    }
};

} // namespace orvo
