#pragma once

namespace support {

// The real-time bound of every wait of the tests for something on its way (an answer, a timer of
// the real clock, a child process's output, the work of another thread), only so that what never
// comes fails the test: on a machine whose every core is busy a test program may get a few
// hundredths of a core, and an answer the service sends at once then takes more than 10 s to land.
// A wait returns as soon as its condition holds; what must not happen within a time is checked on
// the virtual clock (RunLoop::advance), never by a real-time bound running out.
inline constexpr double kWaitTimeoutSeconds = 60;

} // namespace support
