#pragma once

#include "Classes/UGC/TalentSearch/Model/SearchHistoryEntry.hpp"
#include "platform/foundation/Date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The device's list of past searches, kept under "HistorySearchTalentNew2" in the standard
// defaults. It belongs to the device, not the account, and has no length limit.
class SearchHistory {
public:
    static constexpr const char* kDatePattern = "dd-MMMM-yyyy HH:mm:ss";

    // The stored list, newest first; nullopt when nothing (or a value of another shape) is stored.
    static std::optional<std::vector<SearchHistoryEntry>> read();
    // Replaces the stored list, entry for entry, and writes it to disk.
    static void save(const std::vector<SearchHistoryEntry>& entries);

    // The entries newest first by their "date" (device locale and time zone). Equal dates keep
    // their order; an entry whose date does not read sorts after every dated one. A list handed
    // over is put in order where it is.
    static std::vector<SearchHistoryEntry> newestFirst(const std::vector<SearchHistoryEntry>& entries);
    static std::vector<SearchHistoryEntry> newestFirst(std::vector<SearchHistoryEntry>&& entries);
    // Whether some entry's title equals `text`, ignoring letter case only.
    static bool containsTitle(const std::vector<SearchHistoryEntry>& entries, const std::string& text);
    // A new entry for `text` made at `date`.
    static SearchHistoryEntry entry(const std::string& text, platform::Date date);
};

} // namespace orvo
