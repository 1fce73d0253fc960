#pragma once

#include "platform/foundation/URL.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// The service's own hosts: every host name that ServiceHosts.json of the main bundle lists, in any
// environment. Credentials travel only to these.
class ServiceHosts {
public:
    // True when `host` is one of the listed names (compared without regard to case).
    static bool contains(std::string_view host);

    // True when `address` forms an HTTPS URL whose host is one of the service's own hosts: the
    // only addresses that may carry a token, as the Authorization header or in the address.
    static bool mayCarryCredentials(std::string_view address);
    // The same for an address already parsed.
    static bool mayCarryCredentials(const platform::URL& address);

    // Every listed name, in lower case and sorted.
    static std::vector<std::string> all();
};

} // namespace orvo
