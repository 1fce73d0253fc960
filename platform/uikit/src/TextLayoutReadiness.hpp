#pragma once

#include "platform/foundation/RunLoop.hpp"

#include <optional>

namespace platform::detail {

// While the set-up prepareTextLayout started is still going: keeps `block` to run on the main
// loop when it is done, and returns true. Otherwise (never started, or done) returns false and the
// caller goes on at once. Main thread.
bool deferUntilTextLayoutPrepared(RunLoop::Block block);

// Where something that needs the graphics starts: the monotonic time when the calling thread is the
// one that started the set-up and the set-up is still going (what follows may wait for it), else
// nothing. endTextLayoutWait, called once the graphics are made, adds the time since then to that
// thread's wait.
std::optional<double> beginTextLayoutWait();
void endTextLayoutWait(double began);

} // namespace platform::detail
