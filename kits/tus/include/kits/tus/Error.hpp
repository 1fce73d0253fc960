#pragma once

#include <string>

namespace kits::tus {

enum class ErrorKind {
    transport,        // the request did not reach an answer (its text is the transport's)
    unexpectedStatus, // the server answered with a status the protocol does not allow here
    invalidResponse,  // a required header is missing or holds a value that cannot be used
    fileUnreadable,   // the local file cannot be read
    invalidMetadata,  // a metadata key the protocol cannot carry (empty, a space or a comma)
    invalidEndpoint,  // the endpoint does not form an http(s) URL
    cellularDenied,   // only a cellular connection is up and the session may not use it
};

// Why an upload stopped: its kind and the text a user is shown.
struct Error {
    ErrorKind kind = ErrorKind::transport;
    std::string localizedDescription;
    int statusCode = 0; // the server's status for unexpectedStatus, else 0
};

} // namespace kits::tus
