#include "kits/graphql/ResultMap.hpp"

#include <algorithm>

namespace kits::graphql {

namespace {
const std::vector<ResultMap::Entry>& noEntries() {
    static const std::vector<ResultMap::Entry> none;
    return none;
}
} // namespace

ResultMap::ResultMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        set(key, value);
    }
}

ResultMap::ResultMap(std::vector<Entry> entries) {
    if (!entries.empty()) {
        entries_ = std::make_shared<std::vector<Entry>>(std::move(entries));
    }
}

std::size_t ResultMap::size() const {
    return entries_ ? entries_->size() : 0;
}

const Value* ResultMap::find(std::string_view key) const {
    if (empty()) {
        return nullptr;
    }
    for (const auto& entry : *entries_) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

void ResultMap::set(std::string_view key, Value value) {
    auto& entries = mutableEntries();
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    if (found != entries.end()) {
        found->value = std::move(value);
    } else {
        entries.push_back(Entry{std::string(key), std::move(value)});
    }
}

const std::vector<ResultMap::Entry>& ResultMap::entries() const {
    return entries_ ? *entries_ : noEntries();
}

std::shared_ptr<const Value> ResultMap::share(const Value& value) const {
    if (entries_) {
        for (const auto& entry : *entries_) {
            if (&entry.value == &value) {
                return {entries_, &entry.value}; // shares the storage's ownership
            }
        }
    }
    return std::make_shared<const Value>(value);
}

std::vector<ResultMap::Entry>& ResultMap::mutableEntries() {
    if (!entries_) {
        entries_ = std::make_shared<std::vector<Entry>>();
    } else if (entries_.use_count() > 1) {
        entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    }
    return *entries_;
}

bool operator==(const ResultMap& a, const ResultMap& b) {
    if (a.entries_ == b.entries_) {
        return true;
    }
    // A dictionary: the same keys with equal values, whatever the order of insertion.
    if (a.size() != b.size()) {
        return false;
    }
    return std::all_of(a.entries().begin(), a.entries().end(), [&](const ResultMap::Entry& entry) {
        const Value* other = b.find(entry.key);
        return other != nullptr && *other == entry.value;
    });
}

} // namespace kits::graphql
