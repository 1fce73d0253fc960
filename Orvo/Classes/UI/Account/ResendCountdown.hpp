#pragma once

#include "platform/foundation/Timer.hpp"

#include <functional>
#include <memory>
#include <string>

namespace orvo {

// The code screens' wait before a new code may be asked for: a tick a second on the main run loop
// from 180 seconds down. Each tick shows "Resend your code in MM:SS"; the tick that finds 0 ends
// the wait at once (so 00:01 is the last time shown) and resets it. The wait ends with its owner.
class ResendCountdown {
public:
    static constexpr int kSeconds = 180;

    ResendCountdown() = default;
    ~ResendCountdown() { stop(); }
    ResendCountdown(const ResendCountdown&) = delete;
    ResendCountdown& operator=(const ResendCountdown&) = delete;

    // The label text of a tick.
    std::function<void(const std::string&)> onTick;
    // The wait is over.
    std::function<void()> onFinish;

    // Starts a wait; false (and nothing changes) while one runs.
    bool start();
    void stop();
    bool isRunning() const { return isTimerEnabled_; }
    int totalTime() const { return totalTime_; }

    static std::string text(int seconds);

private:
    void updateTime();

    std::shared_ptr<platform::Timer> countdownTimer_;
    int totalTime_ = kSeconds;
    bool isTimerEnabled_ = false;
};

} // namespace orvo
