/*
 * A hash table with linear probing: the hash picks a slot, and the search steps on until it meets
 * the identifier or an empty slot. Adding and finding walk the same path, so the hash given to add
 * must come from hashOf. Identifiers are not removed singly; reset empties slots, records and
 * texts together.
 */
#include "kits/listdiff/IdentifierIndex.hpp"

#include <algorithm>
#include <bit>

namespace kits::listdiff {

// At most four of five slots taken, when every identifier of both lists differs.
void IdentifierIndex::reset(std::size_t capacity) {
    // Within the capacity at least one slot stays empty, which is what ends a probe. For 100
    // identifiers, 125 is rounded up to 128 slots and the shift becomes 57, so the top 7 bits of
    // the hash give the slot.
    slots_.assign(std::bit_ceil(std::max<std::size_t>(8, capacity + capacity / 4)), Slot{});
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots_.size()));
    records_.clear();
    records_.reserve(capacity);
    texts_.clear();
}

// The low bit tells texts from numbers, so that a key is only read as what it is.
std::uint32_t IdentifierIndex::tagOf(std::uint64_t hash, const DiffIdentifier& identifier) {
    return (static_cast<std::uint32_t>(hash) & ~1U) | (identifier.text() != nullptr ? 1U : 0U);
}

// The slot must be taken, as its entry indexes records_; both callers test that first.
bool IdentifierIndex::holds(const Slot& slot, std::uint32_t tag, const DiffIdentifier& identifier) const {
    if (slot.tag != tag)
        return false;
    const std::int64_t key = records_[static_cast<std::size_t>(slot.entry)].key;
    if (const std::string* text = identifier.text())
        return texts_[static_cast<std::size_t>(key)] == *text;
    return key == *identifier.number();
}

int IdentifierIndex::add(DiffIdentifier identifier, std::uint64_t hash) {
    const std::uint32_t tag = tagOf(hash, identifier);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = slotFor(hash);; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.entry >= 0) {
            if (holds(slot, tag, identifier))
                return slot.entry;
            continue;
        }
        slot = {tag, static_cast<std::int32_t>(records_.size())};
        if (std::string* text = identifier.text()) {
            // The key is the text's place in texts_, so it is read before the text is appended.
            records_.push_back({static_cast<std::int64_t>(texts_.size()), {}});
            texts_.push_back(std::move(*text));
        } else {
            records_.push_back({*identifier.number(), {}});
        }
        return slot.entry;
    }
}

std::optional<int> IdentifierIndex::find(const DiffIdentifier& identifier) const {
    // Before the first reset there is no slot to probe, and shift_ is 64, too wide a shift for a
    // 64-bit hash.
    if (slots_.size() == 0)
        return std::nullopt;
    const std::uint64_t hash = hashOf(identifier);
    const std::uint32_t tag = tagOf(hash, identifier);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = slotFor(hash);; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.entry < 0)
            return std::nullopt;
        if (holds(slot, tag, identifier))
            return slot.entry;
    }
}

} // namespace kits::listdiff
