/*
 * Plays one event at a time in a player it creates itself, and shows an error panel or an alert
 * when it cannot. play fills in the labels, clears the previous item and starts a check of the
 * stream's duration; that check ends either in playStream, which hands the player a link record
 * and tells the host, or in showError. playing_ and isWaitingIsAssetValid_ tie the asynchronous
 * check to the latest play call, so a late answer for a different event is dropped. The outlets
 * must be in place before play is called. The host is looked up at each use and may be gone.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPlayback.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIAlertAction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

namespace {

// Passed to the countdown as its prefix and cut off again by length in startCountdown, so both
// must use this same constant.
constexpr const char* kComingSoon = "Coming Soon ";

// The player's link record made from an event's details.
GetLinkModel linkOfDetails(const LiveEventDetailsEntity& details) {
    GetLinkModel link;
    link.meta = details.meta;
    link.status = details.status;
    DataLink data;
    // Without an event the link still carries a DataLink, with its fields at their defaults.
    if (details.data) {
        const auto& event = *details.data;
        data.id = event.id;
        data.title = event.title;
        data.contentName = event.assetsName;
        data.url = event.url;
        data.vmap = event.vmap;
        data.adsList = event.adsList;
        data.gpt = event.gpt;
        data.liveEventCategory = event.liveEventCategory;
        data.convivaParams = event.convivaParams;
    }
    link.data = std::move(data);
    return link;
}

} // namespace

LiveEventPlayback::LiveEventPlayback(LiveEventPlaybackHost* host)
    : player_(ModuleBuilder::createNPlayerModule()), host_(host) {}

// Stops the countdown and the player session, so that neither outlasts this object's use of them.
LiveEventPlayback::~LiveEventPlayback() {
    end();
}

void LiveEventPlayback::end() {
    timer_.stop();
    // A player whose view was never loaded is left alone, since no session needs ending there.
    if (player_ && player_->isViewLoaded()) {
        player_->endPlaybackSession();
    }
}

// Expects details that contain an event: the data is dereferenced without a test, so the caller
// must check it first.
void LiveEventPlayback::play(const LiveEventDetailsEntity& details, LiveEventType type) {
    const auto& event = *details.data;
    // Stored before the check starts, because the callback compares it with the event it was
    // started for.
    playing_ = event;
    type_ = type;
    outlets_.titleLabel->setText(event.title.value_or(""));
    timer_.stop();
    outlets_.statusLabel->setHidden(type == LiveEventType::missedEvent);
    if (type == LiveEventType::liveEvent) {
        outlets_.statusLabel->setText("Playing Now");
    } else if (type == LiveEventType::upcomingEvent) {
        outlets_.statusLabel->setText("Coming Soon");
        // Only an upcoming event counts down; the stop above has already ended any countdown from
        // the item before.
        startCountdown(event.liveAt, event.currentDate);
    } else {
        outlets_.statusLabel->setText("");
    }
    outlets_.errorView->setHidden(true);
    outlets_.playerArea->setHidden(false);
    player_->waitForItem();
    player_->destroyAdsManager();
    player_->nameItem(event.id.value_or(0), event.title.value_or(""));
    // Raised before validateAsset, since its callback does nothing while the flag is down.
    isWaitingIsAssetValid_ = true;
    const std::string url = event.url.value_or("");
    if (!platform::URL::parse(url)) {
        // An address that does not parse can never play.
        isWaitingIsAssetValid_ = false;
        stopLoadingIndicator();
        showError(LiveEventPlaybackError::video, std::string());
        return;
    }
    validateAsset(url, details);
    // An address that does not parse has returned by now, so only events whose stream is really
    // checked are logged.
    AnalyticManager::shared().logChannelClicked(std::to_string(event.id.value_or(0)),
                                                eventValue(event.title));
}

// The address must parse, as it is dereferenced at once; play has tested it before calling.
void LiveEventPlayback::validateAsset(const std::string& url, const LiveEventDetailsEntity& details) {
    auto asset = std::make_shared<platform::AVAsset>(*platform::URL::parse(url));
    const platform::WeakRef<LiveEventPlayback> weakSelf(this);
    // Only the check of the event prepared last may start or stop playback.
    const auto expected = details;
    asset->loadDurationAsynchronously([weakSelf, asset, expected](platform::CMTime duration) {
        auto* part = weakSelf.get();
        if (!part || !part->isWaitingIsAssetValid_ || part->playing_ != expected.data) {
            return;
        }
        // Accepts an endless stream, or one with a real length other than zero. Zero and durations
        // that are not numbers fall through to the video error.
        if (duration.indefinite || (duration.isNumeric() && duration.seconds() != 0)) {
            part->playStream(expected);
            return;
        }
        part->stopLoadingIndicator();
        part->isWaitingIsAssetValid_ = false;
        part->showError(LiveEventPlaybackError::video, std::string());
    });
}

void LiveEventPlayback::playStream(const LiveEventDetailsEntity& details) {
    stopLoadingIndicator();
    // Lowered so that a further answer to the same check cannot start playback twice.
    isWaitingIsAssetValid_ = false;
    // Everything that is not live, upcoming events included, is played as missedEvent.
    const auto playerType =
        type_ == LiveEventType::liveEvent ? NPlayerType::liveEvent : NPlayerType::missedEvent;
    player_->playLink(linkOfDetails(details), playerType, std::string());
    // The host is told after playLink, so it can adjust the player's controls with the new link
    // already handed over.
    if (auto* host = host_.get()) {
        host->streamStarted();
    }
}

void LiveEventPlayback::stopLoadingIndicator() {
    player_->showLoading(false);
}

// Both dates come from the event's details, so liveAt 1000 and now 940 give a countdown of 60
// whatever the device's clock says.
void LiveEventPlayback::startCountdown(std::int64_t liveAt, std::int64_t now) {
    const platform::WeakRef<LiveEventPlayback> weakSelf(this);
    timer_.start(liveAt - now, {kComingSoon, "Playing Now", true},
                 [weakSelf](const std::string& text, bool playing) {
                     auto* part = weakSelf.get();
                     if (!part) {
                         return;
                     }
                     if (playing) {
                         part->outlets_.statusLabel->setText(text);
                         return;
                     }
                     platform::NSAttributedString shown(
                         kComingSoon, {std::nullopt, platform::UIColor::black(), std::nullopt, std::nullopt});
                     // Takes what follows the prefix; a text shorter than the prefix would make
                     // substr throw.
                     shown.append(platform::NSAttributedString(text.substr(std::string(kComingSoon).size())));
                     part->outlets_.statusLabel->setAttributedText(shown);
                 });
}

void LiveEventPlayback::showNextPrevious(bool next, bool previous) {
    player_->showNextPrevButtons(next, previous);
}

// The first three kinds draw the panel with fixed wording and ignore the message. Only refused
// uses it, in an alert shown through the host, and leaves the panel and the player area as they
// are.
void LiveEventPlayback::showError(LiveEventPlaybackError error, const std::string& message) {
    switch (error) {
    case LiveEventPlaybackError::video:
        drawError("ic_video_error", "Video Error", "Sorry, Error has occured. Please try again later.");
        return;
    case LiveEventPlaybackError::notAvailable:
        drawError("ic_video_error", "Not Available", "Sorry, Please check the video on missed event");
        return;
    case LiveEventPlaybackError::noConnection:
        drawError("ic_internet_connect", "Cannot connect to OrvoPlus",
                  "We cannot detect a network connection on this device. Please check Network Setting to "
                  "connect to an available network and use OrvoPlus.");
        return;
    case LiveEventPlaybackError::refused:
        break;
    }
    player_->endPlaybackSession();
    auto alert = platform::UIAlertController::make(std::nullopt, message);
    alert->addAction(platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle));
    // Without a host there is nothing to present the alert on, so only the session is ended.
    if (auto* host = host_.get()) {
        host->alertPresenter().present(alert, true);
    }
}

// Swaps the player area for the error panel until the next play call swaps them back, and ends the
// session so that no sound goes on behind it.
void LiveEventPlayback::drawError(const std::string& icon, const std::string& title,
                                  const std::string& message) {
    outlets_.errorView->setHidden(false);
    outlets_.playerArea->setHidden(true);
    player_->endPlaybackSession();
    outlets_.errorIcon->setImage(platform::UIImage::named(icon));
    outlets_.errorTitle->setText(title);
    outlets_.errorMessage->setText(message);
}

} // namespace orvo
