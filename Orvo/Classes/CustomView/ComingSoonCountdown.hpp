#pragma once

#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UILabel.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

// The coming-soon countdown of a poster card. Its host gives the release moment and the current
// moment (seconds since 1970); each tick moves the current moment on by one second, then writes
// "Coming soon " and the hours, minutes and seconds left (hours not capped at 24), or "Playing Now"
// once nothing is left. A tick begins no background task.
class ComingSoonCountdown {
public:
    std::int64_t releaseDateQuizInt = 0;
    std::int64_t currentDateInt = 0;

    // One tick on `label`: shown, with the attributed countdown (its prefix in black) or the plain
    // "Playing Now", sized to fit.
    void updateTime(platform::UILabel& label);
    // Ticks `label` once a second on the main run loop until stop() or until the countdown or the
    // label goes away.
    void start(platform::UILabel& label);
    void stop();

    // "HH:MM:SS" from `current` to `release`; a part below 1 is "00".
    static std::string remaining(std::int64_t current, std::int64_t release);

    ~ComingSoonCountdown() { stop(); }

private:
    std::shared_ptr<platform::Timer> timer_;
};

} // namespace orvo
