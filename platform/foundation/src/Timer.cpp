#include "platform/foundation/Timer.hpp"

namespace platform {

namespace {
// A repeating timer needs a positive period; like the phone OS, anything smaller becomes 0.1 ms.
constexpr double kMinimumRepeatInterval = 0.0001;
} // namespace

Timer::Timer(double interval, bool repeats, Block block, double fireDate)
    : interval_(repeats && interval < kMinimumRepeatInterval ? kMinimumRepeatInterval
                                                             : (interval < 0 ? 0 : interval)),
      repeats_(repeats), block_(std::make_shared<Block>(std::move(block))), fireDate_(fireDate) {}

void Timer::invalidate() {
    valid_ = false;
    block_.reset();
}

void Timer::fire() {
    if (!valid_)
        return;
    // Holding the block keeps it alive even if it invalidates its own timer while running.
    auto block = block_;
    if (block && *block)
        (*block)(*this);
    if (!repeats_)
        invalidate();
}

} // namespace platform
