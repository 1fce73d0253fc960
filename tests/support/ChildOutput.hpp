#pragma once

#include <string_view>

namespace support {

// Hands what a child program printed (a simulator run's captured standard output or error) to the
// secrets scan: appended to a file beside this test program's request log (ORVO_REQUEST_LOG);
// nothing happens without one.
void recordChildOutput(std::string_view text);

} // namespace support
