/*
 * Fills a small live card and keeps its countdown running. configureCell writes picture, title and
 * date, then picks one of three states: continue watching, playing now, or coming soon. In the
 * last one it stores the start in eventStart and starts a timer whose ticks go through updateTime.
 * That method rewrites the remaining time until the start is reached, then hands over to
 * showPlayingNow, which ends the timer. A card can be configured again for another item, so each
 * state has to set or undo what an earlier one left on the labels.
 */
#include "Classes/UI/Home/Lineup/LiveTVColCellView.hpp"

#include "Classes/UI/Home/Lineup/LiveCardParts.hpp"
#include "Classes/UI/Home/Lineup/LiveSchedule.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "Extension/ScheduleDate.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

// startCountdown was given this card, so its timer is stopped before the card goes away.
LiveTVColCellView::~LiveTVColCellView() {
    stopTimer();
}

std::string LiveTVColCellView::imageAddress(const std::string& image,
                                            const std::optional<graphql::MetaData>& meta) {
    if (platform::UIApplication::shared().canOpenURL(image)) {
        return image;
    }
    // The parts are joined with nothing between them: path "p/" and image "/a.jpg" give
    // "p/500/a.jpg". Without meta or an image path the address starts at "500".
    return (meta ? meta->image_path().value_or("") : std::string()) + "500" + image;
}

std::optional<std::string> LiveTVColCellView::scheduleText(const LiveTypeData& item,
                                                           const ScheduleDateTexts& dates) {
    if (item.todayDate.empty() || item.start.empty()) {
        return std::nullopt;
    }
    // The start goes into the line as the service wrote it, without conversion, since "WIB"
    // already names the service's zone.
    return dates.text(item.todayDate, false) + " - " + item.start + " WIB";
}

void LiveTVColCellView::stopTimer() {
    live_card::stopTimer(timer);
}

// Reached from configureCell for an item marked live and from updateTime once the start has come.
// It stops the timer itself, so no later tick can write a countdown over the "-" set here.
void LiveTVColCellView::showPlayingNow() {
    if (auto* block = commingSoonView.get()) {
        block->setHidden(true);
    }
    if (auto* badge = playingNowLabel.get()) {
        badge->setHidden(false);
    }
    if (auto* hours = hourShowLabel.get()) {
        hours->setText("-");
    }
    if (auto* status = statusLabel.get()) {
        status->setText("PLAYING NOW");
        status->setTextColor(UIColor::red());
    }
    stopTimer();
    if (auto* badge = liveLabel.get()) {
        badge->setHidden(false);
        roundCorners(*badge, platform::topLeft | platform::bottomRight, 8);
    }
}

void LiveTVColCellView::configureCell(const std::optional<LiveTypeData>& item,
                                      const std::optional<graphql::MetaData>& meta,
                                      const LiveCardTexts& texts) {
    // The picture comes before the check for an item because showPicture takes the optional item
    // itself and is to run for a card without one too.
    if (auto* picture = imageView.get()) {
        live_card::showPicture(*picture, item, meta);
    }
    if (!item) {
        return;
    }
    if (auto* title = titleLabel.get()) {
        title->setText(item->title.empty() ? " - " : item->title);
    }
    if (auto* date = dateLabel.get()) {
        date->setText(scheduleText(*item, texts.dates).value_or(" - "));
    }
    if (item->isContinueWatching) {
        // The casts give the list one element type, since the outlets are of different view
        // classes.
        for (platform::UIView* part :
             {commingSoonView.get(), static_cast<platform::UIView*>(playingNowLabel.get()),
              static_cast<platform::UIView*>(liveLabel.get())}) {
            if (part != nullptr) {
                part->setHidden(true);
            }
        }
        return;
    }
    // The item's own live mark wins over its day and start, which are not read in this case.
    if (item->isLive) {
        showPlayingNow();
        return;
    }
    // From here on the card is coming soon, so the badges and the countdown block are set back
    // from what showPlayingNow may have left on a reused card.
    if (auto* badge = liveLabel.get()) {
        badge->setHidden(true);
    }
    if (auto* status = statusLabel.get()) {
        status->setText("COOMING SOON");
        status->setTextColor(ColorController::hexStringToUIColor(""));
    }
    if (auto* block = commingSoonView.get()) {
        block->setHidden(false);
    }
    if (auto* badge = playingNowLabel.get()) {
        badge->setHidden(true);
    }
    // The earlier item's countdown must end before the timer field is given a new one.
    stopTimer();
    // The countdown value only switches the countdown on. The time shown is worked out from the
    // day and start, not from this number.
    if (item->countdown != 0 && !item->todayDate.empty() && !item->start.empty()) {
        eventDate = item->todayDate;
        eventTime = item->start;
        eventStart = texts.starts(eventDate, eventTime);
        // The timer is stored before the first updateTime, because that call may already stop it
        // when the start has passed or could not be read. Calling it here also fills the label
        // without waiting for a tick.
        timer = live_card::startCountdown(*this);
        updateTime();
        return;
    }
    if (item->countdown != 0) {
        eventDate = item->todayDate;
        eventTime = item->start;
        // With the day or the start missing there is nothing to count to, and clearing the old
        // start makes updateTime show "-" rather than the previous item's time.
        eventStart.reset();
    }
    if (auto* hours = hourShowLabel.get()) {
        hours->setText("-");
    }
}

void LiveTVColCellView::updateTime() {
    const auto start = eventStart;
    if (!start) {
        stopTimer();
        if (auto* hours = hourShowLabel.get()) {
            hours->setText("-");
        }
        return;
    }
    const auto now = platform::Date::now();
    // The start instant itself already counts as playing now, so a countdown never shows a
    // negative time.
    if (*start <= now) {
        showPlayingNow();
        return;
    }
    const auto left = live_schedule::timeLeft(now, *start);
    if (auto* hours = hourShowLabel.get()) {
        // With 2 hours, 5 minutes and 9 seconds left the label reads "02:05:09". From one full day
        // on only the days are written: 1 day and 5 hours gives "1 hari lagi".
        hours->setText(left.days < 1
                           ? live_schedule::padded(left.hours) + ":" + live_schedule::padded(left.minutes) +
                                 ":" + live_schedule::padded(left.seconds)
                           : std::to_string(left.days) + " hari lagi");
    }
}

void LiveTVColCellView::registerNib() {
    if (platform::UINib::exists("LiveTVColCellView")) {
        return;
    }
    // The name is registered with a function that builds the card in code, laid out for a 160 ×
    // 160 cell. Picture, title, date and foot strip follow one another downwards, and the strip's
    // 44 points from y 116 end exactly at the card's lower edge.
    platform::UINib::registerNib("LiveTVColCellView", [](platform::Object*) {
        auto card = std::make_shared<LiveTVColCellView>(CGRect{0, 0, 160, 160});
        auto content = card->contentView();
        content->setBackgroundColor(palette::surfaceGrey);
        content->layer()->setCornerRadius(8);
        content->setClipsToBounds(true);
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 160, 80});
        picture->setClipsToBounds(true);
        picture->setAccessibilityIdentifier("live.card.image");
        content->addSubview(picture);
        auto live = live_card::badge(CGRect{0, 0, 40, 18}, "LIVE", 10, UIColor::red());
        content->addSubview(live);
        auto onAir = live_card::badge(CGRect{96, 4, 60, 16}, "ON AIR", 9, UIColor::rgba(0, 0, 0, 0.6));
        content->addSubview(onAir);
        auto title = live_card::label(CGRect{6, 83, 148, 17}, 12, true, UIColor::white());
        content->addSubview(title);
        auto date = live_card::label(CGRect{6, 100, 148, 14}, 9, false, UIColor::lightGray());
        content->addSubview(date);
        // The status over the countdown: the card is too narrow for both on one line.
        auto foot = live_card::statusStrip(CGRect{0, 116, 160, 44}, 90, 10);
        foot.status->setFrame(CGRect{8, 4, 144, 16});
        foot.soon->setFrame(CGRect{8, 22, 90, 18});
        foot.hours->setFrame(CGRect{0, 1, 90, 16});
        content->addSubview(foot.strip);
        // The outlets are weak references. The views stay alive through the view tree, so they
        // have to be added to it before the local pointers go out of scope.
        card->titleLabel = title;
        card->imageView = picture;
        card->dateLabel = date;
        card->statusLabel = foot.status;
        card->hourShowLabel = foot.hours;
        card->commingSoonView = foot.soon;
        card->liveLabel = live;
        card->playingNowLabel = onAir;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

} // namespace orvo
