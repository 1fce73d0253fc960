#pragma once

#include <string>

namespace platform {

enum class FirestoreErrorCode {
    invalidArgument,
    notFound,
    unavailable,
    dataLoss,
    cancelled,
    internal,
    resourceExhausted, // too many requests (HTTP 429)
    deadlineExceeded,  // the store gave up waiting for the request (HTTP 408)
};

struct FirestoreError {
    FirestoreErrorCode code = FirestoreErrorCode::internal;
    std::string localizedDescription;
    // How long the store asked the client to wait before trying again (Retry-After); 0 when it
    // did not say.
    double retryAfterSeconds = 0;
};

} // namespace platform
