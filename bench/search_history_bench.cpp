// Reading the past searches: sorting 10,000 entries newest first as the search tab does each time
// it shows its history, against sorting the same entries by dates read beforehand, in the same
// run. The history reads each date text once (when the entry is made, or the first time a stored
// text is seen), so the gap is what finding those readings again costs.
#include "Classes/UGC/TalentSearch/SearchHistory.hpp"

#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvo::SearchHistory;
using orvo::SearchHistoryEntry;

constexpr int kEntries = 10000;

// Entries spread over a year, in no order, some sharing a second.
std::vector<SearchHistoryEntry> makeHistory() {
    std::vector<SearchHistoryEntry> entries;
    entries.reserve(kEntries);
    const double start = 1767225600; // 2026-01-01
    for (int i = 0; i < kEntries; ++i) {
        const double offset = static_cast<double>((i * 7919) % 31536000);
        entries.push_back(
            SearchHistory::entry("search " + std::to_string(i), platform::Date{start + offset}));
    }
    return entries;
}

void BM_SortParsingDates(benchmark::State& state) {
    const auto history = makeHistory();
    for (auto _ : state) {
        auto sorted = SearchHistory::newestFirst(history);
        benchmark::DoNotOptimize(sorted.data());
    }
}

void BM_SortByDatesReadBefore(benchmark::State& state) {
    const auto history = makeHistory();
    const platform::DateFormatter formatter(SearchHistory::kDatePattern);
    std::vector<platform::Date> dates;
    for (const auto& entry : history)
        dates.push_back(formatter.date(entry.at("date")).value_or(platform::Date{}));
    for (auto _ : state) {
        std::vector<std::pair<platform::Date, std::size_t>> keys;
        keys.reserve(history.size());
        for (std::size_t i = 0; i < history.size(); ++i)
            keys.emplace_back(dates[i], i);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return b.first < a.first; });
        std::vector<SearchHistoryEntry> sorted;
        sorted.reserve(history.size());
        for (const auto& key : keys)
            sorted.push_back(history[key.second]);
        benchmark::DoNotOptimize(sorted.data());
    }
}

BENCHMARK(BM_SortByDatesReadBefore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortParsingDates)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
