/*
 * Counts down to a release moment by advancing its own stored time rather than reading a clock.
 * start schedules a repeating timer whose ticks go through updateTime, which formats what is left
 * with remaining and writes it to the label. The host must set both moments before the first tick.
 */
#include "Classes/CustomView/ComingSoonCountdown.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

namespace {

constexpr const char* kComingSoonPrefix = "Coming soon ";

std::string countdownPart(std::int64_t value) {
    if (value < 1) {
        return "00";
    }
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

} // namespace

std::string ComingSoonCountdown::remaining(std::int64_t current, std::int64_t release) {
    const std::int64_t left = release - current;
    if (left <= 0) {
        return "00:00:00";
    }
    // Hours take the whole quotient, so 90061 seconds left gives 25:01:01.
    return countdownPart(left / 3600) + ":" + countdownPart(left % 3600 / 60) + ":" +
           countdownPart(left % 60);
}

void ComingSoonCountdown::updateTime(platform::UILabel& label) {
    // The time moves on before it is compared: with one second left, the first tick already shows
    // "Playing Now".
    ++currentDateInt;
    const std::string left = remaining(currentDateInt, releaseDateQuizInt);
    label.setHidden(false);
    if (left == "00:00:00") {
        label.setAttributedText(std::nullopt);
        label.setText("Playing Now");
    } else {
        platform::NSAttributedString text(
            kComingSoonPrefix, platform::TextAttributes{std::nullopt, platform::UIColor(0, 0, 0, 1)});
        text.append(platform::NSAttributedString(left));
        label.setAttributedText(text);
    }
    label.sizeToFit();
}

void ComingSoonCountdown::start(platform::UILabel& label) {
    // An earlier timer must end first, or two would advance currentDateInt twice a second.
    stop();
    // The weak reference lets the label go away while the timer runs; the next tick then stops it.
    // The captured this stays valid because the destructor calls stop.
    platform::WeakRef<platform::UILabel> shown(&label);
    timer_ = platform::RunLoop::main().scheduleTimer(1.0, true, [this, shown](platform::Timer&) {
        if (auto* target = shown.get()) {
            updateTime(*target);
        } else {
            stop();
        }
    });
}

void ComingSoonCountdown::stop() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

} // namespace orvo
