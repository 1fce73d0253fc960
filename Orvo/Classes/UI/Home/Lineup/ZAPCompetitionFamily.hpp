/*
 * Describes a row of competition cards to LineupSectionPresenter: which query to send, how to read
 * its answer, how to size the row and what a tap yields. readPage keeps the competition data
 * itself as the item, and tapEntity later reduces it to a portrait item so that portraitTapEntity
 * can build the entity.
 */
#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionPresenter.hpp"
#include "Classes/UI/Home/Lineup/PortraitTap.hpp"
#include "Classes/UI/Home/Lineup/ZAPCompetitionColCellView.hpp"
#include "GraphQL/Operations/TypeLandscapeZapCompetitionQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <iostream>
#include <string>

namespace orvo {

// The competition lineup ("landscape_zap_competition"): 195 × 150 competition cards; the row
// first shows centred on its second competition; a tapped competition opens by its permalink.
struct ZAPCompetitionFamily {
    using Item = graphql::ZapCompetitionDetailData;
    using Card = ZAPCompetitionColCellView;
    static constexpr bool startsScrolling = false;
    static constexpr double sectionHeight = 150;
    static constexpr platform::CGSize cardSize{195, 150};
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    // The query takes the page before the lineup id, the reverse of the parameters here; both have
    // the same type, so a swap would compile.
    static graphql::TypeLandscapeZapCompetitionQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypeLandscapeZapCompetitionQuery(page, lineupId);
    }
    // The competitions of the page; entries of other kinds, or without data, are skipped.
    static LineupAnswer<Item> readPage(const graphql::TypeLandscapeZapCompetitionQuery::Data& data,
                                       const std::string&) {
        return readLineupBlock<Item>(data.lineup_contents(), [](const auto& entry) -> std::optional<Item> {
            const auto detail = entry.content_type_detail();
            const auto competition = detail ? detail->fragments().contentTypeZapCompetition() : std::nullopt;
            // Tested from left to right: each dereference relies on the test before it, and the
            // return below relies on all three.
            if (!competition || !competition->detail() || !competition->detail()->data()) {
                return std::nullopt;
            }
            return competition->detail()->data()->fragments().zapCompetitionDetailData();
        });
    }
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }
    // Prints the permalink, or an empty text when the competition or its permalink is missing. The
    // presenter is not used.
    static void willOpen(const std::optional<Item>& competition,
                         LineupSectionPresenter<ZAPCompetitionFamily>&) {
        std::cout << "action competition : "
                  << (competition ? competition->permalink().value_or("") : std::string()) << '\n';
    }
    // The competition opens by its permalink; the entity carries its own picture and address.
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& competition,
                                                        const std::string&) {
        // Without a competition the entity is built from no item at all, not from a card with
        // empty fields.
        if (!competition) {
            return portraitTapEntity(std::nullopt);
        }
        // Only the picture and the permalink are filled in, with an empty text for a missing one;
        // the other fields keep the defaults of PortraitTypeData.
        PortraitTypeData card;
        card.portraitImage = competition->thumbnail().value_or("");
        card.permalink = competition->permalink().value_or("");
        return portraitTapEntity(card);
    }
};

} // namespace orvo
