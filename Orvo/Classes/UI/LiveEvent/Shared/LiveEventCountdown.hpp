#pragma once

#include "platform/foundation/Timer.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvo {

// A once-a-second countdown of an upcoming event, from the seconds between the service's clock
// (`currentDate`) and the start (`liveAt`). Each tick writes `prefix` and the time left, then counts
// one second down; the first tick comes one second after the start. At zero it writes
// `playingText` once and stops. The timer ends with the countdown.
class LiveEventCountdown {
public:
    struct Style {
        std::string prefix;
        std::string playingText;
        // "HH:MM:SS" always, or hours only from one hour on.
        bool forceHours = false;
    };
    using Show = std::function<void(const std::string& text, bool playing)>;

    LiveEventCountdown() = default;
    LiveEventCountdown(const LiveEventCountdown&) = delete;
    LiveEventCountdown& operator=(const LiveEventCountdown&) = delete;
    ~LiveEventCountdown() { stop(); }

    void start(std::int64_t secondsLeft, Style style, Show show);
    void stop();
    bool isRunning() const;

    // The text of one tick with `secondsLeft`.
    static std::string text(const Style& style, std::int64_t secondsLeft);

private:
    void tick();

    std::int64_t secondsLeft_ = 0;
    Style style_;
    Show show_;
    std::shared_ptr<platform::Timer> timer_;
};

} // namespace orvo
