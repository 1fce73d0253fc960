/*
 * Shows a sponsor's message and counts down to its end. Applying a message stores its text and
 * both dates, then decides whether the bar is visible and whether a timer must start. Each tick
 * moves the stored clock on by one second, until the end hides the bar, stops the timer and tells
 * the host. The timer and the optional background task are released together by `stop`.
 */
#include "Classes/CustomView/LiveChat/StickyMessageBar.hpp"

#include "Classes/CustomView/LiveChat/StickyCountdown.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <algorithm>
#include <iostream>

namespace orvo {

namespace {

constexpr double kTextInset = 12;
constexpr double kCloseWidth = 44;

// The bar's own view, so that whoever sets its frame (the screen, or the chat panel it moves into)
// gets a whole bar: the text fills the room left of the close button on one line (a longer one
// ends in an ellipsis) and the button keeps to the trailing edge.
class StickyBarView final : public platform::UIView {
public:
    StickyBarView(platform::UILabel* text, platform::UIButton* close) : text_(text), close_(close) {}

    void layoutSubviews() override {
        UIView::layoutSubviews();
        const platform::CGSize size = bounds().size;
        // At a width of 375 the text spans 12 to 331 and the button the last 44; the clamps keep
        // narrow bars from getting negative sizes or positions.
        text_->setFrame({kTextInset, 0, std::max(0.0, size.width - kTextInset - kCloseWidth), size.height});
        close_->setFrame({std::max(0.0, size.width - kCloseWidth), 0, kCloseWidth, size.height});
    }

private:
    // Subviews of this view, which keeps them.
    platform::UILabel* text_;
    platform::UIButton* close_;
};

} // namespace

StickyMessageBar::StickyMessageBar(StickyMessageHost* host, StickyMessageStyle style)
    : host_(host), style_(std::move(style)) {
    label_ = std::make_shared<platform::UILabel>();
    close_ = std::make_shared<platform::UIButton>();
    // The label and button must exist first, because the bar's view takes plain pointers to them.
    bar_ = std::make_shared<StickyBarView>(label_.get(), close_.get());
    bar_->setBackgroundColor(palette::chatRed);
    bar_->setAccessibilityIdentifier(style_.identifierPrefix + ".bar");
    bar_->setHidden(true);
    label_->setAccessibilityIdentifier(style_.identifierPrefix + ".text");
    label_->setNumberOfLines(1);
    label_->setLineBreakMode(platform::NSLineBreakMode::byTruncatingTail);
    close_->setTitle("X");
    close_->setTitleColor(platform::UIColor::white());
    close_->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
    close_->setAccessibilityIdentifier(style_.identifierPrefix + ".close");
    close_->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        // Closing only hides the bar: the countdown runs on, so the host still hears when the
        // message expires.
        bar_->setHidden(true);
        if (auto* host = host_.get()) {
            host->stickyClosed(message_);
        }
    });
    bar_->addSubview(label_);
    bar_->addSubview(close_);
}

StickyMessageBar::~StickyMessageBar() {
    // Ends the repeating timer and any background task, which would otherwise outlast the bar.
    stop();
}

std::string StickyMessageBar::text() const {
    // A missing part leaves its separating spaces, so an empty message gives two spaces.
    return message_.timeDiff.value_or("") + " " + message_.sponsorName.value_or("") + " " +
           message_.dataDescription.value_or("");
}

void StickyMessageBar::apply(const StickyModel& sticky) {
    message_ = sticky.data.value_or(DataSticky{});
    // A missing end date becomes 0, which counts as over for any clock value from 0 up.
    endDate_ = message_.endDate.value_or(0);
    now_ = message_.currentDate.value_or(0);
    const platform::TextAttributes plain{platform::UIFont::systemFont(13), platform::UIColor::white(),
                                         std::nullopt, std::nullopt};
    platform::NSAttributedString shown(message_.timeDiff.value_or("") + " ", plain);
    shown.append(platform::NSAttributedString(
        message_.sponsorName.value_or(""),
        {platform::UIFont::boldSystemFont(13), platform::UIColor::white(), std::nullopt, std::nullopt}));
    shown.append(platform::NSAttributedString(" " + message_.dataDescription.value_or(""), plain));
    label_->setAttributedText(shown);
    // The recogniser is added once, however many messages are applied; its handler reads
    // `message_` at the time of the tap, so it reports the current one.
    if (!tap_) {
        tap_ = std::make_shared<platform::UITapGestureRecognizer>();
        tap_->addAction([this](platform::UIGestureRecognizer&) {
            if (auto* host = host_.get()) {
                host->stickyTapped(message_);
            }
        });
        bar_->addGestureRecognizer(tap_);
    }
    checkVisibility();
}

void StickyMessageBar::checkVisibility() {
    const bool over = StickyCountdown::between(now_, endDate_).isOver();
    bar_->setHidden(over);
    if (auto* host = host_.get()) {
        host->stickyChanged(!over);
    }
    // A running timer is kept, since its ticks read the new dates from the fields; a second one
    // would count twice as fast. If the new message is already over, the next tick of a running
    // timer stops it and reports the expiry.
    if (!over && !timer_) {
        startCounting();
    }
}

void StickyMessageBar::startCounting() {
    const platform::WeakRef<StickyMessageBar> weakSelf(this);
    timer_ = platform::RunLoop::main().scheduleTimer(1.0, true, [weakSelf](platform::Timer&) {
        if (auto* part = weakSelf.get()) {
            part->tick();
        }
    });
    if (!style_.holdsBackgroundTask) {
        return;
    }
    // One background task for the whole countdown, ended with it.
    endBackgroundTask();
    // If the system's background time runs out first, the handler ends the task but leaves the
    // timer in place.
    task_ = platform::UIBackgroundTasks::shared().beginBackgroundTask([weakSelf] {
        if (auto* part = weakSelf.get()) {
            part->endBackgroundTask();
        }
    });
}

void StickyMessageBar::tick() {
    // The clock advances by ticks from the service's date, so the device's own date setting plays
    // no part.
    now_ += 1;
    const auto left = StickyCountdown::between(now_, endDate_);
    std::cout << "Coming Soon " << left.text() << std::endl;
    if (!left.isOver()) {
        return;
    }
    bar_->setHidden(true);
    // Stops before calling the host, so that a message applied from within `stickyExpired` finds
    // no timer and starts a fresh countdown that nothing here cancels.
    stop();
    if (auto* host = host_.get()) {
        host->stickyChanged(false);
        host->stickyExpired();
    }
}

void StickyMessageBar::hide() {
    bar_->setHidden(true);
}

void StickyMessageBar::stop() {
    if (timer_) {
        timer_->invalidate();
        // Clearing the pointer makes `isCounting` false and lets `checkVisibility` start again;
        // repeated calls do nothing more.
        timer_.reset();
    }
    endBackgroundTask();
}

void StickyMessageBar::endBackgroundTask() {
    if (task_) {
        platform::UIBackgroundTasks::shared().endBackgroundTask(*task_);
        // Forgetting the identifier ensures that the same task is not ended twice.
        task_.reset();
    }
}

} // namespace orvo
