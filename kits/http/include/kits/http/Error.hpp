#pragma once

#include <string>

namespace kits::http {

enum class ErrorKind {
    invalidURL,                 // the address does not form a URL; nothing was sent
    unsupportedURL,             // a URL of a scheme other than http or https; nothing was sent
    cannotFindHost,             // the host name did not resolve
    cannotConnectToHost,        // nothing accepted the connection
    timedOut,                   // no progress within the time-out
    networkConnectionLost,      // the connection broke before the answer was complete
    secureConnectionFailed,     // the TLS handshake failed
    serverCertificateUntrusted, // the peer's certificate or host name did not verify
    tooManyRedirects,
    badServerResponse, // the answer was not HTTP
    cancelled,
    cannotOpenFile, // the file of a file body could not be opened or read to its end
    unknown,
};

// A failed request: its kind, the text a user is shown, and the transport's own reason for logs.
struct Error {
    ErrorKind kind = ErrorKind::unknown;
    std::string localizedDescription;
    std::string detail;

    // An error of `kind` with its standard description; `host` fills the certificate text.
    static Error make(ErrorKind kind, std::string detail = {}, const std::string& host = {});
};

} // namespace kits::http
