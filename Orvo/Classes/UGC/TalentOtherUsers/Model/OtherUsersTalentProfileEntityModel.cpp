/*
 * Looks for the judge marker in a lower-cased copy, leaving `role` itself untouched.
 */
#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntityModel.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

bool OtherUsersTalentProfileEntityModel::isJudge() const {
    std::string lower = role;
    // The unsigned char parameter matters: std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("judges") != std::string::npos;
}

} // namespace orvo
