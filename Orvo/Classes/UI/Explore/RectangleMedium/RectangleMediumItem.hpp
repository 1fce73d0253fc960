/*
 * Copies what episodes, extras and clips have in common into one plain struct, so list code can
 * draw, share and report a card without knowing its model.
 */
#pragma once

#include "Core/Network/Models/DataClip.hpp"
#include "Core/Network/Models/DataEpisode.hpp"
#include "Core/Network/Models/DataExtras.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The parts of an episode, extra or clip that a card list reads, whatever its kind.
struct RectangleMediumItem {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> programID;
    std::optional<std::string> title;
    std::optional<std::string> portraitImage;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> summary;
    std::optional<std::string> programTitle;
    std::optional<std::string> shareLink;
    // Episodes only.
    std::optional<std::int64_t> season;
    std::optional<std::int64_t> episode;

    template <class Data> static RectangleMediumItem of(const Data& data) {
        // Values are matched to fields by position, so this order must follow the declarations
        // above; the two trailing nullopts are season and episode.
        RectangleMediumItem item{
            data.id,      data.programID,    data.title,     data.portraitImage, data.landscapeImage,
            data.summary, data.programTitle, data.shareLink, std::nullopt,       std::nullopt};
        // Decided at compile time from season alone, so a model with season must have episode too.
        if constexpr (requires { data.season; }) {
            item.season = data.season;
            item.episode = data.episode;
        }
        return item;
    }
};

} // namespace orvo
