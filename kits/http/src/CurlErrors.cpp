/*
 * Turns a libcurl result code into the error a request reports. The code picks the kind, libcurl's
 * own text becomes the detail, and for an untrusted certificate the host is parsed out of the
 * request's address.
 */
#include "CurlErrors.hpp"

#include <memory>

namespace kits::http {

namespace {

ErrorKind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ErrorKind::cannotFindHost;
    case CURLE_COULDNT_CONNECT:
        return ErrorKind::cannotConnectToHost;
    case CURLE_OPERATION_TIMEDOUT:
        return ErrorKind::timedOut;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return ErrorKind::networkConnectionLost;
    // Only this group, about the server's own certificate, makes errorFor look up a host;
    // handshake, cipher and local certificate failures belong to the next one.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ISSUER_ERROR:
        return ErrorKind::serverCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return ErrorKind::secureConnectionFailed;
    case CURLE_TOO_MANY_REDIRECTS:
        return ErrorKind::tooManyRedirects;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ErrorKind::unsupportedURL;
    case CURLE_URL_MALFORMAT:
        return ErrorKind::invalidURL;
    case CURLE_WEIRD_SERVER_REPLY:
        return ErrorKind::badServerResponse;
    case CURLE_ABORTED_BY_CALLBACK:
        return ErrorKind::cancelled;
    // An unlisted code loses its kind but not its reason, which errorFor still passes on as the
    // detail.
    default:
        return ErrorKind::unknown;
    }
}

std::string hostOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    // Copied before the release, because libcurl allocates this string apart from the parsed
    // handle, whose deleter does not free it.
    std::string name(host);
    curl_free(host);
    return name;
}

} // namespace

Error errorFor(CURLcode code, const char* errorText, const std::string& url) {
    // libcurl does not fill the error buffer for every failure, so an empty or null text falls
    // back to the code's general description.
    std::string detail = errorText && *errorText ? errorText : curl_easy_strerror(code);
    const ErrorKind kind = kindOf(code);
    return Error::make(kind, std::move(detail),
                       kind == ErrorKind::serverCertificateUntrusted ? hostOf(url) : "");
}

} // namespace kits::http
