#pragma once

#include <source_location>
#include <string>

namespace orvo {

// A failure inside the measurement SDK, with the place that noticed it. Never reaches the app:
// the SDK only writes it as debug lines.
struct SdkError {
    std::string message;
    std::string className;
    std::source_location where = std::source_location::current();
};

} // namespace orvo
