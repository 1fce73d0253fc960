/*
 * Turns each bookmark case into its HTTP request. endpoint() visits the stored variant, and
 * overload resolution picks the endpointOf written for that case. The overloads share one signing
 * rule and mostly one path, and differ in method, path segments and parameters. Several cases
 * reach the same path and are told apart only by the parameters they send.
 */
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

// Shared by every overload below, so a change here alters the signing of all bookmark requests at
// once.
constexpr auto kBookmarkSigning = AuthorizationRule::token;
constexpr const char* kMyListPath = "/bookmark";

ApiEndpoint endpointOf(const MyListApi::getBookmarkPage& c) {
    return ApiEndpoint::get(restBaseV1(), kMyListPath, kBookmarkSigning,
                            Parameters{{"page", c.page}, {"length", c.length}});
}

// The segments are joined into the base address and the path argument stays empty. With id 7 and
// type "a/b" the address ends in "/bookmark/7/a%2Fb"; unencoded, the slash would add a fourth
// segment. An empty type leaves a trailing slash.
ApiEndpoint endpointOf(const MyListApi::getBookmarkPageBy& c) {
    // The type stays one segment of the path whatever it holds ("/", "?", "#", "%"): it is encoded
    // here, into an address that goes out as it is.
    return ApiEndpoint::get(restBaseV1() + kMyListPath + "/" + std::to_string(c.id) + "/" +
                                platform::percentEncodeQueryValue(c.type),
                            "", kBookmarkSigning);
}

// The path is made a std::string first because two C strings cannot be joined with +. An id of 42
// gives "/bookmark/42".
ApiEndpoint endpointOf(const MyListApi::getBookmarkPageById& c) {
    return ApiEndpoint::get(restBaseV1(), std::string(kMyListPath) + "/" + std::to_string(c.id),
                            kBookmarkSigning);
}

ApiEndpoint endpointOf(const MyListApi::addBookmarkPage& c) {
    return ApiEndpoint::post(restBaseV1(), kMyListPath, kBookmarkSigning,
                             Parameters{{"id", c.id}, {"type", c.type}});
}

// The endpoint is spelled out in full to pair DELETE with urlQuery, which puts "id" and "type" in
// the query and not in a body.
ApiEndpoint endpointOf(const MyListApi::removeBookmarkPage& c) {
    return ApiEndpoint{
        restBaseV1(), kMyListPath, Method::DELETE,
        ParametersTask{Parameters{{"id", c.id}, {"type", c.type}}, ParameterEncoding::urlQuery},
        kBookmarkSigning};
}

ApiEndpoint endpointOf(const MyListApi::getListBookmark& c) {
    return ApiEndpoint::get(
        restBaseV1(), "/listbookmark", kBookmarkSigning,
        Parameters{{"page", c.page}, {"length", c.length}, {"order", c.order}, {"dir", c.dir}});
}

// dir and order are both strings, so swapping them would still compile; each must stay beside its
// own key.
ApiEndpoint endpointOf(const MyListApi::getBookmarkByOrder& c) {
    return ApiEndpoint::get(
        restBaseV1(), kMyListPath, kBookmarkSigning,
        Parameters{{"page", c.page}, {"length", c.length}, {"dir", c.dir}, {"order", c.order}});
}

ApiEndpoint endpointOf(const MyListApi::getBookmarkByLatest& c) {
    return ApiEndpoint::get(restBaseV1(), kMyListPath, kBookmarkSigning,
                            Parameters{{"page", c.page}, {"length", c.length}, {"order", c.order}});
}

// The same path as the paged cases but with no parameters, so page and length are left out
// entirely and not sent as 0.
ApiEndpoint endpointOf(const MyListApi::getBookmark&) {
    return ApiEndpoint::get(restBaseV1(), kMyListPath, kBookmarkSigning);
}

ApiEndpoint endpointOf(const MyListApi::getAllBookmark&) {
    return ApiEndpoint::get(restBaseV1(), "/bookmarks", kBookmarkSigning);
}

} // namespace

// The generic lambda is instantiated for every alternative, so a new case without its endpointOf
// overload fails to compile instead of failing when it is sent.
ApiEndpoint MyListApi::endpoint() const {
    return std::visit([](const auto& c) { return endpointOf(c); }, value);
}

} // namespace orvo
