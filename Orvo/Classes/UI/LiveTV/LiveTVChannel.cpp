/*
 * Holds the fixed channel table, finds channels in it by number and reads numbers from text.
 */
#include "Classes/UI/LiveTV/LiveTVChannel.hpp"

#include <charconv>

namespace orvo {

const std::vector<LiveTVChannel>& liveTVChannels() {
    static const std::vector<LiveTVChannel> channels{
        {1, "Orvo", "chat1", "orvo"},
        {2, "Kavi", "chat2", "kavi"},
        {3, "Pelo", "chat3", "pelotv"},
        {4, "Varo", "chat4", "varo"},
    };
    return channels;
}

// The pointer stays valid for the rest of the run, as it points into the constant static table.
const LiveTVChannel* liveTVChannel(std::int64_t number) {
    for (const auto& channel : liveTVChannels()) {
        if (channel.number == number) {
            return &channel;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> liveTVNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12a" leaves a rest and gives
    // none, as does a number too large for 64 bits.
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace orvo
