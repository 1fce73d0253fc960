#pragma once

namespace orvo {

// The one-shot connectivity check that screens make before they load or upload.
class Reachabilitys {
public:
    // True when the system's reachability flags for the IPv4 zero address say reachable and no
    // connection has to be set up first; false otherwise, and when the flags cannot be read.
    // Asks afresh on every call.
    static bool isConnectedToNetwork();
};

} // namespace orvo
