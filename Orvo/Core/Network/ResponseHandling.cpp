/*
 * Sorts a client error into one of two failure kinds: a bad or unsupported URL is refused,
 * everything else counts as network.
 */
#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

ApiFailure clientFailure(const kits::http::Error& error) {
    const bool refused = error.kind == kits::http::ErrorKind::invalidURL ||
                         error.kind == kits::http::ErrorKind::unsupportedURL;
    return ApiFailure{refused ? ApiFailure::Kind::refused : ApiFailure::Kind::network,
                      error.localizedDescription};
}

} // namespace orvo
