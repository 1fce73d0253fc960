#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/PortraitItemMapping.hpp"
#include "GraphQL/Operations/TypePortraitQuery.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The portrait lineup ("portrait"): 130 × 170 cards of programmes and their videos, or the
// viewer's continue-watching items when the service has them for the lineup.
struct PortraitFamily {
    using Item = PortraitTypeData;
    static constexpr bool startsScrolling = true;

    static graphql::TypePortraitQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypePortraitQuery(page, lineupId);
    }

    // Status, code and meta are those of lineup_contents; a continue-watching list with entries
    // replaces its items.
    static LineupAnswer<Item> readPage(const graphql::TypePortraitQuery::Data& data,
                                       const std::string& clusterName) {
        const auto watching = data.lineup_continue_watching();
        const auto watchingItems = watching ? watching->data() : std::nullopt;
        const bool fromWatching = watchingItems && !watchingItems->empty();
        auto answer = readLineupBlock<Item>(data.lineup_contents(), [&](const auto& entry) {
            const auto detail = entry.content_type_detail();
            return fromWatching || !detail ? std::nullopt : portraitItemOf(*detail);
        });
        if (answer.delivered && fromWatching) {
            for (const auto& entry : *watchingItems) {
                if (entry) {
                    answer.items.push_back(portraitItemOf(entry->fragments().continueWatchingData()));
                }
            }
        }
        for (auto& item : answer.items) {
            item.clusterName = clusterName;
        }
        return answer;
    }
};

} // namespace orvo
