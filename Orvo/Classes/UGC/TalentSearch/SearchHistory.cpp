#include "Classes/UGC/TalentSearch/SearchHistory.hpp"

#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return a.empty() && b.empty();
    const auto range = platform::rangeIgnoringCase(a, b);
    return range && range->location == 0 && range->length == a.size();
}

} // namespace

std::optional<std::vector<SearchHistoryEntry>> SearchHistory::read() {
    auto stored =
        platform::UserDefaults::standard().dictionaryArray(PlainDefaultsKeys::historySearchTalentNew2);
    if (!stored)
        return std::nullopt;
    return newestFirst(std::move(*stored));
}

void SearchHistory::save(const std::vector<SearchHistoryEntry>& entries) {
    auto& store = platform::UserDefaults::standard();
    store.setDictionaryArray(PlainDefaultsKeys::historySearchTalentNew2, entries);
    store.synchronize();
}

std::vector<SearchHistoryEntry> SearchHistory::newestFirst(std::vector<SearchHistoryEntry> entries) {
    const platform::DateFormatter formatter(kDatePattern);
    std::vector<std::pair<std::optional<platform::Date>, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto date = entries[index].find("date");
        keys.emplace_back(date == entries[index].end() ? std::nullopt : formatter.date(date->second), index);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        if (!a.first || !b.first)
            return a.first.has_value() && !b.first.has_value();
        return *b.first < *a.first;
    });
    std::vector<SearchHistoryEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(entries[key.second]));
    return sorted;
}

bool SearchHistory::containsTitle(const std::vector<SearchHistoryEntry>& entries, const std::string& text) {
    return std::any_of(entries.begin(), entries.end(), [&text](const SearchHistoryEntry& entry) {
        const auto title = entry.find("title");
        return title != entry.end() && sameIgnoringCase(title->second, text);
    });
}

SearchHistoryEntry SearchHistory::entry(const std::string& text, platform::Date date) {
    return {{"title", text}, {"date", platform::DateFormatter(kDatePattern).string(date)}};
}

} // namespace orvo
