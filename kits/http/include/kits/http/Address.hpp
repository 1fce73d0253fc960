#pragma once

#include "kits/http/ParameterValue.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class URL;
}

namespace kits::http {

// The address of a base URL and a path: the base unchanged when the path is empty; otherwise the
// path joins the base's path with exactly one "/" between them, ahead of any query or fragment
// of the base. Bytes of the path other than unreserved characters and "/" are percent-encoded, so
// a path never changes the shape of the address. Nothing when the base does not form a URL.
std::optional<std::string> joinAddress(std::string_view baseURL, std::string_view path);

// Appends encoded parameters to the address's query: after "&" when it already has a query,
// else after "?"; ahead of any fragment. No parameters leave the address unchanged.
std::string appendQuery(std::string_view address, const Parameters& parameters);

// How an address text fares as a request URL.
enum class AddressCheck {
    valid,       // an absolute http or https URL with a host
    malformed,   // the text does not form a URL
    unsupported, // a URL, but not one this client fetches (another scheme)
};
AddressCheck checkAddress(std::string_view address);
// The same for an address already parsed (so never malformed text, but perhaps without a host).
AddressCheck checkAddress(const platform::URL& address);

} // namespace kits::http
