#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kits::graphql {

struct Value;
struct ResultEntry;

// One GraphQL response object as the client stored it: response key -> value, in insertion order.
// A key has one of three states: no entry, an entry holding null, an entry holding a value.
//
// Maps are values with shared storage: copying one is cheap, and the first write to a copy whose
// storage is shared copies the entries first, so no other holder sees the change.
class ResultMap {
public:
    using Entry = ResultEntry;

    ResultMap() = default;
    ResultMap(std::initializer_list<Entry> entries);
    // Takes `entries` as they stand: their keys must be distinct.
    explicit ResultMap(std::vector<Entry> entries);

    bool empty() const { return entries_ == nullptr || entries_->empty(); }
    std::size_t size() const;

    // The entry under `key`, or nullptr when there is none. An empty map answers without looking.
    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Replaces the entry under `key`, or appends it.
    void set(std::string_view key, Value value);

    // The entries in insertion order.
    const std::vector<Entry>& entries() const;

    // `value`, one of this map's entries, held together with the storage it lives in: it stays as
    // it is while this map or a copy of it changes (a change to shared storage copies it first), and
    // lives on when they are gone. A value from elsewhere is copied.
    std::shared_ptr<const Value> share(const Value& value) const;

    // True when both maps use the same storage (a view and its owner, or an unchanged copy).
    bool sharesStorageWith(const ResultMap& other) const { return entries_ == other.entries_; }

    friend bool operator==(const ResultMap& a, const ResultMap& b);

private:
    std::vector<Entry>& mutableEntries();

    std::shared_ptr<std::vector<Entry>> entries_;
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
