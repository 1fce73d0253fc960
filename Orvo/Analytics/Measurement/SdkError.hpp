#pragma once

#include <string>

namespace orvo {

// A failure inside the measurement SDK, with the place that noticed it (the function, line and
// file where the error was made). Never reaches the app: the SDK only writes it as debug lines.
struct SdkError {
    std::string message;
    std::string className;
    const char* function = __builtin_FUNCTION();
    unsigned line = __builtin_LINE();
    const char* file = __builtin_FILE();
};

} // namespace orvo
