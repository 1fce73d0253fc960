/*
 * Works out which received rows match the search text, comparing lowercased copies.
 */
#include "Classes/UGC/TalentFollowers/TalentUserFollowState.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

std::string lowercasedName(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes of
    // non-ASCII names can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TalentUserFollowState::Rows TalentUserFollowState::shownRows() const {
    if (filter.empty())
        return rows();
    const std::string wanted = lowercasedName(filter);
    Rows matches;
    for (const auto& row : rows()) {
        // "AN" finds "Diana"; a row without a name never matches.
        if (lowercasedName(row.displayName.value_or("")).find(wanted) != std::string::npos)
            matches.push_back(row);
    }
    return matches;
}

} // namespace orvo
