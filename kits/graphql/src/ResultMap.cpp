/*
 * Stores a map as one reference-counted block, a header followed by its entries in insertion
 * order, and finds keys by linear search. Copies share the block; a change to the entries goes
 * through writableStorage, which first gives the map a block of its own, so other owners do not
 * see it. Copying or growing an arena block moves the entries to the heap. An empty map may have
 * no block, so reads check for null first.
 */
#include "kits/graphql/ResultMap.hpp"

#include "ResultArena.hpp"
#include "SameKey.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

namespace kits::graphql {

// The header of a map's entries, which follow it in the same block. The block comes from the
// answer's arena (given back with it) or from the heap (a map built or changed after reading).
struct ResultMap::Storage {
    std::atomic<std::uint32_t> references{1};
    // Counts constructed entries only; slots from here up to capacity are raw memory.
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    ResultArena* arena = nullptr;

    Entry* begin() { return std::launder(reinterpret_cast<Entry*>(this + 1)); }
    Entry* end() { return begin() + size; }
};

namespace {

using Storage = ResultMap::Storage;
// Entries start right after the header, so its size must keep them aligned.
static_assert(sizeof(Storage) % alignof(ResultEntry) == 0);

// The block starts with one owner and no entries. An arena block also holds one arena reference,
// which release gives back.
Storage* newStorage(std::size_t capacity, ResultArena* arena) {
    const std::size_t bytes = sizeof(Storage) + capacity * sizeof(ResultEntry);
    void* block = arena != nullptr ? arena->allocate(bytes) : ::operator new(bytes);
    auto* storage = new (block) Storage();
    storage->capacity = static_cast<std::uint32_t>(capacity);
    storage->arena = arena;
    return storage;
}

void retain(Storage* storage) {
    if (storage != nullptr) {
        storage->references.fetch_add(1, std::memory_order_relaxed);
    }
}

// The last owner destroys the entries, then the header. The arena pointer is read beforehand, and
// the arena is released last because that may free the very memory the header stood in.
void release(Storage* storage) {
    if (storage == nullptr || storage->references.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    std::destroy(storage->begin(), storage->end());
    ResultArena* arena = storage->arena;
    storage->~Storage();
    if (arena != nullptr) {
        arena->release();
    } else {
        ::operator delete(storage);
    }
}

// Entries moved (or copied) from `first`..`last` into new heap storage with room for `capacity`.
template <class Iterator> Storage* storageOf(Iterator first, Iterator last, std::size_t capacity) {
    Storage* storage = newStorage(capacity, nullptr);
    for (; first != last; ++first) {
        new (storage->end()) ResultEntry(*first);
        // Raised after each construction, since end() uses it to place the next entry.
        ++storage->size;
    }
    return storage;
}

} // namespace

ResultMap::SharedValue::SharedValue(const SharedValue& other) : holder_(other.holder_), value_(other.value_) {
    retain(holder_);
}

ResultMap::SharedValue::~SharedValue() {
    release(holder_);
}

// Goes through set, so a repeated key keeps its first position and takes the last value: a=1, b=2,
// a=3 gives a=3, b=2.
ResultMap::ResultMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        set(key, value);
    }
}

// Takes the entries as they come, without looking for repeated keys.
ResultMap::ResultMap(std::vector<Entry> entries) {
    if (!entries.empty()) {
        storage_ = storageOf(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()),
                             entries.size());
    }
}

ResultMap::ResultMap(std::size_t capacity, ResultArena& arena) {
    if (capacity > 0) {
        storage_ = newStorage(capacity, &arena);
    }
}

ResultMap::ResultMap(const ResultMap& other) : storage_(other.storage_) {
    retain(storage_);
}

ResultMap& ResultMap::operator=(const ResultMap& other) {
    // Retained before the release, so self-assignment cannot drop the last reference.
    retain(other.storage_);
    release(storage_);
    storage_ = other.storage_;
    return *this;
}

ResultMap& ResultMap::operator=(ResultMap&& other) noexcept {
    if (this != &other) {
        release(storage_);
        storage_ = other.storage_;
        other.storage_ = nullptr;
    }
    return *this;
}

ResultMap::~ResultMap() {
    release(storage_);
}

std::size_t ResultMap::size() const {
    return storage_ != nullptr ? storage_->size : 0;
}

const Value* ResultMap::find(std::string_view key) const {
    if (storage_ == nullptr) {
        return nullptr;
    }
    for (const auto& entry : *storage_) {
        if (sameKey(entry.key, key)) {
            return &entry.value;
        }
    }
    return nullptr;
}

void ResultMap::set(std::string_view key, Value value) {
    const auto current = entries();
    const auto found = std::find_if(current.begin(), current.end(),
                                    [&](const Entry& entry) { return sameKey(entry.key, key); });
    if (found != current.end()) {
        // Kept as an index because writableStorage may move the entries to another block.
        const auto index = static_cast<std::size_t>(found - current.begin());
        writableStorage().begin()[index].value = std::move(value);
        return;
    }
    append(key, std::move(value));
}

// Does not look for the key: the caller must know it is absent, or use set.
void ResultMap::append(std::string_view key, Value&& value) {
    Storage& storage = writableStorage();
    if (storage.size < storage.capacity) {
        // Made in place: the storage stays where it is, so `key` does too (a shared storage that
        // was copied lives on with its other owners).
        new (storage.end()) Entry{std::string(key), std::move(value)};
        ++storage.size;
        return;
    }
    // Built first: `key` may be one of this map's own entries, which the move to larger storage ends.
    Entry entry{std::string(key), std::move(value)};
    // Doubles the room, with at least 4 slots: a full block of 3 grows to 6, one of 1 to 4.
    Storage* larger =
        storageOf(std::make_move_iterator(storage.begin()), std::make_move_iterator(storage.end()),
                  std::max<std::size_t>(4, storage.size * 2));
    release(storage_);
    storage_ = larger;
    new (storage_->end()) Entry(std::move(entry));
    ++storage_->size;
}

// Builds the text directly in its slot when there is room. Only an unshared, full block reaches
// the fallback, since a copied one has a spare slot.
void ResultMap::appendText(std::string_view key, std::string_view text) {
    Storage& storage = writableStorage();
    if (storage.size < storage.capacity) {
        new (storage.end()) Entry{std::string(key), Value(std::in_place_type<std::string>, text)};
        ++storage.size;
        return;
    }
    append(key, Value(std::string(text)));
}

std::span<const ResultMap::Entry> ResultMap::entries() const {
    if (storage_ == nullptr) {
        return {};
    }
    return {storage_->begin(), storage_->size};
}

bool ResultMap::holds(const Value& value) const {
    if (storage_ == nullptr || storage_->size == 0) {
        return false;
    }
    // One of the entries when its address falls on an entry's value: found without a search.
    const auto first = reinterpret_cast<std::uintptr_t>(&storage_->begin()->value);
    const auto at = reinterpret_cast<std::uintptr_t>(&value);
    // Unsigned, so an address below the first value wraps around; the first test below rejects it.
    // With 3 entries, an offset of 2 entry sizes is accepted and one of 3 is not.
    const std::uintptr_t offset = at - first;
    return at >= first && offset % sizeof(Entry) == 0 && offset / sizeof(Entry) < storage_->size;
}

// A value stored in this map keeps the whole block alive without being copied. Any other value is
// copied into a one-entry heap block, whose initial reference passes to the result.
ResultMap::SharedValue ResultMap::share(const Value& value) const {
    if (holds(value)) {
        retain(storage_);
        return SharedValue(storage_, &value);
    }
    const Entry copy{std::string(), value};
    Storage* own = storageOf(&copy, &copy + 1, 1);
    return SharedValue(own, &own->begin()->value);
}

// Returns a block that this map alone owns. A shared one is copied to the heap with one spare
// slot, so an append after it needs no second move. Pointers to entries taken earlier may no
// longer belong to this map.
ResultMap::Storage& ResultMap::writableStorage() {
    if (storage_ == nullptr) {
        storage_ = newStorage(4, nullptr);
    } else if (storage_->references.load(std::memory_order_acquire) > 1) {
        Storage* copy = storageOf(storage_->begin(), storage_->end(), storage_->size + 1);
        release(storage_);
        storage_ = copy;
    }
    return *storage_;
}

bool operator==(const ResultMap& a, const ResultMap& b) {
    if (a.storage_ == b.storage_) {
        return true;
    }
    // A dictionary: the same keys with equal values, whatever the order of insertion.
    if (a.size() != b.size()) {
        return false;
    }
    // With equal sizes and unique keys, checking one direction is enough.
    return std::all_of(a.entries().begin(), a.entries().end(), [&](const ResultMap::Entry& entry) {
        const Value* other = b.find(entry.key);
        return other != nullptr && *other == entry.value;
    });
}

} // namespace kits::graphql
