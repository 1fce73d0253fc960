#pragma once

#include <string>

namespace platform {

// Stops the program with a message, for programming errors the phone's frameworks treat the same
// way (an unregistered cell, a missing interface file, an inconsistent list update). Never used for
// outside input.
[[noreturn]] void fatalError(const std::string& message);

} // namespace platform
