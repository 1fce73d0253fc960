/*
 * Holds the radio play list and turns calls from the screens, remote commands and item
 * notifications into writes to the player's relays. loadItem chooses and loads an entry; play and
 * pause set isPlay and the state, then restart the timer that reports the current entry to the two
 * callbacks. Moving through the list finds the current place by audioURL, while reports find it by
 * audioId. Because a failed player is replaced, handlers read the player member afresh. Commands
 * and notifications arrive only after setupObservers has run.
 */
#include "Core/Player/Radio/RadioAvPlayerManager.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"
#include "platform/uikit/UIAlertAction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

namespace {

constexpr const char* kCannotLoadTitle = "Cannot load the audio";
constexpr const char* kTryLaterMessage = "Please try again later, we are working to fix the problem";

// The first match wins, so entries that share an audioURL count as one position, the earliest.
std::optional<std::size_t> positionByAudioURL(const std::vector<RadioPlayerEntityModel>& list,
                                              const RadioPlayerEntityModel& item) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const RadioPlayerEntityModel& e) { return e.audioURL == item.audioURL; });
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - list.begin());
}

void presentCannotLoadAlert(const std::string& message) {
    auto* window = platform::UIApplication::shared().keyWindow();
    // With no window or root controller there is nothing to present on, and the alert is dropped.
    if (window == nullptr || !window->rootViewController()) {
        return;
    }
    auto alert = platform::UIAlertController::make(kCannotLoadTitle, message);
    alert->addAction(platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle));
    window->rootViewController()->present(alert, true);
}

} // namespace

RadioAvPlayerManager& RadioAvPlayerManager::shared() {
    // The constructor and destructor are protected, so a local derived type is needed to create
    // the instance. The static flag below registers the reset once, on first use.
    struct Instance : RadioAvPlayerManager {};
    static Instance instance;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void RadioAvPlayerManager::loadItem(std::size_t index) {
    // Any index into an empty list also ends here, leaving the current item and the player
    // untouched.
    if (index >= listRadio.size()) {
        return;
    }
    currentPlayModel = listRadio[index];
    // If this entry is already loaded and keeps up, the call toggles playing and paused instead of
    // loading. playNext and playPrevious therefore call play() afterwards, which sets the state
    // whichever way the toggle went.
    player->playOrToggle(*currentPlayModel);
    ConvivaManager::shared().startSession(player->player,
                                          ConvivaManager::makeAudioContentInfo(*currentPlayModel));
}

void RadioAvPlayerManager::play() {
    // Without a network the request ends as a pause, but the observer is still started so that the
    // screens are told at once.
    if (!Reachabilitys::isConnectedToNetwork()) {
        isPlay = false;
        player->state.accept(RxPlayerState::Paused);
        startTimeObserver();
        return;
    }
    isPlay = true;
    const auto& item = player->player->currentItem();
    // Loads the current entry again when the stream has run dry. This also fills the empty player
    // that playerItemFailed leaves behind. With no current entry there is no address, and nothing
    // is loaded.
    if (!item || !item->isPlaybackLikelyToKeepUp()) {
        player->currentItem.accept(currentPlayModel);
    }
    // Accepted after the load, so that play() acts on the new stream.
    player->state.accept(RxPlayerState::Playing);
    startTimeObserver();
}

void RadioAvPlayerManager::pause() {
    isPlay = false;
    player->state.accept(RxPlayerState::Paused);
    startTimeObserver();
}

void RadioAvPlayerManager::playNext() {
    if (!currentPlayModel) {
        pause();
        return;
    }
    // The position is looked up each time because listRadio may have been replaced since the entry
    // was chosen. An entry no longer in the list leads to a pause.
    const auto position = positionByAudioURL(listRadio, *currentPlayModel);
    if (!position) {
        pause();
        return;
    }
    // In a list of three, position 1 moves on to 2, while at position 2 the test 3 < 3 fails and
    // the last entry is rewound and paused; the list doesn't wrap.
    if (*position + 1 < listRadio.size()) {
        loadItem(*position + 1);
        play();
        return;
    }
    player->player->seek(platform::CMTime::zero());
    pause();
}

void RadioAvPlayerManager::playPrevious() {
    if (!currentPlayModel || listRadio.empty()) {
        return;
    }
    const auto position = positionByAudioURL(listRadio, *currentPlayModel);
    // The zero test also guards the subtraction below: positions are unsigned, so 0 - 1 would wrap
    // to a huge index. At the first entry playback simply goes on, without the pause that playNext
    // makes at the end.
    if (!position || *position == 0) {
        return;
    }
    loadItem(*position - 1);
    play();
}

// Reports once immediately, so a change shows without waiting for the first tick, then replaces
// any earlier observer so that two never run together. The interval is 1/1, one second.
void RadioAvPlayerManager::startTimeObserver() {
    notifyPlayerChanged();
    removeTimeObserver();
    timeObserver_ = player->player->addPeriodicTimeObserver(
        platform::CMTime::make(1, 1), [this](platform::CMTime) { notifyPlayerChanged(); });
}

// The token belongs to the player that issued it, so this must run before the player member is
// replaced, as playerItemFailed and reset both do. Calling it with no observer does nothing.
void RadioAvPlayerManager::removeTimeObserver() {
    if (timeObserver_) {
        player->player->removeTimeObserver(*timeObserver_);
        timeObserver_.reset();
    }
}

void RadioAvPlayerManager::notifyPlayerChanged() {
    if (listRadio.empty()) {
        return;
    }
    // Without a current entry the id is absent, and it then matches only an entry that has no
    // audioId either.
    const std::optional<std::int64_t> currentId = currentPlayModel ? currentPlayModel->audioId : std::nullopt;
    auto found = std::find_if(listRadio.begin(), listRadio.end(),
                              [&](const RadioPlayerEntityModel& e) { return e.audioId == currentId; });
    if (found == listRadio.end()) {
        return;
    }
    // Copies: a callback may replace the list or the callbacks themselves.
    const RadioPlayerEntityModel element = *found;
    // Holding the pointer here keeps this player alive during both callbacks and gives them the
    // same one, even if the first causes a replacement.
    const auto avPlayer = player->player;
    if (auto mini = didChangePlayer) {
        mini(avPlayer, element);
    }
    if (auto full = didChangePlayerRadioPlayer) {
        full(avPlayer, element);
    }
}

void RadioAvPlayerManager::setupObservers() {
    // The observers stand for the remote commands too, so the two lists must be filled and cleared
    // together; otherwise commands would be registered twice or not at all.
    if (!observers_.empty()) {
        return; // one set of handlers for the life of the process
    }
    auto& commands = platform::MPRemoteCommandCenter::shared();
    auto addCommand = [this](platform::MPRemoteCommand& command, std::function<void()> action) {
        // The action is captured by copy because the handler outlives this call. The command is
        // told success whatever the action did, even when playPrevious had nowhere to go.
        auto target = command.addTarget([action] {
            action();
            return platform::MPRemoteCommandHandlerStatus::success;
        });
        commandTargets_.emplace_back(&command, target);
    };
    addCommand(commands.playCommand, [this] { play(); });
    addCommand(commands.pauseCommand, [this] { pause(); });
    addCommand(commands.nextTrackCommand, [this] { playNext(); });
    addCommand(commands.previousTrackCommand, [this] { playPrevious(); });

    auto& center = platform::NotificationCenter::defaultCenter();
    using platform::AVPlayerItem;
    using platform::Notification;
    // Item notifications come from a centre shared by the whole app, so the handlers that change
    // playback first check that the item is this player's own.
    observers_.push_back(
        center.addObserver(AVPlayerItem::didPlayToEndTimeNotification, [this](const Notification& n) {
            if (isOwnItem(n)) {
                didFinishPlaying();
            }
        }));
    observers_.push_back(
        center.addObserver(AVPlayerItem::newErrorLogEntryNotification, [this](const Notification& n) {
            if (isOwnItem(n)) {
                errorPlayer();
            }
        }));
    observers_.push_back(
        center.addObserver(AVPlayerItem::failedToPlayToEndTimeNotification, [this](const Notification& n) {
            if (isOwnItem(n)) {
                playerItemFailedToPlay(n);
            }
        }));
    // This notice is posted with its name alone, which leaves isOwnItem no sender to compare, so
    // it is handled unfiltered.
    observers_.push_back(center.addObserver(RadioAvPlayer::failedNotification,
                                            [this](const Notification&) { playerItemFailed(); }));
    observers_.push_back(center.addObserver(AVPlayerItem::playbackStalledNotification,
                                            [this](const Notification& n) { itemPlaybackStalled(n); }));
}

// Compares the identity of the item, not its address, so a late notice from an item that has since
// been replaced is ignored even if both play the same stream.
bool RadioAvPlayerManager::isOwnItem(const platform::Notification& notification) const {
    const auto& item = player->player->currentItem();
    return item && notification.userInfo &&
           platform::AVPlayerItem::sender(*notification.userInfo) == item.get();
}

void RadioAvPlayerManager::didFinishPlaying() {
    // A live stream has no next entry to move to, so its end changes neither the list position nor
    // the quality session.
    if (currentPlayModel && currentPlayModel->isLiveRadio()) {
        return;
    }
    // Must come before playNext, whose loadItem starts the session of the following entry; in the
    // other order the new session would be the one ended.
    endQualitySession();
    playNext();
}

// The end is reported before the cleanups, while the session's objects are still in use. Either
// object may be absent, so each is tested separately.
void RadioAvPlayerManager::endQualitySession() {
    auto& conviva = ConvivaManager::shared();
    if (conviva.videoAnalytics) {
        conviva.videoAnalytics->reportPlaybackEnded();
    }
    if (conviva.analytics) {
        conviva.analytics->cleanup();
    }
    if (conviva.videoAnalytics) {
        conviva.videoAnalytics->cleanup();
    }
}

void RadioAvPlayerManager::errorPlayer() {
    pause();
}

void RadioAvPlayerManager::playerItemFailedToPlay(const platform::Notification& notification) {
    const platform::MediaError* error =
        notification.userInfo ? platform::AVPlayerItem::notificationError(*notification.userInfo) : nullptr;
    // The error's own description is preferred, and the general text serves when the notification
    // carries no error.
    const std::string message = error ? error->localizedDescription : std::string(kTryLaterMessage);
    pause();
    presentCannotLoadAlert(message);
}

// Only the player is renewed: the list, the current entry and isPlay stay, so play() can pick up
// the same entry. No observer is started here; play() and pause() do that.
void RadioAvPlayerManager::playerItemFailed() {
    // The failed player is dropped with its observer; the next play loads the item afresh.
    removeTimeObserver();
    player = std::make_shared<RadioAvPlayer>();
}

// A stall is only printed. State and isPlay stay as they are, so playback is still meant to run.
void RadioAvPlayerManager::itemPlaybackStalled(const platform::Notification& notification) {
    const platform::MediaError* error =
        notification.userInfo ? platform::AVPlayerItem::notificationError(*notification.userInfo) : nullptr;
    std::printf("%s\n",
                error ? error->localizedDescription.c_str() : "No error description for itemPlaybackStalled");
}

void RadioAvPlayerManager::reset() {
    // Comes first because the observer has to be removed from the old player, which is replaced
    // further down.
    removeTimeObserver();
    for (auto& [command, target] : commandTargets_) {
        command->removeTarget(target);
    }
    commandTargets_.clear();
    // Emptying this list also lets setupObservers register everything again.
    observers_.clear();
    didChangePlayer = nullptr;
    didChangePlayerRadioPlayer = nullptr;
    player = std::make_shared<RadioAvPlayer>();
    listRadio.clear();
    currentPlayModel.reset();
    isPlay = true;
}

} // namespace orvo
