#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace orvo {

// The context a screen was opened in. A screen holding `home`, `library` or `search` sends the
// "homepage_", "library_" or "search_" variant of its events; the event methods never choose.
// The raw value of each case is its name ("mytList" included).
enum class TypeAnalytic {
    home,
    history,
    homeProgram,
    other,
    exclusive,
    library,
    search,
    account,
    continueWatching,
    mytList,
    tnc,
    privacyPolicy,
    contactUs,
    editProfile,
};

std::string_view rawValue(TypeAnalytic type);

// Exact, case-sensitive match against the raw values; any other text gives no value.
std::optional<TypeAnalytic> typeAnalyticFromRawValue(std::string_view raw);

// The event the shared back button sends, through AnalyticManager::logAccountEvent, after leaving a
// page of this type: only the seven account pages have one.
std::optional<std::string_view> accountBackEventName(TypeAnalytic type);

} // namespace orvo

// A value hashes as its raw text.
template <> struct std::hash<orvo::TypeAnalytic> {
    std::size_t operator()(orvo::TypeAnalytic type) const noexcept {
        return std::hash<std::string_view>{}(orvo::rawValue(type));
    }
};
