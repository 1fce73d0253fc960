#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvo {

// The kind of playback the player runs. The raw values are what the app stores and passes.
enum class NPlayerType {
    other,
    liveTv,
    catchup,
    liveEvent,
    missedEvent,
    vod,
    liveQuiz,
    storyLineUp,
    story,
    zap
};

constexpr std::string_view rawValue(NPlayerType type) {
    switch (type) {
    case NPlayerType::other:
        return "default";
    case NPlayerType::liveTv:
        return "livetv";
    case NPlayerType::catchup:
        return "catchup";
    case NPlayerType::liveEvent:
        return "liveEvent";
    case NPlayerType::missedEvent:
        return "missedEvent";
    case NPlayerType::vod:
        return "vod";
    case NPlayerType::liveQuiz:
        return "liveQuiz";
    case NPlayerType::storyLineUp:
        return "storyLineUp";
    case NPlayerType::story:
        return "story";
    case NPlayerType::zap:
        return "zap";
    }
    return "default";
}

// The kind whose raw value is `raw`, compared exactly; none for any other text.
constexpr std::optional<NPlayerType> playerTypeFromRaw(std::string_view raw) {
    constexpr std::array<NPlayerType, 10> kinds{
        NPlayerType::other,       NPlayerType::liveTv, NPlayerType::catchup,  NPlayerType::liveEvent,
        NPlayerType::missedEvent, NPlayerType::vod,    NPlayerType::liveQuiz, NPlayerType::storyLineUp,
        NPlayerType::story,       NPlayerType::zap};
    for (const auto kind : kinds) {
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace orvo
