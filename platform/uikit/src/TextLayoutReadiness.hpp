#pragma once

#include "platform/foundation/RunLoop.hpp"

namespace platform::detail {

// While the set-up prepareTextLayout started is still going: keeps `block` to run on the main
// loop when it is done, and returns true. Otherwise (never started, or done) returns false and the
// caller goes on at once. Main thread.
bool deferUntilTextLayoutPrepared(RunLoop::Block block);

} // namespace platform::detail
