#include "Classes/UGC/TalentSearch/SearchHistory.hpp"

#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace orvo {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return a.empty() && b.empty();
    const auto range = platform::rangeIgnoringCase(a, b);
    return range && range->location == 0 && range->length == a.size();
}

// The dates of entries, read once per text: an entry's date is known when the entry is made, and
// a stored text is read the first time the list is. Reading a date with its pattern costs a
// locale-aware parse, and the search tab reads the whole history each time it shows it. The
// texts are kept for the device's locale and time zone, and forgotten when either changes.
class DateMemo {
public:
    // The readings for the device's locale and time zone now: look the device up once per list.
    class Readings {
    public:
        explicit Readings(DateMemo& memo) : memo_(memo), reader_(memo.formatter()) {}
        std::optional<platform::Date> date(const std::string& text) {
            const auto known = memo_.dates_.find(text);
            if (known != memo_.dates_.end())
                return known->second;
            return memo_.dates_.emplace(text, reader_.date(text)).first->second;
        }

    private:
        DateMemo& memo_;
        const platform::DateFormatter& reader_;
    };

    // The text stored for `date`, its reading kept (the whole second the text names).
    std::string text(platform::Date date) {
        Readings readings(*this);
        std::string text = formatter_->string(date);
        readings.date(text);
        return text;
    }

private:
    // The pattern's formatter for the device's current locale and time zone.
    const platform::DateFormatter& formatter() {
        platform::DateFormatter current(SearchHistory::kDatePattern);
        if (!formatter_ || formatter_->locale().identifier() != current.locale().identifier() ||
            formatter_->timeZone().identifier() != current.timeZone().identifier()) {
            formatter_ = std::move(current);
            dates_.clear();
        }
        return *formatter_;
    }

    std::optional<platform::DateFormatter> formatter_;
    std::unordered_map<std::string, std::optional<platform::Date>> dates_;
};

DateMemo& dateMemo() {
    static DateMemo memo;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { memo = DateMemo{}; });
    return memo;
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
    DateMemo::Readings memo(dateMemo());
    std::vector<std::pair<std::optional<platform::Date>, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto date = entries[index].find("date");
        keys.emplace_back(date == entries[index].end() ? std::nullopt : memo.date(date->second), index);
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
    return {{"title", text}, {"date", dateMemo().text(date)}};
}

} // namespace orvo
