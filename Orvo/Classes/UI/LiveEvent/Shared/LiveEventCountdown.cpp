/*
 * Runs a countdown on a repeating main-loop timer and hands each tick's text to the callback.
 */
#include "Classes/UI/LiveEvent/Shared/LiveEventCountdown.hpp"

#include "Extension/PlaybackTime.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <utility>

namespace orvo {

std::string LiveEventCountdown::text(const Style& style, std::int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        return style.playingText;
    }
    return style.prefix + formatPlaybackTime(secondsLeft, style.forceHours);
}

void LiveEventCountdown::start(std::int64_t secondsLeft, Style style, Show show) {
    stop();
    secondsLeft_ = secondsLeft;
    style_ = std::move(style);
    show_ = std::move(show);
    // The timer calls back through a bare `this`, so it must be invalidated before the object
    // goes; the destructor does that.
    timer_ = platform::RunLoop::main().scheduleTimer(1.0, true, [this](platform::Timer&) { tick(); });
}

void LiveEventCountdown::stop() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

bool LiveEventCountdown::isRunning() const {
    return timer_ && timer_->isValid();
}

void LiveEventCountdown::tick() {
    // Read before the decrement: a start at 2 shows 2, then 1, then the playing text on the third
    // tick.
    const bool playing = secondsLeft_ <= 0;
    const auto shown = text(style_, secondsLeft_);
    --secondsLeft_;
    // Stopped before the callback, so isRunning() is already false when the callback gets
    // `playing` as true.
    if (playing) {
        stop();
    }
    if (show_) {
        show_(shown, playing);
    }
}

} // namespace orvo
