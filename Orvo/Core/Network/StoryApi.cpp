/*
 * Builds the address of a story request by appending the programme's id in decimal to the v1 base,
 * so id 42 ends in "/story/42".
 */
#include "Core/Network/StoryApi.hpp"

#include "Core/Network/Environment.hpp"

#include <string>

namespace orvo {

ApiEndpoint StoryApi::endpoint() const {
    const auto& program = std::get<storyProgram>(value);
    return ApiEndpoint::get(restBaseV1() + "/story/" + std::to_string(program.programId), "",
                            AuthorizationRule::token);
}

} // namespace orvo
