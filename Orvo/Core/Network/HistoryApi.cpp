/*
 * Turns each history and bookmark case into an endpoint on the v1 base. HistoryApi::endpoint
 * visits the stored case, and the endpointOf overload for its type supplies the path, method and
 * parameters. Listing, saving and removing history share one path and differ by method, as do
 * adding and removing a bookmark.
 */
#include "Core/Network/HistoryApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

namespace {

using kits::http::Method;
using kits::http::ParameterEncoding;
using kits::http::Parameters;
using kits::http::ParametersTask;

constexpr auto kHistorySigning = AuthorizationRule::token;
constexpr const char* kHistory = "/history";
constexpr const char* kHistoryBookmarkPath = "/bookmark";

ApiEndpoint endpointOf(const HistoryApi::getHistoryPage& c) {
    return ApiEndpoint::get(restBaseV1(), kHistory, kHistorySigning,
                            Parameters{{"page", c.page}, {"length", c.length}});
}

ApiEndpoint endpointOf(const HistoryApi::getHistoryByOrder& c) {
    return ApiEndpoint::get(restBaseV1(), kHistory, kHistorySigning,
                            Parameters{{"page", c.page}, {"length", c.length}, {"dir", c.dir}});
}

// The text goes out as "order", whereas the by-order case sends its own as "dir": the key cannot
// be told from the case's name.
ApiEndpoint endpointOf(const HistoryApi::getHistoryByLatest& c) {
    return ApiEndpoint::get(restBaseV1(), kHistory, kHistorySigning,
                            Parameters{{"page", c.page}, {"length", c.length}, {"order", c.order}});
}

ApiEndpoint endpointOf(const HistoryApi::postHistory& c) {
    return ApiEndpoint::post(restBaseV1(), kHistory, kHistorySigning,
                             Parameters{{"id", c.id}, {"type", c.type}, {"last_duration", c.lastDuration}});
}

ApiEndpoint endpointOf(const HistoryApi::addBookmarkPage& c) {
    return ApiEndpoint::post(restBaseV1(), kHistoryBookmarkPath, kHistorySigning,
                             Parameters{{"id", c.id}, {"type", c.type}});
}

// Takes the same id and type as adding a bookmark, but asks for urlQuery encoding, so the DELETE
// carries them in its address.
ApiEndpoint endpointOf(const HistoryApi::removeBookmarkPage& c) {
    return ApiEndpoint{
        restBaseV1(), kHistoryBookmarkPath, Method::DELETE,
        ParametersTask{Parameters{{"id", c.id}, {"type", c.type}}, ParameterEncoding::urlQuery},
        kHistorySigning};
}

ApiEndpoint endpointOf(const HistoryApi::getHistory&) {
    return ApiEndpoint::get(restBaseV1(), kHistory, kHistorySigning);
}

ApiEndpoint endpointOf(const HistoryApi::removeHistory&) {
    return ApiEndpoint{restBaseV1(), kHistory, Method::DELETE, kits::http::PlainTask{}, kHistorySigning};
}

} // namespace

// The generic lambda lets overload resolution choose endpointOf by the held type, so a new case
// without an overload fails to compile.
ApiEndpoint HistoryApi::endpoint() const {
    return std::visit([](const auto& c) { return endpointOf(c); }, value);
}

} // namespace orvo
