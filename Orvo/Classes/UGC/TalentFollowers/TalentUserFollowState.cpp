#include "Classes/UGC/TalentFollowers/TalentUserFollowState.hpp"

#include "Classes/UGC/TalentEditProfile/ProfileTextCase.hpp"

namespace orvo {

TalentUserFollowState::Rows TalentUserFollowState::shownRows() const {
    if (filter.empty())
        return rows();
    const std::string wanted = lowercased(filter);
    Rows matches;
    for (const auto& row : rows()) {
        if (lowercased(row.displayName.value_or("")).find(wanted) != std::string::npos)
            matches.push_back(row);
    }
    return matches;
}

} // namespace orvo
