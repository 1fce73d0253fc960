/*
 * Maps each programme request to a GET address. std::visit picks the overload for the held case,
 * and the overload builds the address on the prefix from programBase. A new case in the variant
 * does not compile until the visitor has an overload for it.
 */
#include "Core/Network/ProgramDetailApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

std::string programBase(std::int64_t programId) {
    return restBaseV1() + "/program/" + std::to_string(programId);
}

// The whole address of each case: the target's path stays empty.
struct ProgramDetailAddress {
    std::string operator()(const ProgramDetailApi::programDetail& c) const {
        return programBase(c.programId) + "/detail";
    }
    std::string operator()(const ProgramDetailApi::programSeason& c) const {
        return programBase(c.programId) + "/season";
    }
    std::string operator()(const ProgramDetailApi::programEpisode& c) const {
        // The season is the one value here that travels in the query: programme 12, season 3 gives
        // "/program/12/episode?season=3" after the base.
        return appendingQueryItems(programBase(c.programId) + "/episode", {{"season", c.season}});
    }
    std::string operator()(const ProgramDetailApi::programExtra& c) const {
        return programBase(c.programId) + "/extra";
    }
    std::string operator()(const ProgramDetailApi::programPhoto& c) const {
        return programBase(c.programId) + "/photo";
    }
    std::string operator()(const ProgramDetailApi::programClip& c) const {
        return programBase(c.programId) + "/clip";
    }
};

} // namespace

ApiEndpoint ProgramDetailApi::endpoint() const {
    return ApiEndpoint::get(std::visit(ProgramDetailAddress{}, value), "", AuthorizationRule::token);
}

} // namespace orvo
