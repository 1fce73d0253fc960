/*
 * Gives the lineup sections one common shape for a tapped item, so that the routing doesn't depend
 * on the item type of each section. It adds only data: equality and the diff identifier come from
 * the base class.
 */
#pragma once

#include "Classes/UI/Home/Model/BaseListDiffable.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// One tapped lineup item, as every lineup section hands it to the item routing. A section builds
// a fresh one per tap from its own item; every value is optional.
class LandscapeLargeCollectionCellEntity : public BaseListDiffable {
public:
    // Unset and empty are different states in these fields. ZAPVideoFamily::tapEntity, for
    // instance, writes an empty genre but leaves programId unset, so a reader has to allow for
    // both.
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
    std::optional<std::string> channel;
    std::optional<std::string> isDrm;
    std::optional<std::string> chat;
    std::optional<std::string> startDate;
    std::optional<std::int64_t> mandatoryLogin;
    std::optional<std::string> displayType;
    // Plain numbers here, unlike releaseDate and startDate, which are texts.
    std::optional<std::int64_t> releaseDateQuiz;
    std::optional<std::int64_t> currentDate;
    std::optional<std::string> terms;
    std::optional<std::string> label;
    std::optional<std::string> actionType;
    std::optional<std::string> catchupDate;
    std::optional<std::string> permalink;
    std::optional<std::string> clusterName;
};

} // namespace orvo
