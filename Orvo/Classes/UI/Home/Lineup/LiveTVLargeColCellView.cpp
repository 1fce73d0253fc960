/*
 * Fills a large live card and lets the clock decide its state. configureCell first ends any
 * earlier countdown, then either shows watching progress or stores the item's start and starts a
 * timer. Each tick runs updateTime, which compares the start with now and passes the outcome to
 * setLiveState, the method that switches badges, status and countdown block together. Unlike the
 * small card, this one doesn't read the item's live mark or its countdown value. Once the start
 * has passed, the timer is stopped and the card stays in its live state until it is configured
 * again.
 */
#include "Classes/UI/Home/Lineup/LiveTVLargeColCellView.hpp"

#include "Classes/UI/Home/Lineup/LiveCardParts.hpp"
#include "Classes/UI/Home/Lineup/LiveTVColCellView.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

LiveTVLargeColCellView::~LiveTVLargeColCellView() {
    stopTimer();
}

void LiveTVLargeColCellView::stopTimer() {
    live_card::stopTimer(timer);
}

void LiveTVLargeColCellView::configureCell(const std::optional<LiveTypeData>& item,
                                           const std::optional<graphql::MetaData>& meta,
                                           const LiveCardTexts& texts) {
    if (auto* picture = imageView.get()) {
        live_card::showPicture(*picture, item, meta);
    }
    if (!item) {
        return;
    }
    if (auto* date = dateLabel.get()) {
        // The small card's method writes this line, so both cards show the day and start in the
        // same form; a change there shows here too.
        date->setText(LiveTVColCellView::scheduleText(*item, texts.dates).value_or("-"));
    }
    if (auto* hours = hourShowLabel.get()) {
        hours->setText("-");
    }
    // Stopping ahead of the branches below means that neither a continue-watching item nor one
    // without a start is overwritten by the previous item's ticks.
    stopTimer();
    if (item->isContinueWatching) {
        // The date is hidden along with the live parts, as a continue-watching card shows the
        // progress bar instead. The branches below for other items show the date again and hide
        // the bar.
        for (platform::UIView* part :
             {commingSoonView.get(), static_cast<platform::UIView*>(playingNowLabel.get()),
              static_cast<platform::UIView*>(dateLabel.get()),
              static_cast<platform::UIView*>(liveLabel.get())}) {
            if (part != nullptr) {
                part->setHidden(true);
            }
        }
        if (auto* bar = progressView.get()) {
            bar->setHidden(false);
            // A zero duration would divide by zero, so the bar is left alone then. The casts keep
            // the fraction: 30 watched of 120 gives 0.25.
            if (item->duration != 0) {
                bar->setProgress(static_cast<float>(item->lastDuration) / static_cast<float>(item->duration),
                                 true);
            }
        }
        return;
    }
    if (auto* date = dateLabel.get()) {
        date->setHidden(false);
    }
    if (auto* bar = progressView.get()) {
        bar->setHidden(true);
    }
    if (auto* badge = playingNowLabel.get()) {
        badge->layer()->setCornerRadius(8);
    }
    // The live badge and the countdown block both start hidden; the first updateTime shows the one
    // that fits. Without a readable start both stay hidden.
    if (auto* badge = liveLabel.get()) {
        roundCorners(*badge, platform::topLeft | platform::bottomRight, 8);
        badge->setHidden(true);
    }
    if (auto* block = commingSoonView.get()) {
        block->setHidden(true);
    }
    eventDate = item->todayDate;
    eventTime = item->start;
    // An item without a day or start gets no timer, and its hour label keeps the "-" written
    // above.
    if (eventDate.empty() || eventTime.empty()) {
        return;
    }
    eventStart = texts.starts(eventDate, eventTime);
    // The timer must be in its field before updateTime runs, since that call stops it at once for
    // a start that is past or unreadable.
    timer = live_card::startCountdown(*this);
    updateTime();
}

void LiveTVLargeColCellView::updateTime() {
    const auto start = eventStart;
    // The texts were there but named no date, so ticking on would change nothing.
    if (!start) {
        stopTimer();
        return;
    }
    const auto now = platform::Date::now();
    // The field is refreshed even on the tick that finds the start passed, so its parts may then
    // be zero or negative: 3 seconds after the start, seconds is -3.
    timeLeft = live_schedule::timeLeft(now, *start);
    // The comparison is strict, as in the section's tap handling: at the exact start instant the
    // card still counts down and a tap still shows the sheet.
    if (*start < now) {
        // A card never turns back from playing now: its countdown is over.
        setLiveState(true);
        stopTimer();
        return;
    }
    setLiveState(false);
    if (auto* hours = hourShowLabel.get()) {
        // With 2 hours, 5 minutes and 9 seconds left the label reads "02h:05m:09s"; with 3 days
        // and 4 hours it reads "3 Days", dropping the hours.
        hours->setText(timeLeft->days < 1 ? live_schedule::padded(timeLeft->hours) +
                                                "h:" + live_schedule::padded(timeLeft->minutes) +
                                                "m:" + live_schedule::padded(timeLeft->seconds) + "s"
                                          : std::to_string(timeLeft->days) + " Days");
    }
}

// The countdown block is shown exactly when the two badges are hidden. It runs on every tick, so
// it only sets values and must not build on the state before it.
void LiveTVLargeColCellView::setLiveState(bool live) {
    if (auto* badge = liveLabel.get()) {
        badge->setHidden(!live);
    }
    if (auto* status = statusLabel.get()) {
        status->setText(live ? "PLAYING NOW" : "COMING SOON");
        status->setTextColor(live ? UIColor::red() : ColorController::hexStringToUIColor(""));
    }
    if (auto* badge = playingNowLabel.get()) {
        badge->setHidden(!live);
    }
    if (auto* block = commingSoonView.get()) {
        block->setHidden(live);
    }
}

void LiveTVLargeColCellView::registerNib() {
    if (platform::UINib::exists("LiveTVLargeColCellView")) {
        return;
    }
    platform::UINib::registerNib("LiveTVLargeColCellView", [](platform::Object*) {
        // The layout width matches a row 390 points wide, for which the family's card size gives
        // 390 - 16 = 374. The flexible masks below adapt the parts when the real card is wider or
        // narrower.
        constexpr double width = 374;
        auto card = std::make_shared<LiveTVLargeColCellView>(CGRect{0, 0, width, 270});
        card->setBackgroundColor(UIColor::clear());
        auto content = card->contentView();
        content->setBackgroundColor(palette::surfaceGrey);
        content->layer()->setCornerRadius(8);
        content->setClipsToBounds(true);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, width, 206});
        picture->setClipsToBounds(true);
        picture->setAutoresizingMask(platform::flexibleWidth);
        picture->setAccessibilityIdentifier("live.large.card.image");
        content->addSubview(picture);
        auto live = live_card::badge(CGRect{0, 0, 48, 22}, "LIVE", 11, UIColor::red());
        content->addSubview(live);
        // The bar covers the picture's last 4 points, from 202 to 206, so it has to be added after
        // the picture to lie on top.
        auto bar = std::make_shared<platform::UIProgressView>(CGRect{0, 202, width, 4});
        bar->setAutoresizingMask(platform::flexibleWidth);
        content->addSubview(bar);
        auto date = live_card::label(CGRect{12, 212, width - 24, 18}, 12, false, UIColor::lightGray());
        date->setAutoresizingMask(platform::flexibleWidth);
        content->addSubview(date);
        auto foot = live_card::statusStrip(CGRect{0, 234, width, 36}, 118, 12);
        content->addSubview(foot.strip);
        // The badge sits inside the strip, from x 264 to 362, which leaves 12 points at the right.
        // Its flexible left margin keeps that gap at other widths.
        auto onAir = live_card::badge(CGRect{width - 110, 7, 98, 22}, "ON AIR", 11, UIColor::red());
        onAir->setAutoresizingMask(platform::flexibleLeftMargin);
        foot.strip->addSubview(onAir);
        card->imageView = picture;
        card->dateLabel = date;
        card->statusLabel = foot.status;
        card->hourShowLabel = foot.hours;
        card->commingSoonView = foot.soon;
        card->liveLabel = live;
        card->progressView = bar;
        card->playingNowLabel = onAir;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
