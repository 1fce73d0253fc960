#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/PortraitShortColCellView.hpp"
#include "Classes/UI/Home/Lineup/PortraitShortItem.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "GraphQL/Operations/TypePortraitShortQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The portrait-short lineup ("portrait_short"): a row of story groups as round cards.
// A tap opens the story viewer on the row's groups (PortraitShortSectionController).
struct PortraitShortFamily {
    using Item = PortraitShortItem;
    using Card = PortraitShortColCellView;
    static constexpr bool startsScrolling = true;
    static constexpr double sectionHeight = 150;
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    // The cards take the row's height inside its insets, so that no drag moves them past it.
    static constexpr platform::CGSize cardSize{PortraitShortColCellView::kSize.width,
                                               sectionHeight - contentInset.top - contentInset.bottom};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    // Taps open the story viewer, never the item routing: no sign-in gate and no routed item.
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>&, const std::string&) {
        return {};
    }

    static graphql::TypePortraitShortQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypePortraitShortQuery(page, lineupId);
    }

    // The present groups of lineup_stories, in order, each not yet watched.
    static LineupAnswer<Item> readPage(const graphql::TypePortraitShortQuery::Data& data,
                                       const std::string&) {
        return readLineupBlock<Item>(data.lineup_stories(), [](const auto& entry) {
            return std::optional<Item>(Item{entry.fragments().storyData(), false});
        });
    }
};

} // namespace orvo
