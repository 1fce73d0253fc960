/*
 * Writes the message to stderr, flushes it, then aborts, so the call never returns.
 */
#include "platform/uikit/FatalError.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform {

void fatalError(const std::string& message) {
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace platform
