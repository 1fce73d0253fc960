#include "Core/Network/HistoryApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint HistoryApi::endpoint() const {
    const auto& c = std::get<postHistory>(value);
    return ApiEndpoint::post(restBaseV1(), "/history", AuthorizationRule::token,
                             {{"id", c.id}, {"type", c.type}, {"last_duration", c.lastDuration}});
}

} // namespace orvo
