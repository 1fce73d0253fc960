#include "platform/media/HLSTimeline.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace platform {

std::optional<HLSTimeline::Merge> HLSTimeline::merge(const HLSMediaPlaylist& playlist,
                                                     const Resolver& resolve) {
    if (playlist.segments.empty()) {
        return Merge{};
    }
    Merge merge;
    if (!empty() && isRestart(playlist)) {
        // A window numbered below the one held is a restart only when the next reload goes on
        // from it: one that swung back, or another encoder answering in turn, adds nothing.
        if (!continuesHeldBack(playlist)) {
            heldBack_ = playlist.segments;
            merge.heldBack = true;
            return merge;
        }
        merge.restart = true;
    }
    // The segments the timeline does not hold yet: all of them after a restart, else those
    // numbered after its last one.
    auto firstNew = playlist.segments.begin();
    if (!empty() && !merge.restart) {
        const std::int64_t last = back().sequence;
        firstNew = std::find_if(playlist.segments.begin(), playlist.segments.end(),
                                [last](const HLSSegment& segment) { return segment.sequence > last; });
        // Compared without subtracting, so that no pair of numbers can overflow.
        merge.gap = firstNew != playlist.segments.end() &&
                    static_cast<std::uint64_t>(firstNew->sequence) - static_cast<std::uint64_t>(last) > 1;
    }
    std::vector<std::string> addresses;
    for (auto segment = firstNew; segment != playlist.segments.end(); ++segment) {
        auto address = resolve(segment->uri);
        if (!address) {
            return std::nullopt;
        }
        addresses.push_back(std::move(*address));
    }
    heldBack_.clear();
    if (merge.restart) {
        ++epoch_;
    }
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const HLSSegment& segment = *(firstNew + static_cast<std::ptrdiff_t>(i));
        HLSTimelineSegment added{segment.uri,
                                 std::move(addresses[i]),
                                 empty() ? 0.0 : back().end(),
                                 segment.duration,
                                 segment.sequence,
                                 nextPosition_++,
                                 epoch_,
                                 i == 0 && (merge.gap || merge.restart)};
        segments_.push_back(std::move(added));
    }
    merge.added = addresses.size();
    if (const HLSTimelineSegment* first = firstInEpochFrom(playlist.segments.front().sequence)) {
        windowFirst_ = std::max(windowFirst_, first->position);
    }
    return merge;
}

// A reload numbered wholly before the last segment held is a restart when it is older than
// everything held of the current numbering, or when none of its segments is one held (same
// number, same address); otherwise it is a stale copy of a window already seen.
bool HLSTimeline::isRestart(const HLSMediaPlaylist& playlist) const {
    if (playlist.segments.back().sequence >= back().sequence) {
        return false;
    }
    const HLSTimelineSegment* first = firstInEpochFrom(std::numeric_limits<std::int64_t>::min());
    if (first == nullptr || playlist.segments.back().sequence < first->sequence) {
        return true;
    }
    return std::none_of(
        playlist.segments.begin(), playlist.segments.end(), [this](const HLSSegment& segment) {
            const HLSTimelineSegment* held = firstInEpochFrom(segment.sequence);
            return held != nullptr && held->sequence == segment.sequence && held->uri == segment.uri;
        });
}

// Whether a reload goes on from the window held back: it holds one of its segments (same number,
// same address), or it starts right after its last one.
bool HLSTimeline::continuesHeldBack(const HLSMediaPlaylist& playlist) const {
    if (heldBack_.empty()) {
        return false;
    }
    const std::int64_t last = heldBack_.back().sequence;
    if (last != std::numeric_limits<std::int64_t>::max() && playlist.segments.front().sequence == last + 1) {
        return true;
    }
    return std::any_of(playlist.segments.begin(), playlist.segments.end(), [this](const HLSSegment& segment) {
        auto held = std::lower_bound(
            heldBack_.begin(), heldBack_.end(), segment.sequence,
            [](const HLSSegment& candidate, std::int64_t sequence) { return candidate.sequence < sequence; });
        return held != heldBack_.end() && held->sequence == segment.sequence && held->uri == segment.uri;
    });
}

const HLSTimelineSegment* HLSTimeline::firstInEpochFrom(std::int64_t sequence) const {
    auto found = std::lower_bound(
        segments_.begin(), segments_.end(), std::make_pair(epoch_, sequence),
        [](const HLSTimelineSegment& segment, const std::pair<std::int64_t, std::int64_t>& key) {
            return std::make_pair(segment.epoch, segment.sequence) < key;
        });
    return found == segments_.end() ? nullptr : &*found;
}

const HLSTimelineSegment* HLSTimeline::at(std::int64_t position) const {
    if (empty() || position < front().position || position > back().position) {
        return nullptr;
    }
    return &segments_[static_cast<std::size_t>(position - front().position)];
}

std::int64_t HLSTimeline::positionAt(double time) const {
    auto found =
        std::upper_bound(segments_.begin(), segments_.end(), time,
                         [](double t, const HLSTimelineSegment& segment) { return t < segment.end(); });
    return found == segments_.end() ? nextPosition_ : found->position;
}

std::pair<double, double> HLSTimeline::window() const {
    if (empty()) {
        return {0, 0};
    }
    const HLSTimelineSegment* first = at(windowFirst_);
    return {first != nullptr ? first->start : front().start, back().end()};
}

void HLSTimeline::trim(double time) {
    while (segments_.size() > kMaxKeptSegments && segments_.front().end() < time) {
        segments_.pop_front();
    }
}

} // namespace platform
