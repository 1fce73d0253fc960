#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kits::graphql {

struct Value;
struct ResultEntry;
class ResultArena;

// One GraphQL response object as the client stored it: response key -> value, in insertion order.
// A key has one of three states: no entry, an entry holding null, an entry holding a value.
//
// Maps are values with shared storage: copying one is cheap, and the first write to a copy whose
// storage is shared copies the entries first, so no other holder sees the change. The entries live
// in one block with their count; the maps of one answer share the blocks they were read into.
class ResultMap {
public:
    using Entry = ResultEntry;
    // Where a map's entries live (the map's own code defines it).
    struct Storage;

    // A value held together with the storage it lives in (see `share`).
    class SharedValue {
    public:
        SharedValue() = default;
        SharedValue(const SharedValue& other);
        SharedValue(SharedValue&& other) noexcept : holder_(other.holder_), value_(other.value_) {
            other.holder_ = nullptr;
            other.value_ = nullptr;
        }
        SharedValue& operator=(SharedValue other) noexcept {
            std::swap(holder_, other.holder_);
            std::swap(value_, other.value_);
            return *this;
        }
        ~SharedValue();

        const Value* get() const { return value_; }
        const Value& operator*() const { return *value_; }
        const Value* operator->() const { return value_; }

    private:
        friend class ResultMap;
        SharedValue(Storage* holder, const Value* value) : holder_(holder), value_(value) {}

        Storage* holder_ = nullptr;
        const Value* value_ = nullptr;
    };

    ResultMap() = default;
    ResultMap(std::initializer_list<Entry> entries);
    // Takes `entries` as they stand: their keys must be distinct.
    explicit ResultMap(std::vector<Entry> entries);
    // An empty map with room for `capacity` entries in `arena`'s blocks, which it holds from then
    // on: `set` fills it in place.
    ResultMap(std::size_t capacity, ResultArena& arena);

    ResultMap(const ResultMap& other);
    ResultMap(ResultMap&& other) noexcept : storage_(other.storage_) { other.storage_ = nullptr; }
    ResultMap& operator=(const ResultMap& other);
    ResultMap& operator=(ResultMap&& other) noexcept;
    ~ResultMap();

    bool empty() const { return size() == 0; }
    std::size_t size() const;

    // The entry under `key`, or nullptr when there is none. An empty map answers without looking.
    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Replaces the entry under `key`, or appends it.
    void set(std::string_view key, Value value);
    // Appends an entry under `key`, which the map must not hold yet (`set` without the search).
    void append(std::string_view key, Value&& value);
    // `append` of a text, made in place.
    void appendText(std::string_view key, std::string_view text);

    // The entries in insertion order.
    std::span<const Entry> entries() const;

    // `value`, one of this map's entries, held together with the storage it lives in: it stays as
    // it is while this map or a copy of it changes (a change to shared storage copies it first), and
    // lives on when they are gone. A value from elsewhere is copied.
    SharedValue share(const Value& value) const;

    // True when `value` is one of this map's entries.
    bool holds(const Value& value) const;

    // True when both maps use the same storage (a view and its owner, or an unchanged copy).
    bool sharesStorageWith(const ResultMap& other) const { return storage_ == other.storage_; }

    friend bool operator==(const ResultMap& a, const ResultMap& b);

private:
    // Storage this map alone holds, with room for one more entry.
    Storage& writableStorage();

    Storage* storage_ = nullptr;
};

// A list-of-objects value: each element is an object or null.
using ResultList = std::vector<std::optional<ResultMap>>;

// A stored value: null, text, a 64-bit integer, a boolean, a nested object or a list of objects.
struct Value : std::variant<std::nullptr_t, std::string, std::int64_t, bool, ResultMap, ResultList> {
    using variant::variant;
    Value(const char* text) : variant(std::string(text)) {}
    Value(int number) : variant(std::int64_t{number}) {}

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(*this); }
    friend bool operator==(const Value& a, const Value& b) {
        return static_cast<const variant&>(a) == static_cast<const variant&>(b);
    }
};

struct ResultEntry {
    std::string key;
    Value value;
    bool operator==(const ResultEntry&) const = default;
};

// The entry a nullable field stores: the value, or null for an absent one.
template <class T> Value nullable(const std::optional<T>& value) {
    return value ? Value(*value) : Value(nullptr);
}

} // namespace kits::graphql
