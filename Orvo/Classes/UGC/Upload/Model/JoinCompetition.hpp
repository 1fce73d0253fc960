#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// The join options the service grants; carried, not read: the upload pop-up offers the same
// choices whatever they say.
struct JoinCompetition {
    std::optional<bool> galleryButton;
    std::optional<bool> recordingButton;
    std::optional<bool> songButton;
    std::optional<bool> videoButton;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("gallery_button", &JoinCompetition::galleryButton),
                        kits::json::key("recording_button", &JoinCompetition::recordingButton),
                        kits::json::key("song_button", &JoinCompetition::songButton),
                        kits::json::key("video_button", &JoinCompetition::videoButton));

    bool operator==(const JoinCompetition&) const = default;
};

} // namespace orvo
