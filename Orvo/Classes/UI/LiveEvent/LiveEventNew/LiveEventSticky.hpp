#pragma once

#include "Core/Network/Models/StickyModel.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What the sticky-message part asks of the screen it shows on.
class LiveEventStickyHost : public virtual platform::Object {
public:
    // The message's time is up: a new one is asked for.
    virtual void stickyExpired() = 0;
    // The bar was shown or hidden: the chat panel lays it out again.
    virtual void stickyChanged() = 0;
    // The event the message is shown with (logged with a tap or a close).
    virtual std::optional<std::int64_t> stickyEventId() const = 0;
    // The screen a tap on the message opens from.
    virtual platform::UIViewController& stickyOpener() = 0;
};

// The live-event screen's sticky message: the sponsor's line over the chat, its countdown on the
// service's clock (a one-second tick that holds the part weakly), closing it and what a tap opens.
class LiveEventSticky : public virtual platform::Object {
public:
    explicit LiveEventSticky(LiveEventStickyHost* host);
    ~LiveEventSticky() override;

    const std::shared_ptr<platform::UIView>& bar() const { return bar_; }
    const std::shared_ptr<platform::UILabel>& label() const { return label_; }
    const std::shared_ptr<platform::UIButton>& closeButton() const { return close_; }
    // Whether the countdown of a shown message is running.
    bool isCounting() const { return timer_ != nullptr; }
    const std::shared_ptr<platform::Timer>& timer() const { return timer_; }
    // "timeDiff sponsorName description" of the stored message.
    std::string text() const;

    // A message of any status: shown while its end date is ahead on the service's clock.
    void apply(const StickyModel& sticky);
    // The bar's label and close button across `width`.
    void layout(double width);
    // The bar hides without a log (the screen turned to landscape).
    void hide();
    // The close button: the bar hides and the close is logged.
    void close();
    void stop();

private:
    void checkVisibility();
    void tick();
    void open();
    void log(const char* clickedType, bool withChannel) const;
    void changed();

    platform::WeakRef<LiveEventStickyHost> host_;
    std::shared_ptr<platform::UIView> bar_;
    std::shared_ptr<platform::UILabel> label_;
    std::shared_ptr<platform::UIButton> close_;
    std::shared_ptr<platform::UITapGestureRecognizer> tap_;
    std::shared_ptr<platform::Timer> timer_;
    std::optional<StickyModel> sticky_;
    std::int64_t endDate_ = 0;
    std::int64_t now_ = 0;
};

} // namespace orvo
