#pragma once

#include "platform/foundation/URL.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// The service's own hosts: every host name that ServiceHosts.json of the main bundle lists, in any
// environment. A name is a host, reached on HTTPS's port 443, or a host with the port it is
// reached on ("api.orvo.example:8443"). Credentials travel only to these origins.
class ServiceHosts {
public:
    // True when `host` is the host of one of the listed names (compared without regard to case).
    static bool contains(std::string_view host);

    // True when `address` forms an HTTPS URL whose origin is exactly one of the service's own:
    // its host is listed with its port (443 when the address names none, and for a name listed
    // without one). The only addresses that may carry a token, as the Authorization header or in
    // the address.
    static bool mayCarryCredentials(std::string_view address);
    // The same for an address already parsed.
    static bool mayCarryCredentials(const platform::URL& address);

    // Every listed name (with its port when it names one), in lower case and sorted.
    static std::vector<std::string> all();
};

} // namespace orvo
