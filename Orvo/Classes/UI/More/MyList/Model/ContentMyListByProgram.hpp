/*
 * Describes one listed item as plain data, with a table tying each member to its key in the
 * service's JSON. Nothing is checked or converted here, so readers have to handle each absent
 * value themselves.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One bookmarked episode, extra or clip of a programme; every field is optional and
// `lastDuration` is a number here.
struct ContentMyListByProgram {
    std::optional<std::int64_t> id;
    std::optional<std::string> title;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> summary;
    std::optional<std::int64_t> lastDuration;
    std::optional<std::int64_t> episode;
    std::optional<std::int64_t> season;

    // Stays below the members, since a static member's initialiser can name just what is declared
    // above it. A new field needs both a member and a pair here.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &ContentMyListByProgram::id),
                        kits::json::key("title", &ContentMyListByProgram::title),
                        kits::json::key("portrait_image", &ContentMyListByProgram::portraitImage),
                        kits::json::key("landscape_image", &ContentMyListByProgram::landscapeImage),
                        kits::json::key("summary", &ContentMyListByProgram::summary),
                        kits::json::key("last_duration", &ContentMyListByProgram::lastDuration),
                        kits::json::key("episode", &ContentMyListByProgram::episode),
                        kits::json::key("season", &ContentMyListByProgram::season));

    // An absent value and a zero differ: a missing `lastDuration` isn't equal to 0.
    bool operator==(const ContentMyListByProgram&) const = default;
};

} // namespace orvo
