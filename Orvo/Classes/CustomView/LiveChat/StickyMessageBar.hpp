#pragma once

#include "Core/Network/Models/StickyModel.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIBackgroundTasks.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What the sticky-message bar asks of the screen it shows on.
class StickyMessageHost : public virtual platform::Object {
public:
    // The message's time is up: the bar has hidden and its countdown stopped; a new one is due.
    virtual void stickyExpired() = 0;
    // A message was applied or ran out: the bar is `shown` or hidden now.
    virtual void stickyChanged(bool shown) = 0;
    // A tap on the message, and its close button (the bar has hidden).
    virtual void stickyTapped(const DataSticky& message) = 0;
    virtual void stickyClosed(const DataSticky& message) = 0;
};

// How a screen shows its bar: the prefix of its views' accessibility identifiers (".bar", ".text",
// ".close") and whether its countdown holds a background task while it runs.
struct StickyMessageStyle {
    std::string identifierPrefix;
    bool holdsBackgroundTask = false;
};

// A sponsor's sticky message over a live screen's chat: "timeDiff sponsor description" (the
// sponsor in bold) on a red bar with a close button, shown while its end date is ahead on the
// service's clock, which a one-second tick moves on. The tick holds the bar weakly; the screen
// owns the bar and sets its frame (the text and the button follow it), and hears of taps, closes
// and the end.
class StickyMessageBar : public virtual platform::Object {
public:
    static constexpr double height = 40;

    StickyMessageBar(StickyMessageHost* host, StickyMessageStyle style);
    ~StickyMessageBar() override;

    const std::shared_ptr<platform::UIView>& bar() const { return bar_; }
    const std::shared_ptr<platform::UILabel>& label() const { return label_; }
    const std::shared_ptr<platform::UIButton>& closeButton() const { return close_; }
    const std::shared_ptr<platform::Timer>& timer() const { return timer_; }
    bool isCounting() const { return timer_ != nullptr; }
    // The message applied last (empty before any) and the service's clock as counted here.
    const DataSticky& message() const { return message_; }
    std::int64_t now() const { return now_; }
    // "timeDiff sponsorName description" of the message.
    std::string text() const;

    void apply(const StickyModel& sticky);
    // The bar hides; the countdown runs on.
    void hide();
    // The countdown stops (and its background task ends).
    void stop();

private:
    void checkVisibility();
    void startCounting();
    void tick();
    void endBackgroundTask();

    platform::WeakRef<StickyMessageHost> host_;
    StickyMessageStyle style_;
    std::shared_ptr<platform::UIView> bar_;
    std::shared_ptr<platform::UILabel> label_;
    std::shared_ptr<platform::UIButton> close_;
    std::shared_ptr<platform::UITapGestureRecognizer> tap_;
    std::shared_ptr<platform::Timer> timer_;
    std::optional<platform::UIBackgroundTaskIdentifier> task_;
    DataSticky message_;
    std::int64_t endDate_ = 0;
    std::int64_t now_ = 0;
};

} // namespace orvo
