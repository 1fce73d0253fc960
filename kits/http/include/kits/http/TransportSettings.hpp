#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Bundle;
}

namespace kits::http {

// How requests reach the network. Peer and host verification are always on; these only add to
// what is trusted and where names lead, for the demo service and the tests.
struct TransportSettings {
    // A PEM file of extra certificate authorities, trusted beside the system's.
    std::optional<std::string> caFile;
    // libcurl CONNECT_TO entries: connect elsewhere, keep the name. ":443:127.0.0.1:40123" takes
    // any host's port 443 to 127.0.0.1:40123 (an empty host, not "::443:...", which libcurl refuses).
    std::vector<std::string> connectTo;

    // From the bundle's settings "httpCAFile" and "httpConnectTo".
    static TransportSettings fromBundle(const platform::Bundle& bundle);
};

} // namespace kits::http
