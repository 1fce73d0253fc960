/*
 * Builds request addresses and judges them: a path is joined to a base, parameters are added as a
 * query, and an address is checked for an http or https scheme and a host.
 */
#include "kits/http/Address.hpp"

#include "kits/http/QueryEncoding.hpp"

#include "platform/foundation/URL.hpp"

namespace kits::http {

std::optional<std::string> joinAddress(std::string_view baseURL, std::string_view path) {
    auto base = platform::URL::parse(baseURL);
    if (!base)
        return std::nullopt;
    if (path.empty())
        return std::string(baseURL);
    auto joined = base->appendingPathComponent(path);
    if (!joined)
        return std::nullopt;
    return joined->absoluteString();
}

std::string appendQuery(std::string_view address, const Parameters& parameters) {
    const std::string query = encodeQuery(parameters);
    if (query.empty())
        return std::string(address);
    auto hash = address.find('#');
    std::string_view head = address.substr(0, hash);
    std::string_view fragment = hash == std::string_view::npos ? std::string_view() : address.substr(hash);
    std::string appended(head);
    appended += head.find('?') == std::string_view::npos ? '?' : '&';
    appended += query;
    appended += fragment;
    return appended;
}

AddressCheck checkAddress(std::string_view address) {
    auto url = platform::URL::parse(address);
    return url ? checkAddress(*url) : AddressCheck::malformed;
}

AddressCheck checkAddress(const platform::URL& address) {
    // The scheme is tested first, so an address with another scheme is unsupported even when its
    // host is empty too.
    if (address.scheme() != "http" && address.scheme() != "https")
        return AddressCheck::unsupported;
    if (address.host().empty())
        return AddressCheck::malformed;
    return AddressCheck::valid;
}

} // namespace kits::http
