/*
 * Supplies what is special to one kind of lineup: the query for a page, the reading of its answer,
 * the card's measures and the entity a tap hands on. It holds no state, since its members are type
 * aliases, constants and static functions. An answer to makeQuery's query goes through readPage,
 * which turns it into items, and a tapped item goes through tapEntity.
 */
#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/ZAPVideoColCellView.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "GraphQL/Operations/TypePortraitZapQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The short-video lineup ("portrait_zap"): 159 × 286 cards of ZAP videos.
struct ZAPVideoFamily {
    using Item = graphql::ZapVideoDetailData;
    using Card = ZAPVideoColCellView;
    static constexpr bool startsScrolling = true;
    // Repeats the card's height from cardSize, so a new card size has to change both values.
    static constexpr double sectionHeight = 286;
    static constexpr platform::CGSize cardSize{159, 286};
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    // The query takes the page first and the lineup second, the reverse of the parameters here.
    // Lineup 7, page 2 becomes TypePortraitZapQuery(2, 7); both are std::int64_t, so swapped
    // arguments would still compile.
    static graphql::TypePortraitZapQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypePortraitZapQuery(page, lineupId);
    }
    // The videos of the page; entries of other kinds, or without data, are skipped.
    static LineupAnswer<Item> readPage(const graphql::TypePortraitZapQuery::Data& data, const std::string&) {
        // The return type is spelled out because the lambda returns both std::nullopt and an Item,
        // which deduction can't unite.
        return readLineupBlock<Item>(data.lineup_contents(), [](const auto& entry) -> std::optional<Item> {
            const auto detail = entry.content_type_detail();
            const auto video = detail ? detail->fragments().contentTypeZapVideo() : std::nullopt;
            // Each level is optional and is tested before the next is read.
            if (!video || !video->detail() || !video->detail()->data()) {
                return std::nullopt;
            }
            return video->detail()->data()->fragments().zapVideoDetailData();
        });
    }
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }

    // A video opens by its permalink; its action is empty.
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& video,
                                                        const std::string& lineupTitle) {
        // Most values are set to empty texts or zeros, which differ from unset ones; programId,
        // iconImage and channelCode stay unset.
        LandscapeLargeCollectionCellEntity entity;
        entity.homepageId = 0;
        entity.homepageTitle = "";
        entity.contentType = "-";
        entity.sorting = 1;
        entity.genre = entity.potraitImage = entity.landscapeImage = entity.releaseDate = entity.summary = "";
        entity.duration = entity.season = entity.episode = 0;
        entity.channel = "1";
        entity.isDrm = entity.chat = entity.startDate = entity.displayType = entity.terms = entity.label = "";
        entity.actionType = entity.catchupDate = "";
        entity.mandatoryLogin = entity.releaseDateQuiz = entity.currentDate = 0;
        entity.clusterName = lineupTitle;
        // Without a video the content id, both titles and the three link fields stay unset, while
        // the rest is filled as usual.
        if (video) {
            entity.contentId = video->id();
            entity.programTitle = entity.contentTitle = video->video_title();
            entity.link = entity.url = entity.permalink = video->permalink();
        }
        return entity;
    }
};

} // namespace orvo
