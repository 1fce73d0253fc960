/*
 * Stores texts with their parsed dates and finds them again without parsing. All text bytes lie in
 * one string, known_ records where each text lies and its reading, and slots_ is an
 * open-addressing table from hash to place. A look-up tries the cursor's text before the table;
 * add writes to all three and grows the table first when it is getting full. Texts are never
 * removed one by one, so probing needs no markers for deleted slots.
 */
#include "Classes/UGC/TalentSearch/DateReadings.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace orvo {

std::uint64_t DateReadings::hashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

// Whether the text kept at `index` is `text`, byte for byte.
bool DateReadings::holds(std::size_t index, std::string_view text) const {
    const Known& known = known_[index];
    return known.length == text.size() &&
           std::char_traits<char>::compare(texts_.data() + known.offset, text.data(), text.size()) == 0;
}

DateReadings::Reading DateReadings::readingOf(const Known& known) {
    return known.readable ? Reading(platform::Date{known.seconds}) : Reading();
}

// The slot holding `text`, or the empty one where it would go.
std::size_t DateReadings::slotFor(std::string_view text, std::uint64_t hash) const {
    // The size is a power of two, so the mask does the work of a remainder: with 16 slots, hash 37
    // starts at 37 & 15 = 5. The table must not be empty, and the loop ends because add leaves
    // free slots.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (slot.place == 0 || (slot.hash == hash && holds(slot.place - 1, text)))
            return index;
    }
}

std::optional<DateReadings::Reading> DateReadings::find(std::string_view text) const {
    // A cursor at the end matches no kept text, so this look-up goes straight to the table.
    Cursor cursor{known_.size()};
    return find(text, cursor);
}

std::optional<DateReadings::Reading> DateReadings::find(std::string_view text, Cursor& cursor) const {
    if (cursor.next < known_.size() && holds(cursor.next, text))
        return readingOf(known_[cursor.next++]);
    if (slots_.empty())
        return std::nullopt;
    const Slot& slot = slots_[slotFor(text, hashOf(text))];
    if (slot.place == 0)
        return std::nullopt;
    // place is the index plus one, which is already the index of the following text.
    cursor.next = slot.place;
    return readingOf(known_[slot.place - 1]);
}

void DateReadings::add(std::string_view text, Reading reading) {
    // Growth comes before the slot is looked up, since it replaces the table and would leave the
    // reference dangling. With 16 slots, the 13th text triggers it: 4 * 13 = 52 > 48.
    if (4 * (known_.size() + 1) > 3 * slots_.size())
        grow();
    const std::uint64_t hash = hashOf(text);
    Slot& slot = slots_[slotFor(text, hash)];
    if (slot.place == 0) {
        known_.push_back(
            Known{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())});
        texts_.append(text);
        slot = Slot{hash, static_cast<std::uint32_t>(known_.size())};
    }
    Known& known = known_[slot.place - 1];
    known.readable = reading.has_value();
    known.seconds = reading ? reading->timeIntervalSince1970 : 0;
}

void DateReadings::grow() {
    std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()));
    std::swap(old, slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.place == 0)
            continue;
        // The stored hash is enough to place a slot again. The texts are already distinct, so none
        // has to be compared.
        std::size_t index = slot.hash & mask;
        while (slots_[index].place != 0)
            index = (index + 1) & mask;
        slots_[index] = slot;
    }
}

} // namespace orvo
