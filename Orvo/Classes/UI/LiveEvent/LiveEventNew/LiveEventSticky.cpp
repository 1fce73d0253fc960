/*
 * Shows a sponsor's message in a one-line bar with a close button and counts down to its end.
 * apply stores the message and its two dates, then checkVisibility hides a message that is over or
 * shows the bar and starts a one-second timer. Each tick moves the message's own clock on, and the
 * last one hides the bar, stops the timer and tells the host. The host may be gone, so it is
 * looked up before each use.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventSticky.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/OpenStickyMessage.hpp"
#include "Classes/CustomView/LiveChat/LiveChatPanelView.hpp"
#include "Classes/CustomView/LiveChat/StickyCountdown.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <iostream>

namespace orvo {

namespace {

// Gives "0" when no profile is stored or it has no data.
std::string stickyUserId() {
    const auto profile = ProfileStore::read();
    return std::to_string(profile && profile->data ? profile->data->id : 0);
}

} // namespace

LiveEventSticky::LiveEventSticky(LiveEventStickyHost* host) : host_(host) {
    bar_ = std::make_shared<platform::UIView>();
    bar_->setBackgroundColor(ColorController::hexStringToUIColor("F9262F"));
    bar_->setAccessibilityIdentifier("liveEventSticky.bar");
    // Hidden until apply brings a message that is not over.
    bar_->setHidden(true);
    label_ = std::make_shared<platform::UILabel>();
    label_->setAccessibilityIdentifier("liveEventSticky.text");
    // The close button: a plain white title on the bar.
    close_ = std::make_shared<platform::UIButton>();
    close_->setTitle("X");
    close_->setTitleColor(platform::UIColor::white());
    close_->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
    close_->setAccessibilityIdentifier("liveEventSticky.close");
    close_->setFrame({0, 0, 44, LiveChatPanelView::stickyHeight});
    close_->addAction(platform::touchUpInside, [this](platform::UIControl&) { close(); });
    bar_->addSubview(label_);
    bar_->addSubview(close_);
}

LiveEventSticky::~LiveEventSticky() {
    stop();
}

// The same words as the label, without fonts. The separating spaces stay when a part is missing,
// so no message at all gives two spaces.
std::string LiveEventSticky::text() const {
    const DataSticky data = sticky_ ? sticky_->data.value_or(DataSticky{}) : DataSticky{};
    return data.timeDiff.value_or("") + " " + data.sponsorName.value_or("") + " " +
           data.dataDescription.value_or("");
}

// May be called again with a newer message: text and dates are replaced, while the tap recogniser
// and a running timer are kept.
void LiveEventSticky::apply(const StickyModel& sticky) {
    sticky_ = sticky;
    const DataSticky data = sticky.data.value_or(DataSticky{});
    endDate_ = sticky.data ? data.endDate.value_or(0) : 0;
    // The clock starts from the message's currentDate, not the device's time.
    now_ = sticky.data ? data.currentDate.value_or(0) : 0;
    const platform::TextAttributes plain{platform::UIFont::systemFont(13), platform::UIColor::white(),
                                         std::nullopt, std::nullopt};
    platform::NSAttributedString shown(data.timeDiff.value_or("") + " ", plain);
    shown.append(platform::NSAttributedString(
        data.sponsorName.value_or(""),
        {platform::UIFont::boldSystemFont(13), platform::UIColor::white(), std::nullopt, std::nullopt}));
    shown.append(platform::NSAttributedString(" " + data.dataDescription.value_or(""), plain));
    label_->setAttributedText(shown);
    // Added once only, or each further message would make one tap open the link once more. open
    // reads sticky_ at the time of the tap, so it uses the newest message.
    if (!tap_) {
        tap_ = std::make_shared<platform::UITapGestureRecognizer>();
        tap_->addAction([this](platform::UIGestureRecognizer&) { open(); });
        bar_->addGestureRecognizer(tap_);
    }
    checkVisibility();
    log("N/A", false);
}

void LiveEventSticky::checkVisibility() {
    if (StickyCountdown::between(now_, endDate_).isOver()) {
        bar_->setHidden(true);
        changed();
        return;
    }
    bar_->setHidden(false);
    changed();
    // The running timer reads now_ and endDate_ at each tick, so it serves a new message as well;
    // a second timer would move the clock two seconds per second.
    if (timer_) {
        return;
    }
    // A tick holds no background task: it only moves the message's clock on.
    const platform::WeakRef<LiveEventSticky> weakSelf(this);
    // The run loop holds this closure, so the part is reached weakly and a tick after its end does
    // nothing.
    timer_ = platform::RunLoop::main().scheduleTimer(1.0, true, [weakSelf](platform::Timer&) {
        if (auto* part = weakSelf.get()) {
            part->tick();
        }
    });
}

void LiveEventSticky::tick() {
    // With currentDate 100 and endDate 103, the first tick compares 101 with 103.
    now_ += 1;
    const auto left = StickyCountdown::between(now_, endDate_);
    std::cout << "Coming Soon " << left.text() << std::endl;
    if (!left.isOver()) {
        return;
    }
    bar_->setHidden(true);
    changed();
    // Stopped before the host is told, so a message applied from stickyExpired finds no timer and
    // can start its own.
    stop();
    if (auto* host = host_.get()) {
        host->stickyExpired();
    }
}

// Can be called repeatedly: timer_ is emptied after the first call, which also lets
// checkVisibility start a new one.
void LiveEventSticky::stop() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

// At width 320 the label runs from 12 to 276, where the 44-wide button begins.
void LiveEventSticky::layout(double width) {
    label_->setFrame({12, 0, width - 56, LiveChatPanelView::stickyHeight});
    close_->setFrame({width - 44, 0, 44, LiveChatPanelView::stickyHeight});
}

// Unlike close, this neither tells the host nor writes a log entry.
void LiveEventSticky::hide() {
    bar_->setHidden(true);
}

// Leaves the timer running, so the host still hears when the message expires.
void LiveEventSticky::close() {
    bar_->setHidden(true);
    changed();
    log("close", true);
}

void LiveEventSticky::open() {
    const DataSticky data = sticky_ ? sticky_->data.value_or(DataSticky{}) : DataSticky{};
    if (auto* host = host_.get()) {
        openStickyMessage(host->stickyOpener(), data.type, data.contentID, data.webviewURL);
    }
    log("clicked", true);
}

void LiveEventSticky::changed() {
    if (auto* host = host_.get()) {
        host->stickyChanged();
    }
}

// Closing during event 42 logs "42" and "close", while apply logs "N/A" for both. The date is the
// one the message came with, not the ticking clock.
void LiveEventSticky::log(const char* clickedType, bool withChannel) const {
    const DataSticky data = sticky_ ? sticky_->data.value_or(DataSticky{}) : DataSticky{};
    const auto* host = host_.get();
    const auto eventId = host ? host->stickyEventId() : std::nullopt;
    AnalyticManager::shared().logStickyAdsClicked(stickyUserId(), std::to_string(data.id.value_or(0)),
                                                  withChannel ? std::to_string(eventId.value_or(0)) : "N/A",
                                                  "live-event", clickedType, data.type.value_or(""),
                                                  std::to_string(data.currentDate.value_or(0)));
}

} // namespace orvo
