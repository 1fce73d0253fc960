#include "Core/Network/MyListApi.hpp"

#include "Core/Network/Environment.hpp"
#include "platform/foundation/PercentEncoding.hpp"

#include <string>

namespace orvo {

namespace {

using kits::http::Method;
using kits::http::ParameterEncoding;
using kits::http::Parameters;
using kits::http::ParametersTask;

constexpr auto kBookmarkSigning = AuthorizationRule::token;

ApiEndpoint endpointOf(const MyListApi::getBookmarkPageBy& c) {
    // The type stays one segment of the path whatever it holds ("/", "?", "#", "%"): it is encoded
    // here, into an address that goes out as it is.
    return ApiEndpoint::get(restBaseV1() + "/bookmark/" + std::to_string(c.id) + "/" +
                                platform::percentEncodeQueryValue(c.type),
                            "", kBookmarkSigning);
}

ApiEndpoint endpointOf(const MyListApi::addBookmarkPage& c) {
    return ApiEndpoint::post(restBaseV1(), "/bookmark", kBookmarkSigning,
                             Parameters{{"id", c.id}, {"type", c.type}});
}

ApiEndpoint endpointOf(const MyListApi::removeBookmarkPage& c) {
    return ApiEndpoint{
        restBaseV1(), "/bookmark", Method::DELETE,
        ParametersTask{Parameters{{"id", c.id}, {"type", c.type}}, ParameterEncoding::urlQuery},
        kBookmarkSigning};
}

} // namespace

ApiEndpoint MyListApi::endpoint() const {
    return std::visit([](const auto& c) { return endpointOf(c); }, value);
}

} // namespace orvo
