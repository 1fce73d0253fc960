#include "Classes/UGC/TalentSearch/SearchHistory.hpp"

#include "Classes/UGC/TalentSearch/DateReadings.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <algorithm>
#include <limits>
#include <string_view>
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
        // The texts of one list are looked up in its order: see DateReadings::Cursor.
        std::optional<platform::Date> date(std::string_view text) {
            if (auto known = memo_.dates_.find(text, cursor_))
                return *known;
            auto reading = reader_.date(text);
            memo_.dates_.add(text, reading);
            return reading;
        }

    private:
        DateMemo& memo_;
        const platform::DateFormatter& reader_;
        DateReadings::Cursor cursor_;
    };

    // The text stored for `date`, its reading kept (the whole second the text names).
    std::string text(platform::Date date) {
        Readings readings(*this);
        std::string text = formatter_->string(date);
        readings.date(text);
        return text;
    }

private:
    // The pattern's formatter for the device's current locale and time zone: a new one (and no
    // readings) only when either changed, found by comparing the device's identifiers with its.
    const platform::DateFormatter& formatter() {
        if (!formatter_ || formatter_->locale() != platform::Locale::current() ||
            formatter_->timeZone() != platform::TimeZone::current()) {
            formatter_.emplace(SearchHistory::kDatePattern);
            dates_ = DateReadings{};
        }
        return *formatter_;
    }

    std::optional<platform::DateFormatter> formatter_;
    DateReadings dates_;
};

DateMemo& dateMemo() {
    static DateMemo memo;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { memo = DateMemo{}; });
    return memo;
}

// Where an entry without a readable date sorts: before any date a text can name.
constexpr double kUnreadableDate = -std::numeric_limits<double>::infinity();

using Places = std::vector<std::pair<double, std::size_t>>;

// The entry's "date" text, if it has one. "date" sorts before "title", so in an entry as the
// history makes it the date is the first key: found without a search of the entry.
std::optional<std::string_view> dateOf(const SearchHistoryEntry& entry) {
    constexpr std::string_view dateKey = "date";
    auto date = entry.begin();
    if (date == entry.end() || date->first != dateKey)
        date = entry.find(std::string(dateKey));
    if (date == entry.end())
        return std::nullopt;
    return date->second;
}

// Each entry's date (an unreadable one as the earliest of all) and index, newest first; equal
// dates (and the unreadable ones) keep their order. Nothing when the entries are in that order
// already, as a list saved after reading mostly is.
std::optional<Places> placesByDate(const std::vector<SearchHistoryEntry>& entries) {
    DateMemo::Readings memo(dateMemo());
    Places keys;
    keys.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto date = dateOf(entries[index]);
        const auto reading = date ? memo.date(*date) : std::nullopt;
        keys.emplace_back(reading ? reading->timeIntervalSince1970 : kUnreadableDate, index);
    }
    const auto newer = [](const auto& a, const auto& b) { return b.first < a.first; };
    if (std::is_sorted(keys.begin(), keys.end(), newer))
        return std::nullopt;
    std::stable_sort(keys.begin(), keys.end(), newer);
    return keys;
}

// Moves the entries into the order of `keys` (whose indexes name the entry for each place), in
// place: each cycle of the permutation moves its entries along once.
void placeInOrder(std::vector<SearchHistoryEntry>& entries, Places& keys) {
    for (std::size_t start = 0; start < keys.size(); ++start) {
        if (keys[start].second == start)
            continue;
        SearchHistoryEntry first = std::move(entries[start]);
        std::size_t place = start;
        while (keys[place].second != start) {
            const std::size_t from = keys[place].second;
            entries[place] = std::move(entries[from]);
            keys[place].second = place;
            place = from;
        }
        entries[place] = std::move(first);
        keys[place].second = place;
    }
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

std::vector<SearchHistoryEntry> SearchHistory::newestFirst(const std::vector<SearchHistoryEntry>& entries) {
    auto keys = placesByDate(entries);
    if (!keys)
        return entries;
    std::vector<SearchHistoryEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : *keys)
        sorted.push_back(entries[key.second]);
    return sorted;
}

std::vector<SearchHistoryEntry> SearchHistory::newestFirst(std::vector<SearchHistoryEntry>&& entries) {
    if (auto keys = placesByDate(entries))
        placeInOrder(entries, *keys);
    return std::move(entries);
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
