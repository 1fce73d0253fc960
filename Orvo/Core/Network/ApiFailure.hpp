#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// Why a REST call did not give the screen its data, and the text the screen shows.
struct ApiFailure {
    enum class Kind {
        refused, // the base did not form a URL; nothing was sent ("Server in problem")
        network, // the client failed: no connection, time-out, cancelled
        decode,  // the answer did not decode ("Internal Error")
        status,  // the status block's code was not 0 (its messageClient)
    };

    Kind kind = Kind::network;
    std::string message;
    // The status block's code, for Kind::status.
    std::int64_t statusCode = 0;

    // Code 13: the user's session is no longer valid; the features that care prompt for sign-in.
    bool isSessionExpired() const { return kind == Kind::status && statusCode == 13; }
    // Nothing came back: the address was refused or the client failed.
    bool isClientFailure() const { return kind == Kind::refused || kind == Kind::network; }

    bool operator==(const ApiFailure&) const = default;
};

} // namespace orvo
