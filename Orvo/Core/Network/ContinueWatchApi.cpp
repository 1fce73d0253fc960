#include "Core/Network/ContinueWatchApi.hpp"

#include "Core/Network/Environment.hpp"
#include "platform/foundation/PercentEncoding.hpp"

#include <string>

namespace orvo {

ApiEndpoint ContinueWatchApi::endpoint() const {
    const auto& c = std::get<deleteList>(value);
    // The type stays one segment of the path whatever it holds.
    return ApiEndpoint{restBaseV1() + "/continue-watching/" + std::to_string(c.id) + "/" +
                           platform::percentEncodeQueryValue(c.type),
                       "", kits::http::Method::DELETE, kits::http::PlainTask{}, AuthorizationRule::token};
}

} // namespace orvo
