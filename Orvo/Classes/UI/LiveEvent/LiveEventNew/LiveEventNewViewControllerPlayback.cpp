// The live-event screen's playback: which link is asked for, the one fallback to the missed-event
// link, the status label and countdown, the stream check, the player's link record and the error
// overlays.
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIAlertAction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <memory>

namespace orvo {

namespace {

// The trailing space matters: startCountdown cuts this prefix off by its length, 12 characters, to
// style the two parts separately.
constexpr const char* kComingSoon = "Coming Soon ";

// A missing or unknown category counts as a live event, since comparing an empty optional with a
// string gives false.
LiveEventType typeOfCategory(const std::optional<std::string>& category) {
    if (category == "past_event") {
        return LiveEventType::missedEvent;
    }
    if (category == "upcoming_event") {
        return LiveEventType::upcomingEvent;
    }
    return LiveEventType::liveEvent;
}

// The player's link record made from an event's details.
GetLinkModel linkOfDetails(const LiveEventDetailsEntity& details) {
    GetLinkModel link;
    link.meta = details.meta;
    link.status = details.status;
    DataLink data;
    // Details without an event still give a link with a DataLink in it, but one whose fields keep
    // their defaults.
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

// An upcoming event is asked for through the live link; the missed-event link serves only type
// missedEvent.
void LiveEventNewViewController::requestLink(std::optional<std::int64_t> id) {
    if (!presenter) {
        return;
    }
    // Without an event id the service is asked for event 0 and answers what it knows of it.
    if (type == LiveEventType::missedEvent) {
        presenter->getMissedEventLink(id.value_or(0));
    } else {
        presenter->getLiveEventLink(id.value_or(0));
    }
}

// Takes over a new event. The id, title, dates and type are stored before prepareStream because it
// reads them for the label, the countdown and the player. The chat check comes last, once the
// channel has been built from the new id.
void LiveEventNewViewController::handleEventDetails(const LiveEventDetailsEntity& details) {
    // The tabs are loaded after the first answer, whether it is a success here or a failure in
    // handleLinkFailure; the shared flag keeps it to one request.
    if (isFirstOpen) {
        isFirstOpen = false;
        presenter->getAllTabContent();
    }
    // The running countdown belongs to the previous event's message. Stopping it also lets
    // showLiveChat request the new event's message.
    stopStickyTimer();
    const auto& data = details.data;
    selectedEventId = data ? data->id : std::nullopt;
    selectedEventTitle = data ? data->title : std::nullopt;
    releaseDateQuizInt = data ? data->liveAt : 0;
    currentDateInt = data ? data->currentDate : 0;
    selectedLiveEvent = data;
    type = typeOfCategory(data ? data->liveEventCategory : std::nullopt);
    if (type == LiveEventType::missedEvent) {
        setNextPrevButtons();
    }
    if (data && data->url && !data->url->empty()) {
        liveEventTitleLabel->setText(data->title.value_or(""));
        prepareStream(*data->url, details);
    } else {
        showVideoError();
    }
    // The channel is the fixed prefix followed by the event id, so event 7 ends in "7" and details
    // without an id end in "0".
    selectedChannelFirebase =
        std::string(initialChannelFirebase) + std::to_string(selectedEventId.value_or(0));
    checkChatAvailability();
}

// Looks up the current event in eventArray and offers only the neighbours it has. In a list of
// three, index 0 gets next, index 1 gets both and index 2 gets previous. An event that is not in
// the list is treated as the first.
void LiveEventNewViewController::setNextPrevButtons() {
    selectedEventIndex = 0;
    if (selectedEventId) {
        for (std::size_t i = 0; i < eventArray.size(); ++i) {
            if (eventArray[i].contentID == *selectedEventId) {
                selectedEventIndex = static_cast<std::int64_t>(i);
                break;
            }
        }
    }
    // Converted to signed so that it compares cleanly with selectedEventIndex and count - 1.
    const auto count = static_cast<std::int64_t>(eventArray.size());
    if (count < 2) {
        FPlayerVC->showNextPrevButtons(false, false);
    } else if (selectedEventIndex == 0) {
        FPlayerVC->showNextPrevButtons(true, false);
    } else {
        FPlayerVC->showNextPrevButtons(selectedEventIndex != count - 1, true);
    }
}

// The first failure with the flag set is answered by asking for the missed-event link and shows
// nothing. Only when that fails too, or the flag was already clear, does the viewer see an error.
void LiveEventNewViewController::handleLinkFailure(std::int64_t code, const std::string& message) {
    if (shouldTryOtherApiOnError) {
        // Cleared before the second request, so that its failure goes on to the error handling
        // below and does not ask again.
        shouldTryOtherApiOnError = false;
        type = LiveEventType::missedEvent;
        presenter->getMissedEventLink(selectedEventId.value_or(0));
        return;
    }
    // The fallback may have left missedEvent here; going back to liveEvent makes the next
    // requestLink use the live link again.
    type = LiveEventType::liveEvent;
    if (isFirstOpen) {
        isFirstOpen = false;
        presenter->getAllTabContent();
    }
    if (code == 1) {
        showMissedEventError();
    } else if (code == 12) {
        // This case shows the message it was given in an alert and leaves the error overlay as it
        // was, unlike the branches around it.
        FPlayerVC->endPlaybackSession();
        auto alert = platform::UIAlertController::make(std::nullopt, message);
        alert->addAction(platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle));
        present(alert, true);
    } else {
        showNoConnectionError();
    }
}

// Clears away the previous event, then has the new address checked. Playback does not start here:
// validateAsset's callback calls playStream when the stream proves playable.
void LiveEventNewViewController::prepareStream(const std::string& url,
                                               const LiveEventDetailsEntity& details) {
    // A countdown left over from the previous event would otherwise go on writing to the label set
    // below.
    timer.stop();
    timerLbl->setHidden(type == LiveEventType::missedEvent);
    if (type == LiveEventType::liveEvent) {
        timerLbl->setText("Playing Now");
    } else if (type == LiveEventType::upcomingEvent) {
        timerLbl->setText("Coming Soon");
        startCountdown();
    } else {
        timerLbl->setText("");
    }
    errorConnectionView->setHidden(true);
    FPlayerView->setHidden(false);
    FPlayerVC->endPlaybackSession();
    FPlayerVC->destroyAdsManager();
    if (FPlayerVC->loadingActivity) {
        FPlayerVC->loadingActivity->startAnimating();
    }
    if (FPlayerVC->playerControl) {
        FPlayerVC->playerControl->setHidden(true);
    }
    if (FPlayerVC->player) {
        // Dropping the current item keeps the old stream from playing on while the new one is
        // being checked.
        FPlayerVC->player->replaceCurrentItem(nullptr);
    }
    FPlayerVC->id = selectedLiveEvent ? selectedLiveEvent->id.value_or(0) : 0;
    FPlayerVC->titleString = selectedLiveEvent ? selectedLiveEvent->title.value_or("") : "";
    // Has to be set before validateAsset, whose callback ignores its answer when the flag is
    // false.
    isWaitingIsAssetValid = true;
    auto address = platform::URL::parse(url);
    if (!address) {
        // An address that does not parse can never play.
        isWaitingIsAssetValid = false;
        if (FPlayerVC->loadingActivity) {
            FPlayerVC->loadingActivity->stopAnimating();
        }
        showVideoError();
        return;
    }
    validateAsset(url, details);
    // Reached only with an address that parses, so a click on an event with a broken one is not
    // logged.
    const auto id = details.data ? details.data->id.value_or(0) : 0;
    AnalyticManager::shared().logChannelClicked(std::to_string(id),
                                                details.data ? details.data->title.value_or("N/A") : "N/A");
}

// Loads the stream's duration as a test of whether it can be played. The callback holds the asset,
// which keeps it alive until the answer arrives.
void LiveEventNewViewController::validateAsset(const std::string& url,
                                               const LiveEventDetailsEntity& details) {
    auto address = platform::URL::parse(url);
    if (!address) {
        return;
    }
    auto asset = std::make_shared<platform::AVAsset>(*address);
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    // Only the check of the event prepared last may start or stop playback.
    const auto expected = details;
    asset->loadDurationAsynchronously([weakSelf, asset, expected](platform::CMTime duration) {
        auto* screen = weakSelf.get();
        if (!screen || !screen->isWaitingIsAssetValid || screen->selectedLiveEvent != expected.data) {
            return;
        }
        // A live stream has no fixed end, so an indefinite duration passes. A recording of 3600
        // seconds passes too, while 0 seconds or a duration that is not a number leads to the
        // video error.
        if (duration.indefinite || (duration.isNumeric() && duration.seconds() != 0)) {
            screen->playStream(expected);
            return;
        }
        if (screen->FPlayerVC->loadingActivity) {
            screen->FPlayerVC->loadingActivity->stopAnimating();
        }
        screen->isWaitingIsAssetValid = false;
        screen->showVideoError();
    });
}

void LiveEventNewViewController::playStream(const LiveEventDetailsEntity& details) {
    // The flag is cleared further down, so a second call for the same check does nothing.
    if (!isWaitingIsAssetValid) {
        return;
    }
    if (FPlayerVC->loadingActivity) {
        FPlayerVC->loadingActivity->stopAnimating();
    }
    isWaitingIsAssetValid = false;
    // The player is told of just two kinds here, and an upcoming event goes in as missedEvent.
    const auto playerType =
        type == LiveEventType::liveEvent ? NPlayerType::liveEvent : NPlayerType::missedEvent;
    FPlayerVC->playLink(linkOfDetails(details), playerType, std::string());
    if (type == LiveEventType::missedEvent) {
        setNextPrevButtons();
    }
}

void LiveEventNewViewController::startCountdown() {
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    // The length is the gap between two dates from the details, so the device's own clock has no
    // say in it: a start at 1000 with a current date of 940 counts down from 60.
    timer.start(releaseDateQuizInt - currentDateInt, {kComingSoon, "Playing Now", true},
                [weakSelf](const std::string& text, bool playing) {
                    auto* screen = weakSelf.get();
                    if (!screen) {
                        return;
                    }
                    if (playing) {
                        screen->timerLbl->setText(text);
                        return;
                    }
                    platform::NSAttributedString shown(
                        kComingSoon, {std::nullopt, platform::UIColor::black(), std::nullopt, std::nullopt});
                    // The countdown text has to begin with kComingSoon; substr would throw on a
                    // text shorter than that prefix. The prefix is drawn in black, the rest in the
                    // label's own style.
                    shown.append(platform::NSAttributedString(text.substr(std::string(kComingSoon).size())));
                    screen->timerLbl->setAttributedText(shown);
                });
}

// The overlay and the player area take turns: this shows the one and hides the other, and
// prepareStream swaps them back. The session ends and the item is dropped so that nothing plays
// behind the overlay.
void LiveEventNewViewController::showError(const std::string& icon, const std::string& title,
                                           const std::string& message) {
    errorConnectionView->setHidden(false);
    FPlayerView->setHidden(true);
    FPlayerVC->endPlaybackSession();
    if (FPlayerVC->player) {
        FPlayerVC->player->replaceCurrentItem(nullptr);
    }
    errorIconImg->setImage(platform::UIImage::named(icon));
    errorTitleLbl->setText(title);
    errorDescLbl->setText(message);
}

void LiveEventNewViewController::showVideoError() {
    showError("ic_video_error", "Video Error", "Sorry, Error has occured. Please try again later.");
}

void LiveEventNewViewController::showMissedEventError() {
    showError("ic_video_error", "Not Available", "Sorry, Please check the video on missed event");
}

void LiveEventNewViewController::showNoConnectionError() {
    showError("ic_internet_connect", "Cannot connect to OrvoPlus",
              "We cannot detect a network connection on this device. Please check Network Setting to connect "
              "to an available network and use OrvoPlus.");
}

} // namespace orvo
