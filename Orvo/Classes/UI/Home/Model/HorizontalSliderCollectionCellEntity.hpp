/*
 * Holds the values of one card and decides whether two cards count as the same for list diffing.
 * The inherited identifier names the card, while isEqualToDiffableObject builds a tuple from each
 * side with comparedValues and compares them. A new member takes no part in that comparison until
 * it is added to the tuple.
 */
#pragma once

#include "Classes/UI/Home/Model/BaseListDiffable.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One full-width landscape card of a vertical lineup, made from a row of a home-page content
// answer. Every value is optional.
class HorizontalSliderCollectionCellEntity : public BaseListDiffable {
public:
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

    // Every value but the icon and the channel code, then the identifier.
    auto comparedValues() const {
        // std::tie holds references, so nothing is copied, but the result must not outlive the
        // entity. Two unset values are equal, while an unset one differs from 0 or an empty text.
        // Cards that differ only in iconImage or channelCode compare as equal.
        return std::tie(homepageId, homepageTitle, contentId, contentType, sorting, programTitle, programId,
                        genre, contentTitle, potraitImage, landscapeImage, releaseDate, summary, duration,
                        season, episode, link, url, isDrm, chat, startDate, mandatoryLogin, displayType,
                        label, identifier);
    }
    bool isEqualToDiffableObject(const kits::listdiff::ListDiffable& other) const override {
        // The pointer form of the cast gives null for another entity type, which then counts as
        // unequal instead of throwing.
        const auto* entity = dynamic_cast<const HorizontalSliderCollectionCellEntity*>(&other);
        return entity != nullptr && entity->comparedValues() == comparedValues();
    }
};

} // namespace orvo
