// The live-event screen's sticky message: the sponsor's line over the chat, its countdown on the
// service's clock, and what a tap opens.
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/OpenStickyMessage.hpp"
#include "Classes/CustomView/LiveChat/StickyCountdown.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <iostream>

namespace orvo {

namespace {

// Without a stored profile, or with one that has no data, the id is logged as "0".
std::string liveEventStickyUserId() {
    const auto profile = ProfileStore::read();
    return std::to_string(profile && profile->data ? profile->data->id : 0);
}

// withChannel separates the two uses: false when a message is displayed, which logs "N/A" as the
// channel and takes the type from the message, and true for a close or a tap, which logs the event
// id and typeSticky.
void logLiveEventSticky(const LiveEventNewViewController& screen, const char* clickedType, bool withChannel) {
    const DataSticky data =
        screen.stickyMetadata ? screen.stickyMetadata->data.value_or(DataSticky{}) : DataSticky{};
    AnalyticManager::shared().logStickyAdsClicked(
        liveEventStickyUserId(), std::to_string(data.id.value_or(0)),
        withChannel ? std::to_string(screen.selectedEventId.value_or(0)) : "N/A", "live-event", clickedType,
        withChannel ? screen.typeSticky.value_or("") : data.type.value_or(""),
        std::to_string(data.currentDate.value_or(0)));
}

} // namespace

// Missing parts become empty strings but the spaces stay, so a message with nothing in it gives
// two spaces.
std::string LiveEventNewViewController::stickyText() const {
    const DataSticky data = stickyMetadata ? stickyMetadata->data.value_or(DataSticky{}) : DataSticky{};
    return data.timeDiff.value_or("") + " " + data.sponsorName.value_or("") + " " +
           data.dataDescription.value_or("");
}

void LiveEventNewViewController::applyStickyMessage(const StickyModel& sticky) {
    stickyMetadata = sticky;
    const DataSticky data = sticky.data.value_or(DataSticky{});
    // A message without data sets both dates to 0, so that no dates of an earlier message remain.
    endDateSticky = sticky.data ? data.endDate.value_or(0) : 0;
    currentDateStickyInt = sticky.data ? data.currentDate.value_or(0) : 0;
    stickyID = data.contentID;
    urlSticky = data.webviewURL;
    typeSticky = data.type;
    const platform::TextAttributes plain{platform::UIFont::systemFont(13), platform::UIColor::white(),
                                         std::nullopt, std::nullopt};
    const std::string prefix = data.timeDiff.value_or("") + " ";
    platform::NSAttributedString text(prefix, plain);
    // The sponsor's name alone is bold, which is why the line is put together from three pieces.
    text.append(platform::NSAttributedString(
        data.sponsorName.value_or(""),
        {platform::UIFont::boldSystemFont(13), platform::UIColor::white(), std::nullopt, std::nullopt}));
    text.append(platform::NSAttributedString(" " + data.dataDescription.value_or(""), plain));
    lblDescStickyMessage->setAttributedText(text);
    // The recognizer is added once and reused. Another one for every new message would make a
    // single tap open the page several times.
    if (!stickyTap_) {
        stickyTap_ = std::make_shared<platform::UITapGestureRecognizer>();
        stickyTap_->addAction([this](platform::UIGestureRecognizer&) { openWebview(); });
        viewStickyMessage->addGestureRecognizer(stickyTap_);
    }
    checkStickyVisibility();
    logLiveEventSticky(*this, "N/A", false);
}

void LiveEventNewViewController::checkStickyVisibility() {
    if (StickyCountdown::between(currentDateStickyInt, endDateSticky).isOver()) {
        viewStickyMessage->setHidden(true);
        // layoutChatPanel passes the bar on to the panel's place, so it runs after each change to
        // the bar's hidden state.
        layoutChatPanel();
        return;
    }
    viewStickyMessage->setHidden(false);
    layoutChatPanel();
    // A running timer also serves a new message, because each tick reads the dates from the
    // members and not from a copy.
    if (timerSticky) {
        return;
    }
    // A tick holds no background task: it only moves the message's clock on.
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    timerSticky = platform::RunLoop::main().scheduleTimer(1.0, true, [weakSelf](platform::Timer&) {
        if (auto* screen = weakSelf.get()) {
            screen->updateStickyTime();
        }
    });
}

void LiveEventNewViewController::updateStickyTime() {
    // The service's date is moved on by one for each one-second tick, so a wrong device clock does
    // no harm. With a current date of 100 and an end of 160, the first tick compares 101 with 160.
    currentDateStickyInt += 1;
    const auto left = StickyCountdown::between(currentDateStickyInt, endDateSticky);
    std::cout << "Coming Soon " << left.text() << std::endl;
    if (!left.isOver()) {
        return;
    }
    viewStickyMessage->setHidden(true);
    layoutChatPanel();
    // The timer has to be gone before the next message is requested, since checkStickyVisibility
    // starts a new one only when timerSticky is empty.
    stopStickyTimer();
    presenter->getStickyMessage(selectedEventId.value_or(0));
}

void LiveEventNewViewController::stopStickyTimer() {
    if (timerSticky) {
        timerSticky->invalidate();
        // Invalidating is not enough: other methods take a non-null timerSticky to mean that a
        // countdown is running.
        timerSticky.reset();
    }
}

// Hides the bar but lets the timer run on, so the next message is still requested when this one's
// time is up.
void LiveEventNewViewController::hideStickyMessage() {
    viewStickyMessage->setHidden(true);
    layoutChatPanel();
    logLiveEventSticky(*this, "close", true);
}

void LiveEventNewViewController::openWebview() {
    openStickyMessage(*this, typeSticky, stickyID, urlSticky);
    logLiveEventSticky(*this, "clicked", true);
}

} // namespace orvo
