#pragma once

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

} // namespace orvo
