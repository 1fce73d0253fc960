#pragma once

#include "kits/listdiff/DiffIdentifier.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kits::listdiff {

// What a diff keeps per identifier: where its last occurrence was and is (-1: absent), and while
// it pairs the lists, its old positions not yet paired (the smallest; -1: none) with that
// position's object, and whether a pairing found it changed.
struct IdentifierState {
    const ListDiffable* unpairedObject = nullptr; // only while pairing: the lists may go after
    int oldIndex = -1;
    int newIndex = -1;
    int firstUnpaired = -1;
    bool changed = false;
};

// The identifiers of a diff's two lists, each numbered in the order it was first added, with
// their state. A flat table of 8-byte slots (part of the identifier's hash, whether it is a text,
// and its number), sized for the most identifiers it will hold, beside one 32-byte record per
// identifier: its key (the number itself, or where its text is) and its state. A look-up reads one
// slot and, when the hashes agree, one record: about 50 bytes an identifier in all. `reset` keeps
// the storage, so that an index used for one diff after another takes no memory from the system
// once it has held the largest.
class IdentifierIndex {
public:
    IdentifierIndex() = default;
    explicit IdentifierIndex(std::size_t capacity) { reset(capacity); }

    // Empties the index for at most `capacity` identifiers.
    void reset(std::size_t capacity);

    // The hash a look-up or an addition of `identifier` takes; `prefetch` brings its slot closer.
    static std::uint64_t hashOf(const DiffIdentifier& identifier) {
        // Fibonacci hashing: the slot is taken from the high bits, which every bit of the hash
        // moves (a number's hash is the number itself).
        return static_cast<std::uint64_t>(identifier.hash()) * 0x9e3779b97f4a7c15ULL;
    }
    void prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[slotFor(hash)]); }

    // The number of `identifier` (its hash `hash`), added when it is new. At most the capacity.
    int add(DiffIdentifier identifier, std::uint64_t hash);
    std::optional<int> find(const DiffIdentifier& identifier) const;

    std::size_t size() const { return records_.size(); }
    IdentifierState& state(int entry) { return records_[static_cast<std::size_t>(entry)].state; }
    const IdentifierState& state(int entry) const { return records_[static_cast<std::size_t>(entry)].state; }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::int32_t entry = -1; // -1: empty
    };
    struct Record {
        std::int64_t key = 0;
        IdentifierState state;
    };

    std::size_t slotFor(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> shift_); }
    static std::uint32_t tagOf(std::uint64_t hash, const DiffIdentifier& identifier);
    bool holds(const Slot& slot, std::uint32_t tag, const DiffIdentifier& identifier) const;

    std::vector<Slot> slots_;
    std::vector<Record> records_;
    std::vector<std::string> texts_;
    unsigned shift_ = 64;
};

} // namespace kits::listdiff
