#pragma once

namespace orvo {

// The second home of the connectivity check; it answers exactly as Reachabilitys does.
class ReachabilityConnection {
public:
    static bool isConnectedToNetwork();
};

} // namespace orvo
