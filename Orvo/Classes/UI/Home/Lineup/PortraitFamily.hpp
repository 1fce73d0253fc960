/*
 * Defines the portrait row for the shared lineup templates, with its cards, measures, query and
 * handling of a tap. readPage chooses between two lists in the same answer, the viewer's
 * continue-watching entries and the lineup's own contents, and maps either to the same item type.
 * The sign-in message and the tap entity are delegated to shared portrait functions, so both lists
 * behave alike once mapped.
 */
#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "Classes/UI/Home/Lineup/PortraitItemMapping.hpp"
#include "Classes/UI/Home/Lineup/PortraitTap.hpp"
#include "GraphQL/Operations/TypePortraitQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The portrait lineup ("portrait"): 130 × 170 cards of programmes and their videos, or the
// viewer's continue-watching items when the service has them for the lineup.
struct PortraitFamily {
    using Item = PortraitTypeData;
    using Card = VideoPortraitColCellView;
    static constexpr bool startsScrolling = true;
    static constexpr double sectionHeight = 170;
    static constexpr platform::CGSize cardSize{130, 170};
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    static std::optional<std::string> signInMessage(const std::optional<Item>& item) {
        return portraitSignInMessage(item);
    }
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& item, const std::string&) {
        return portraitTapEntity(item);
    }

    static graphql::TypePortraitQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        // The query wants the page before the lineup, the reverse of this function's order.
        return graphql::TypePortraitQuery(page, lineupId);
    }

    // Status, code and meta are those of lineup_contents; a continue-watching list with entries
    // replaces its items.
    static LineupAnswer<Item> readPage(const graphql::TypePortraitQuery::Data& data,
                                       const std::string& clusterName) {
        const auto watching = data.lineup_continue_watching();
        const auto watchingItems = watching ? watching->data() : std::nullopt;
        // Entries are counted before null ones are dropped, so a list holding only null entries
        // still displaces the lineup's contents and yields no items of its own.
        const bool fromWatching = watchingItems && !watchingItems->empty();
        auto answer = readLineupBlock<Item>(data.lineup_contents(), [&](const auto& entry) {
            const auto detail = entry.content_type_detail();
            // With a continue-watching list in use, each lineup entry maps to nothing, as does an
            // entry without detail; the block is still read for its status, code and meta.
            return fromWatching || !detail ? std::nullopt : portraitItemOf(*detail);
        });
        // Watching items are added only to a delivered answer, so a lineup block that was not
        // delivered does not gain items from the other list.
        if (answer.delivered && fromWatching) {
            for (const auto& entry : *watchingItems) {
                if (entry) {
                    answer.items.push_back(portraitItemOf(entry->fragments().continueWatchingData()));
                }
            }
        }
        // Runs after both sources have been merged, so an item carries the cluster name whichever
        // list it came from.
        for (auto& item : answer.items) {
            item.clusterName = clusterName;
        }
        return answer;
    }
};

} // namespace orvo
