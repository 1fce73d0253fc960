/*
 * Builds the POST to "/qrcode" that carries the scanned text as its one parameter.
 */
#include "Core/Network/QRCodeApi.hpp"

#include "Core/Network/Environment.hpp"

namespace orvo {

ApiEndpoint QRCodeApi::endpoint() const {
    const auto& c = std::get<scanQR>(value);
    return ApiEndpoint::post(restBaseV1(), "/qrcode", AuthorizationRule::token,
                             kits::http::Parameters{{"qrcode", c.qrcode}});
}

} // namespace orvo
