// Playlists as they come from the network: reading never crashes, and what it accepts is sound
// (segment durations finite and not negative, sequence numbers consecutive, limits kept).
#include "platform/media/HLSPlaylist.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::HLSParseResult result = platform::HLSParser::parse(text);
    if (result.ok() == !result.error.empty()) {
        std::abort(); // exactly one of a playlist or a reason
    }
    if (!result.ok()) {
        return 0;
    }
    if (const auto* media = std::get_if<platform::HLSMediaPlaylist>(&*result.playlist)) {
        if (media->segments.size() > platform::HLSParser::maxEntries || !(media->targetDuration >= 0)) {
            std::abort();
        }
        for (std::size_t i = 0; i < media->segments.size(); ++i) {
            const auto& segment = media->segments[i];
            if (!std::isfinite(segment.duration) || segment.duration < 0 || segment.uri.empty() ||
                segment.sequence != media->mediaSequence + static_cast<std::int64_t>(i)) {
                std::abort();
            }
        }
    } else {
        const auto& master = std::get<platform::HLSMasterPlaylist>(*result.playlist);
        if (master.variants.empty() || master.variants.size() > platform::HLSParser::maxEntries) {
            std::abort();
        }
        for (const auto& variant : master.variants) {
            if (variant.bandwidth < 0 || variant.uri.empty()) {
                std::abort();
            }
        }
    }
    return 0;
}
