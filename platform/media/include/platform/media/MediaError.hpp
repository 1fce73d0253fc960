#pragma once

#include <string>

namespace platform {

// Why a media item failed, as the player reports it: a kind for code and the text a person reads.
struct MediaError {
    enum class Kind {
        network,           // the transport failed (no connection, time-out, TLS, ...)
        httpStatus,        // the server answered with an error status
        malformedPlaylist, // a playlist that is not valid HLS (or too large)
        unsupported,       // an address or media the player cannot open
        fileNotFound,      // a local file that does not exist
    };

    Kind kind = Kind::unsupported;
    std::string localizedDescription;
    int statusCode = 0; // httpStatus only

    bool operator==(const MediaError&) const = default;
};

} // namespace platform
