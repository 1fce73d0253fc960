/*
 * Folds an endpoint's path and the device id into its base URL, leaving method, task and
 * authorization untouched.
 */
#include "Core/Network/AppierIdQuery.hpp"

#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "kits/http/Address.hpp"

namespace orvo {

ApiEndpoint withAppierId(ApiEndpoint endpoint) {
    auto address = kits::http::joinAddress(endpoint.baseURL, endpoint.path);
    if (!address) {
        return endpoint;
    }
    endpoint.baseURL = appendingQueryItems(*address, {QueryItem::credential("appierid", deviceIdentifier())});
    // The path is already inside the new base; kept here, it would be joined a second time.
    endpoint.path.clear();
    return endpoint;
}

} // namespace orvo
