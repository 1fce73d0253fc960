/*
 * Reads square lineup pages into portrait items and describes the two card rows that show them.
 * Both families hand their query's data to readSquarePage, a template because each query has its
 * own data type, and both build the tap entity through squareTapEntity. They differ in query, card
 * view, sizes and the flag given on a tap, and only SquareFamily declares animatesUpdates.
 */
#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "Classes/UI/Home/Lineup/PortraitItemMapping.hpp"
#include "Classes/UI/Home/Lineup/PortraitTap.hpp"
#include "GraphQL/Operations/TypeSquareMiniQuery.hpp"
#include "GraphQL/Operations/TypeSquareQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The items of a square lineup page, grouped by kind: programmes, then episodes, clips and
// extras, each kind in the order of the page; other kinds are dropped.
template <class Data>
LineupAnswer<PortraitTypeData> readSquarePage(const Data& data, const std::string& clusterName) {
    const auto contents = data.lineup_contents();
    // The reader passed here yields no item, because items taken in page order would not be
    // grouped by kind; the passes below append them instead.
    auto answer = readLineupBlock<PortraitTypeData>(
        contents, [](const auto&) { return std::optional<PortraitTypeData>(); });
    // The contents are opened only after `delivered` is checked. A page that was not delivered, or
    // has no data, returns the answer as readLineupBlock left it.
    const auto entries = answer.delivered ? contents->data() : std::nullopt;
    if (!entries) {
        return answer;
    }
    // Walks the whole page once per call, which is what groups the items: clip A, programme B,
    // clip C, episode D come out as B, D, A, C. Entries without a detail, or for which `read`
    // returns nothing, add no item in that pass.
    const auto pass = [&](auto read) {
        for (const auto& entry : *entries) {
            const auto detail = entry ? entry->content_type_detail() : std::nullopt;
            if (detail) {
                if (auto item = read(detail->fragments())) {
                    item->clusterName = clusterName;
                    answer.items.push_back(std::move(*item));
                }
            }
        }
    };
    using namespace portrait_mapping;
    // The sequence of these four passes sets the order of the kinds in the row, so swapping two of
    // them reorders the cards.
    pass([](const auto& v) {
        return readKind(v.contentTypeProgram(), [](const auto& f) { return fromVideo(f.programData()); });
    });
    pass([](const auto& v) {
        return readKind(v.contentTypeEpisode(), [](const auto& f) { return fromVideo(f.episodeData()); });
    });
    pass([](const auto& v) {
        return readKind(v.contentTypeClip(), [](const auto& f) { return fromVideo(f.clipData()); });
    });
    pass([](const auto& v) {
        return readKind(v.contentTypeExtra(), [](const auto& f) { return fromVideo(f.extraData()); });
    });
    return answer;
}

// The square-mini lineup ("square_mini"): 100 × 100 cards of the landscape picture.
struct SquareMiniFamily {
    using Item = PortraitTypeData;
    using Card = SquareMiniColCellView;
    static constexpr bool startsScrolling = true;
    static constexpr double sectionHeight = 100;
    static constexpr platform::CGSize cardSize{100, 100};
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    // The query takes the page first, the reverse of this function's parameters. Both are
    // std::int64_t, so a swap would still compile.
    static graphql::TypeSquareMiniQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypeSquareMiniQuery(page, lineupId);
    }
    static LineupAnswer<Item> readPage(const graphql::TypeSquareMiniQuery::Data& data,
                                       const std::string& clusterName) {
        return readSquarePage(data, clusterName);
    }
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }
    // The flag is true for this family and false for SquareFamily; the second parameter is not
    // used by either.
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& item, const std::string&) {
        return squareTapEntity(item, true);
    }
};

// The square lineup ("square"): 160 × 150 cards of the portrait picture.
struct SquareFamily {
    using Item = PortraitTypeData;
    using Card = SquareColCellView;
    static constexpr bool startsScrolling = true;
    static constexpr bool animatesUpdates = true;
    static constexpr double sectionHeight = 168;
    static constexpr platform::CGSize cardSize{160, 150};
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    // Here too the page goes before the lineup id.
    static graphql::TypeSquareQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypeSquareQuery(page, lineupId);
    }
    static LineupAnswer<Item> readPage(const graphql::TypeSquareQuery::Data& data,
                                       const std::string& clusterName) {
        return readSquarePage(data, clusterName);
    }
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& item, const std::string&) {
        return squareTapEntity(item, false);
    }
};

} // namespace orvo
