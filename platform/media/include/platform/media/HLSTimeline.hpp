#pragma once

#include "platform/media/HLSPlaylist.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One segment on a player's timeline. `position` counts the segments the timeline ever took, one
// apart, whatever the sequence numbers the playlists gave them.
struct HLSTimelineSegment {
    std::string uri;     // as the playlist wrote it
    std::string address; // absolute
    double start = 0;
    double duration = 0;
    std::int64_t sequence = 0; // as the playlist numbered it
    std::int64_t position = 0;
    std::int64_t epoch = 0;     // how many times the stream's numbering restarted before it
    bool discontinuity = false; // it does not follow the segment before it (a gap or a restart)
    double end() const { return start + duration; }
};

// The segments a player knows of an item, in playing order, as the playlist and its live reloads
// give them. A live window may jump (reloads that failed for a while), and an encoder restart may
// number its segments again from a lower number: both join the timeline as a discontinuity, and
// playback goes on across them. Stale reloads (a window the timeline is already past) add nothing.
// A window that would be a restart is held back until the next reload goes on from it: a window
// that swings back and forth, or two encoders answering in turn, never adds a whole window each
// time, so the timeline does not run ahead of the stream's clock.
// Lookups go by position and are checked; no sequence arithmetic can overflow.
class HLSTimeline {
public:
    static constexpr std::size_t kMaxKeptSegments = 2000;

    // What a reload did to the timeline.
    struct Merge {
        std::size_t added = 0;
        bool gap = false;      // the window jumped past segments never seen
        bool restart = false;  // the numbering started again
        bool heldBack = false; // a restart not yet confirmed by the next reload: nothing added
    };
    // Turns a playlist's segment address into an absolute one; nothing when it forms no address.
    using Resolver = std::function<std::optional<std::string>(const std::string& uri)>;

    // Takes a playlist (the first or a reload). Nothing when a new segment's address does not
    // resolve: the timeline is then unchanged.
    std::optional<Merge> merge(const HLSMediaPlaylist& playlist, const Resolver& resolve);

    bool empty() const { return segments_.empty(); }
    std::size_t size() const { return segments_.size(); }
    const HLSTimelineSegment& front() const { return segments_.front(); }
    const HLSTimelineSegment& back() const { return segments_.back(); }
    // The segment at a position, if the timeline holds it.
    const HLSTimelineSegment* at(std::int64_t position) const;
    // The position of the segment playing at `time`: the one after the last when time is past
    // the end, the first when it is before the start (0 when empty).
    std::int64_t positionAt(double time) const;
    // The position after the last segment (where the next new one will go).
    std::int64_t endPosition() const { return nextPosition_; }
    // The first segment of the latest playlist's window, and the end of the timeline.
    std::pair<double, double> window() const;
    // Forgets segments ending before `time` while more than kMaxKeptSegments are held.
    void trim(double time);

private:
    // The first segment of the current numbering at or after `sequence`.
    const HLSTimelineSegment* firstInEpochFrom(std::int64_t sequence) const;
    bool isRestart(const HLSMediaPlaylist& playlist) const;
    bool continuesHeldBack(const HLSMediaPlaylist& playlist) const;

    std::deque<HLSTimelineSegment> segments_;
    std::int64_t nextPosition_ = 0;
    std::int64_t epoch_ = 0;
    std::int64_t windowFirst_ = 0;     // position
    std::vector<HLSSegment> heldBack_; // the last reload that would have been a restart
};

} // namespace platform
