/*
 * Drives one platform player from two relays: a value accepted by state becomes play or pause, and
 * an item accepted by currentItem becomes a new player item. The player's status is written back
 * into state, so a stream that becomes ready starts through the same subscription. The toggle
 * methods work on top of this and change playback only by writing to the relays.
 */
#include "Core/Player/Radio/RadioAvPlayer.hpp"

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVPlayerItem.hpp"

#include <cstdio>

namespace orvo {

namespace {

// Readiness maps to Playing, not to a neutral state, which is what makes a loaded stream start by
// itself.
RxPlayerState stateOfStatus(platform::AVPlayer::Status status) {
    switch (status) {
    case platform::AVPlayer::Status::readyToPlay:
        return RxPlayerState::Playing;
    case platform::AVPlayer::Status::failed:
        return RxPlayerState::Failed;
    case platform::AVPlayer::Status::unknown:
        break;
    }
    return RxPlayerState::Unknown;
}

} // namespace

// The starting values cause no action if they are delivered on subscribing: applyState ignores
// Unknown, and load finds no address in an absent item.
RadioAvPlayer::RadioAvPlayer() {
    // The subscriptions live in the wrapper's own bag, so they end with it.
    state.subscribe([this](const RxPlayerState& value) { applyState(value); }).disposed(disposeBag_);
    currentItem.subscribe([this](const std::optional<RadioPlayerEntityModel>& item) { load(item); })
        .disposed(disposeBag_);
    statusObservation_ = player->observeStatus(
        [this](platform::AVPlayer::Status status) { state.accept(stateOfStatus(status)); }, true);
}

// Ends the callbacks that capture this while the relays and the player they use still exist.
RadioAvPlayer::~RadioAvPlayer() {
    statusObservation_.invalidate();
    disposeBag_.disposeAll();
}

// A missing item and a missing audioURL both become empty text, so the one parse below decides for
// them too. A returned address has already been parsed once, which is why callers dereference a
// second parse without checking it.
std::optional<std::string> RadioAvPlayer::streamAddress(const std::optional<RadioPlayerEntityModel>& item) {
    const std::string text = item && item->audioURL ? *item->audioURL : std::string();
    if (!platform::URL::parse(text)) {
        return std::nullopt;
    }
    return text;
}

void RadioAvPlayer::applyState(RxPlayerState value) {
    switch (value) {
    case RxPlayerState::Playing:
        player->play();
        break;
    case RxPlayerState::Paused:
        player->pause();
        break;
    case RxPlayerState::Failed:
        std::printf("Failed\n");
        platform::NotificationCenter::defaultCenter().post(failedNotification);
        break;
    case RxPlayerState::Unknown:
        break;
    }
}

void RadioAvPlayer::load(const std::optional<RadioPlayerEntityModel>& item) {
    const auto address = streamAddress(item);
    if (!address) {
        return; // the loaded stream, if any, stays
    }
    // Read before the swap and set again after it, so a playing player goes on with the new stream
    // and one at rate 0 stays paused.
    const double rate = player->rate();
    player->replaceCurrentItem(std::make_shared<platform::AVPlayerItem>(*platform::URL::parse(*address)));
    player->setRate(rate);
}

void RadioAvPlayer::playOrToggle(const RadioPlayerEntityModel& item) {
    std::optional<std::string> loaded;
    if (const auto& current = player->currentItem()) {
        loaded = current->url().absoluteString();
    }
    playOrToggleWithLoadedURL(loaded, item);
}

void RadioAvPlayer::playOrToggleWithLoadedURL(const std::optional<std::string>& loadedURL,
                                              const RadioPlayerEntityModel& item) {
    const auto address = streamAddress(item);
    if (!address) {
        return;
    }
    const auto itemURL = platform::URL::parse(*address);
    const auto loaded = loadedURL ? platform::URL::parse(*loadedURL) : std::nullopt;
    // Both addresses have been through the parser, so the comparison isn't upset by a difference
    // in form that parsing itself makes.
    if (!loaded || loaded->absoluteString() != itemURL->absoluteString()) {
        currentItem.accept(item);
        return;
    }
    const auto& current = player->currentItem();
    // The loaded address is passed in by the caller, so it can match even though the player holds
    // no item; the stream is then loaded.
    if (!current) {
        currentItem.accept(item);
        return;
    }
    // Only Playing and Paused are swapped. In the Unknown or Failed state a loaded stream that
    // keeps up is left as it is.
    if (current->isPlaybackLikelyToKeepUp()) {
        if (state.value() == RxPlayerState::Playing) {
            state.accept(RxPlayerState::Paused);
        } else if (state.value() == RxPlayerState::Paused) {
            state.accept(RxPlayerState::Playing);
        }
        return;
    }
    // Accepting the same item again makes load() build a new player item, which restarts a stream
    // that has run dry.
    currentItem.accept(item);
}

} // namespace orvo
