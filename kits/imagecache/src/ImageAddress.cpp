/*
 * Accepts an address only if it parses, its scheme is http or https and it names a host.
 */
#include "ImageAddress.hpp"

#include "platform/foundation/URL.hpp"

namespace kits::imagecache {

bool formsImageAddress(const std::string& address) {
    auto url = platform::URL::parse(address);
    return url && (url->scheme() == "http" || url->scheme() == "https") && !url->host().empty();
}

} // namespace kits::imagecache
