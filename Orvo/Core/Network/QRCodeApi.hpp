/*
 * Declares a one-case request target: a scanQR value converts to it implicitly, and endpoint()
 * turns the held text into a request description.
 */
#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// Sending a scanned QR code.
struct QRCodeApi : EndpointTarget<QRCodeApi> {
    struct scanQR {
        std::string qrcode;
    };

    using Case = std::variant<scanQR>;

    Case value;

    template <CaseOf<Case> C> QRCodeApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
