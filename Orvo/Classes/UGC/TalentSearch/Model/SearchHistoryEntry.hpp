#pragma once

#include <map>
#include <string>

namespace orvo {

// One past search as the device keeps it: "title" (the text as typed) and "date" (when it was
// made, in SearchHistory::kDatePattern).
using SearchHistoryEntry = std::map<std::string, std::string>;

} // namespace orvo
