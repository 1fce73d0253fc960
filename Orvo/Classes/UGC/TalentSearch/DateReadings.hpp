#pragma once

#include "platform/foundation/Date.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// Date texts with what each reads as (nullopt: it does not read as a date), in one flat table: a
// known text is found by reading one slot, its text kept beside the others in one block. The search
// history finds every entry's reading here each time it is shown, so a look-up must cost little
// more than reading the date itself would if it were stored with the entry.
class DateReadings {
public:
    using Reading = std::optional<platform::Date>;

    // The reading kept for `text`; nullopt when there is none.
    std::optional<Reading> find(std::string_view text) const;
    // Keeps `reading` for `text` (in place of the one it had). Texts add up to at most 4 GB.
    void add(std::string_view text, Reading reading);
    std::size_t size() const { return count_; }

private:
    // 32 bytes: a slot is one read in a table that stays small.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t offset = 0; // of the text in texts_
        std::uint32_t length = 0;
        double seconds = 0; // the date, when the text reads as one
        bool used = false;
        bool readable = false;
    };

    static std::uint64_t hashOf(std::string_view text);
    std::size_t slotFor(std::string_view text, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_; // a power of two in size, at most three quarters of them used
    std::string texts_;
    std::size_t count_ = 0;
};

} // namespace orvo
