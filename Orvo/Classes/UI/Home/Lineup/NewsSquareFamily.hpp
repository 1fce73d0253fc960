/*
 * Describes the square news row at compile time, as the set of types, measures and static
 * functions that the shared lineup templates take as a parameter. makeQuery asks for a page,
 * readPage turns the answer into articles, and tapEntity converts a tapped article into the entity
 * used to open it. There is no state here, and the entity is the one the horizontal news row
 * builds.
 */
#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/NewsHorizontalFamily.hpp"
#include "Classes/UI/Home/Lineup/NewsSquareColCellView.hpp"
#include "GraphQL/Operations/TypeSquareListNewsQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <iostream>
#include <string>

namespace orvo {

// The news square lineup ("square_list_news"): wide article cards, one a screen; a tapped article
// opens by its permalink.
struct NewsSquareFamily {
    using Item = graphql::NewsReGroupingData;
    using Card = NewsSquareColCellView;
    static constexpr bool startsScrolling = true;
    static constexpr double sectionHeight = 150;
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 0};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    // The card follows the row's width instead of having a fixed size: a row 390 wide gives a card
    // of 374 × 150.
    static platform::CGSize cardSizeIn(platform::CGSize row) { return {row.width - 16, 150}; }
    static graphql::TypeSquareListNewsQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        // The query takes the page first and the lineup second, the reverse of this function; both
        // are integers, so a swap would still compile.
        return graphql::TypeSquareListNewsQuery(page, lineupId);
    }
    static LineupAnswer<Item> readPage(const graphql::TypeSquareListNewsQuery::Data& data,
                                       const std::string&) {
        return readLineupBlock<Item>(
            data.lineup_news_regroupings(),
            [](const auto& entry) -> std::optional<Item> { return entry.fragments().newsReGroupingData(); });
    }
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }
    // Opening an article here only writes a line to the console; no news count is posted, unlike
    // in the horizontal row.
    static void willOpen(const std::optional<Item>&, LineupSectionPresenter<NewsSquareFamily>&) {
        std::cout << "tara ke pencet\n";
    }
    // The same entity as a horizontal news card's: the article's own values.
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& article,
                                                        const std::string& lineupTitle) {
        return NewsHorizontalFamily::tapEntity(article, lineupTitle);
    }
};

} // namespace orvo
