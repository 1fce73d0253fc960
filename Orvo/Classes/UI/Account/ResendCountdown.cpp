#include "Classes/UI/Account/ResendCountdown.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <cstdio>

namespace orvo {

bool ResendCountdown::start() {
    if (isTimerEnabled_) {
        return false;
    }
    isTimerEnabled_ = true;
    // The timer is invalidated before this object goes (stop() in the destructor), on the one
    // thread that runs both.
    countdownTimer_ =
        platform::RunLoop::main().scheduleTimer(1.0, true, [this](platform::Timer&) { updateTime(); });
    return true;
}

void ResendCountdown::stop() {
    if (countdownTimer_) {
        countdownTimer_->invalidate();
        countdownTimer_ = nullptr;
    }
    isTimerEnabled_ = false;
}

std::string ResendCountdown::text(int seconds) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    return std::string("Resend your code in ") + clock;
}

void ResendCountdown::updateTime() {
    if (onTick) {
        onTick(text(totalTime_));
    }
    if (totalTime_ != 0) {
        --totalTime_;
        return;
    }
    stop();
    totalTime_ = kSeconds;
    if (onFinish) {
        onFinish();
    }
}

} // namespace orvo
