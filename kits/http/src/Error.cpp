/*
 * Builds an Error from its kind: make() looks up the readable sentence through describe() and
 * stores the caller's detail next to it, unchanged. The two stay apart because the sentence
 * depends on nothing but the kind and host, while the detail belongs to one failure.
 */
#include "kits/http/Error.hpp"

namespace kits::http {

namespace {
std::string describe(ErrorKind kind, const std::string& host) {
    switch (kind) {
    case ErrorKind::invalidURL:
        return "bad URL";
    case ErrorKind::unsupportedURL:
        return "unsupported URL";
    case ErrorKind::cannotFindHost:
        return "A server with the specified hostname could not be found.";
    case ErrorKind::cannotConnectToHost:
        return "Could not connect to the server.";
    case ErrorKind::timedOut:
        return "The request timed out.";
    case ErrorKind::networkConnectionLost:
        return "The network connection was lost.";
    case ErrorKind::secureConnectionFailed:
        return "An SSL error has occurred and a secure connection to the server cannot be made.";
    case ErrorKind::serverCertificateUntrusted:
        // The one text that uses the host; an empty host leaves nothing between the curly quotes.
        return "The certificate for this server is invalid. You might be connecting to a server that is "
               "pretending to be \u201c" +
               host + "\u201d which could put your confidential information at risk.";
    case ErrorKind::tooManyRedirects:
        return "too many HTTP redirects";
    case ErrorKind::badServerResponse:
        return "cannot parse response";
    case ErrorKind::cancelled:
        return "cancelled";
    case ErrorKind::cannotOpenFile:
        return "The file couldn\u2019t be opened.";
    // Leaves the switch for the shared return below, which also serves a value outside the listed
    // kinds.
    case ErrorKind::unknown:
        break;
    }
    return "unknown error";
}
} // namespace

Error Error::make(ErrorKind kind, std::string detail, const std::string& host) {
    return Error{kind, describe(kind, host), std::move(detail)};
}

} // namespace kits::http
