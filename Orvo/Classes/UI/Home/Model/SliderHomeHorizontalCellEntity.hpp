/*
 * Holds the values of one lineup card and compares two cards for list diffing. Both sides of the
 * comparison come from comparedValues, so their order can't drift apart. Since the identifier is
 * among the compared values, the same content at another position counts as a different card.
 */
#pragma once

#include "Classes/UI/Home/Model/BaseListDiffable.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One card of the horizontal and vertical lineups, made from a lineup content item. Every value is
// optional; `identifier` is the card's position in its lineup over all pages.
class SliderHomeHorizontalCellEntity : public BaseListDiffable {
public:
    // The values start unset, and the comparison keeps unset apart from 0 and from an empty text:
    // a card with season 0 is not equal to one without a season.
    std::optional<std::int64_t> homepageId;
    std::optional<std::string> homepageTitle;
    std::optional<std::int64_t> contentId;
    std::optional<std::string> contentType;
    std::optional<std::int64_t> sorting;
    std::optional<std::string> programTitle;
    std::optional<std::int64_t> programId;
    std::optional<std::string> genre;
    std::optional<std::string> contentTitle;
    std::optional<std::string> potraitImage;
    std::optional<std::string> squareImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> releaseDate;
    std::optional<std::string> iconImage;
    std::optional<std::string> summary;
    std::optional<std::int64_t> duration;
    std::optional<std::int64_t> season;
    std::optional<std::int64_t> episode;
    std::optional<std::string> link;
    std::optional<std::string> url;
    std::optional<std::string> channelCode;
    std::optional<std::string> isDrm;
    std::optional<std::string> chat;
    std::optional<std::string> startDate;
    std::optional<std::int64_t> mandatoryLogin;
    std::optional<std::string> displayType;
    std::optional<std::string> label;
    std::optional<std::string> type;
    std::optional<std::string> actionType;
    std::optional<std::string> channel;
    std::optional<std::string> catchupDate;
    std::optional<std::string> permalink;
    std::optional<std::string> clusterName;

    // Every value but the icon, the channel code and the cluster name, and the identifier.
    auto comparedValues() const {
        // The tuple refers to the entity's own members, so it is valid only while the entity
        // lives. A member left out never makes two cards unequal: if only clusterName changes, the
        // old and the new card still compare as equal. A new member that should count as a change
        // has to be listed here.
        return std::tie(homepageId, homepageTitle, contentId, contentType, sorting, programTitle, programId,
                        genre, contentTitle, potraitImage, squareImage, landscapeImage, releaseDate, summary,
                        duration, season, episode, link, url, isDrm, chat, startDate, mandatoryLogin,
                        displayType, label, identifier, type, actionType, channel, catchupDate, permalink);
    }
    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        // Another entity type gives null here, and the && keeps the comparison from reading
        // through it.
        const auto* entity = dynamic_cast<const SliderHomeHorizontalCellEntity*>(&other);
        return entity != nullptr && entity->comparedValues() == comparedValues();
    }
};

} // namespace orvo
