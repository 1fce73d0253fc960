#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// One item of a home lineup. These are the fields the home-page cache keeps; the lineup screens'
// remaining fields and the JSON key list come with the home page's answer records.
struct ItemHomePageContentModel {
    std::optional<std::int64_t> homepageId;
    std::optional<std::int64_t> contentId;
    std::optional<std::string> contentType;
    std::optional<std::int64_t> sorting;
    std::optional<std::string> programTitle;
    std::optional<std::int64_t> programId;
    std::optional<std::string> genre;
    std::optional<std::string> contentTitle;
    std::optional<std::string> potraitImage; // the portrait image path (the field is spelled so)
    std::optional<std::string> landscapeImage;
    std::optional<std::string> releaseDate;
    std::optional<std::string> iconImage;
    std::optional<std::string> summary;
    std::optional<std::int64_t> duration;
    std::optional<std::int64_t> season;
    std::optional<std::int64_t> episode;
    std::optional<std::string> link;
    std::optional<std::string> startDate;
    std::optional<std::int64_t> mandatoryLogin;
    std::optional<std::string> displayType;
    std::optional<std::string> terms;
    std::optional<std::int64_t> releaseDateQuiz;
    std::optional<std::int64_t> currentDate;

    bool operator==(const ItemHomePageContentModel&) const = default;
};

} // namespace orvo
