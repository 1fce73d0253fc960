/*
 * Builds the GET for a programme's seasons: programme 12 gives "/program/12/season" after the
 * base.
 */
#include "Core/Network/SeasonApi.hpp"

#include "Core/Network/Environment.hpp"

#include <string>

namespace orvo {

ApiEndpoint SeasonApi::endpoint() const {
    const auto& c = std::get<getSeason>(value);
    return ApiEndpoint::get(restBaseV1() + "/program/" + std::to_string(c.programId) + "/season", "",
                            AuthorizationRule::token);
}

} // namespace orvo
