// A live player's reload sequences: playlists as the network gives them (windows that slide, jump,
// restart their numbering, go stale, reach the top of the number range), read by the playlist
// reader and merged into the player's timeline, between moves of a playhead that fetches ahead,
// seeks and forgets what lies behind. Nothing crashes, the timeline stays whole (positions one
// apart, no hole in time, numbering increasing within a restart), no reload loses a segment newer
// than those held, and a player waiting at the end of its timeline always finds the next segment
// once a reload brought one.
//
// Input, byte by byte: an operation, then its operands.
//   0 reload: how the first number is made (0 as given, 1 forward of the last, 2 back from the
//             last), 8 bytes of number (little-endian), segment count, name, duration
//   1 play on: seconds
//   2 seek: where, as a share of the seekable range
//   3 forget what lies behind the playhead
#include "platform/media/HLSPlaylist.hpp"
#include "platform/media/HLSTimeline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double kForwardBuffer = 12;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int64_t number() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value |= static_cast<std::uint64_t>(byte()) << (8 * i);
        }
        return static_cast<std::int64_t>(value & 0x7fffffffffffffffULL);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

class Player {
public:
    void reload(Input& input) {
        const std::uint8_t mode = input.byte() % 3;
        const std::int64_t given = input.number();
        const int count = input.byte() % 9;
        const char name = static_cast<char>('a' + input.byte() % 4);
        const double duration = (input.byte() % 41) / 4.0;
        std::int64_t first = given;
        if (mode == 1 && lastSequence_) {
            first = *lastSequence_ > std::numeric_limits<std::int64_t>::max() - given % 256
                        ? std::numeric_limits<std::int64_t>::max()
                        : *lastSequence_ + given % 256;
        } else if (mode == 2 && lastSequence_) {
            first = std::max<std::int64_t>(0, *lastSequence_ - given % 256);
        }
        std::string text =
            "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:" + std::to_string(first) + "\n";
        for (int i = 0; i < count; ++i) {
            // The address says which segment it is, as a server's does; name 'd' makes one that
            // does not resolve.
            text += "#EXTINF:" + std::to_string(duration) + ",\n" + name + "-" + std::to_string(i) + ".ts\n";
        }
        const platform::HLSParseResult parsed = platform::HLSParser::parse(text);
        if (!parsed.ok()) {
            return; // numbers past the largest: the reader refuses them
        }
        merge(std::get<platform::HLSMediaPlaylist>(*parsed.playlist));
    }

    void playOn(double seconds) {
        playhead_ = std::min(playhead_ + seconds, bufferedEnd_);
        fetch();
    }

    void seek(double share) {
        if (timeline_.empty()) {
            return;
        }
        const auto [low, high] = timeline_.window();
        playhead_ = low + (high - low) * share;
        bufferedEnd_ = playhead_;
        cursor_ = timeline_.positionAt(playhead_);
        check(cursor_ >= timeline_.front().position && cursor_ <= timeline_.endPosition());
        fetch();
    }

    void forget() {
        timeline_.trim(playhead_);
        checkWhole();
    }

private:
    void merge(const platform::HLSMediaPlaylist& playlist) {
        const std::int64_t endBefore = timeline_.endPosition();
        const std::optional<std::int64_t> lastBefore =
            timeline_.empty() ? std::nullopt : std::optional(timeline_.back().sequence);
        const bool waiting = cursor_ == endBefore;
        auto merged = timeline_.merge(playlist, [](const std::string& uri) -> std::optional<std::string> {
            if (uri.front() == 'd') {
                return std::nullopt;
            }
            return "https://cdn.example/live/" + uri;
        });
        if (!merged) {
            check(timeline_.endPosition() == endBefore); // unchanged
            return;
        }
        checkWhole();
        // Every segment numbered after the last one held (all of them after a restart) is now
        // held, in order, at the end.
        std::size_t expected = 0;
        for (const auto& segment : playlist.segments) {
            expected += merged->restart || !lastBefore || segment.sequence > *lastBefore ? 1 : 0;
        }
        check(merged->added == expected);
        check(timeline_.endPosition() == endBefore + static_cast<std::int64_t>(expected));
        for (std::size_t i = 0; i < expected; ++i) {
            const auto& held = *timeline_.at(endBefore + static_cast<std::int64_t>(i));
            const auto& given = playlist.segments[playlist.segments.size() - expected + i];
            check(held.sequence == given.sequence && held.uri == given.uri);
            check(held.discontinuity == (i == 0 && (merged->gap || merged->restart)));
        }
        if (!timeline_.empty()) {
            lastSequence_ = timeline_.back().sequence;
        }
        // A player waiting at the end finds the next segment.
        if (waiting && expected > 0) {
            check(timeline_.at(cursor_) != nullptr);
        }
        fetch();
    }

    // Fetches the segments due within the forward buffer, as the player does.
    void fetch() {
        while (const platform::HLSTimelineSegment* segment = timeline_.at(cursor_)) {
            if (segment->start > playhead_ + kForwardBuffer) {
                break;
            }
            bufferedEnd_ = segment->end();
            ++cursor_;
        }
        check(cursor_ <= timeline_.endPosition());
        check(cursor_ == timeline_.endPosition() || timeline_.at(cursor_) != nullptr ||
              (!timeline_.empty() && cursor_ < timeline_.front().position));
    }

    void checkWhole() {
        if (timeline_.empty()) {
            return;
        }
        const platform::HLSTimelineSegment* previous = nullptr;
        for (std::int64_t position = timeline_.front().position; position < timeline_.endPosition();
             ++position) {
            const platform::HLSTimelineSegment* segment = timeline_.at(position);
            check(segment != nullptr && segment->position == position && std::isfinite(segment->end()));
            if (previous != nullptr) {
                check(segment->start == previous->end());
                check(segment->epoch > previous->epoch ||
                      (segment->epoch == previous->epoch && segment->sequence > previous->sequence));
            }
            previous = segment;
        }
        check(timeline_.at(timeline_.endPosition()) == nullptr);
        check(timeline_.at(timeline_.front().position - 1) == nullptr);
        const auto [low, high] = timeline_.window();
        check(timeline_.front().start <= low && low <= high && high == timeline_.back().end());
    }

    platform::HLSTimeline timeline_;
    std::optional<std::int64_t> lastSequence_;
    std::int64_t cursor_ = 0;
    double playhead_ = 0;
    double bufferedEnd_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Player player;
    while (!input.done()) {
        switch (input.byte() % 4) {
        case 0:
            player.reload(input);
            break;
        case 1:
            player.playOn(input.byte());
            break;
        case 2:
            player.seek(input.byte() / 255.0);
            break;
        default:
            player.forget();
            break;
        }
    }
    return 0;
}
