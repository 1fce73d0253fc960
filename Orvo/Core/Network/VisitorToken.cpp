/*
 * Turns the raw result of a visitor request into a model or a failure, and writes to the defaults
 * only after decoding has succeeded.
 */
#include "Core/Network/VisitorToken.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

ApiOutcome<VisitorModel> storeVisitorToken(const kits::http::Result& result,
                                           const std::string& errorMessage) {
    if (const auto* error = result.error()) {
        return clientFailure(*error);
    }
    auto visitor = ResponseParser::shared().decode<VisitorModel>(*result.response());
    if (!visitor) {
        return ApiFailure{ApiFailure::Kind::decode, errorMessage};
    }
    // Stored before the return below moves the model out, since a moved-from string no longer has
    // a dependable value.
    Defaults::set(DefaultsKeys::token, visitor->data.accessToken);
    return std::move(*visitor);
}

} // namespace orvo
