// The news service's token and the news-count service's counters.
#include "Core/Network/ApiConstant.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/FixedAddresses.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

namespace orvo {

namespace {
using enum AuthorizationRule;
using kits::http::Parameters;
} // namespace

// The caller supplies just the host token; platform and device identifier are filled in here. The
// rule is none, unlike the two counters below.
ApiEndpoint ApiConstant::tokenNews::endpoint() const {
    return ApiEndpoint::post(newsApiBase(), "/token", none,
                             Parameters{{"merchantName", "Orvo+"},
                                        {"hostToken", hostToken},
                                        {"platform", "ios"},
                                        {"device_id", deviceIdentifier()}});
}

// The counter has a full address of its own, so the path is empty.
ApiEndpoint ApiConstant::countTag::endpoint() const {
    return ApiEndpoint::post(newsTagCountAddress(), "", token, Parameters{{"tag", tag}});
}

// Also a full address with an empty path. The news id stays an integer in the body.
ApiEndpoint ApiConstant::countNews::endpoint() const {
    return ApiEndpoint::post(newsCountAddress(), "", token,
                             Parameters{{"visitor_id", visitorId}, {"news_id", newsId}});
}

} // namespace orvo
