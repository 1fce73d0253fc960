#pragma once

#include "platform/foundation/Date.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// Date texts with what each reads as (nullopt: it does not read as a date). The texts are kept
// one after another in the order they were first added, each with its reading in a list of the
// same order, and a flat hash table finds any of them. The search history finds every entry's
// reading here each time it is shown, and a list is mostly shown again in the order its texts
// were first seen; so a look-up walking a list tries the text kept after the one it found last
// first (memory read in sequence), and only then hashes the text and probes the table.
class DateReadings {
public:
    using Reading = std::optional<platform::Date>;

    // Where a walk through a list's texts stands: the place after the text it found last.
    struct Cursor {
        std::size_t next = 0;
    };

    // The reading kept for `text`; nullopt when there is none.
    std::optional<Reading> find(std::string_view text) const;
    // The same, trying the text at `cursor` first; `cursor` moves past the text found.
    std::optional<Reading> find(std::string_view text, Cursor& cursor) const;
    // Keeps `reading` for `text` (in place of the one it had). Texts add up to at most 4 GB.
    void add(std::string_view text, Reading reading);
    std::size_t size() const { return known_.size(); }

private:
    // A text kept, in the order added: where it lies in texts_ and what it reads as.
    struct Known {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        double seconds = 0; // the date, when the text reads as one
        bool readable = false;
    };
    // 16 bytes: the text's hash and its place in known_ (plus one; 0 for an empty slot).
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t place = 0;
    };

    static std::uint64_t hashOf(std::string_view text);
    bool holds(std::size_t index, std::string_view text) const;
    static Reading readingOf(const Known& known);
    std::size_t slotFor(std::string_view text, std::uint64_t hash) const;
    void grow();

    std::vector<Known> known_;
    std::vector<Slot> slots_; // a power of two in size, at most three quarters of them used
    std::string texts_;
};

} // namespace orvo
