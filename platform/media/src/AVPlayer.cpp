/*
 * Passes the player's calls on to a shared PlayerEngine, which holds the current item, the
 * observable rate, status and time control status, and the sound settings. The constructors that
 * take an address or an item run the default one first, so the engine exists before an item is
 * handed to it. Times cross this border as CMTime on the caller's side and as plain seconds on the
 * engine's side. Observers of state are attached to the engine's own values, while time observers
 * are registered with the engine and removed by token.
 */
#include "platform/media/AVPlayer.hpp"

#include "PlayerEngine.hpp"

namespace platform {

AVPlayer::AVPlayer() : engine_(std::make_shared<media_detail::PlayerEngine>()) {}

AVPlayer::AVPlayer(URL url) : AVPlayer(std::make_shared<AVPlayerItem>(std::move(url))) {}

AVPlayer::AVPlayer(std::shared_ptr<AVPlayerItem> item) : AVPlayer() {
    engine_->replaceItem(std::move(item));
}

AVPlayer::~AVPlayer() = default;

std::optional<URL> AVPlayer::url() const {
    if (const auto& item = engine_->item()) {
        return item->url();
    }
    return std::nullopt;
}

// The result is a reference, not a copy of the pointer. A caller that needs the item to outlive a
// replaceCurrentItem() should take its own shared_ptr first.
const std::shared_ptr<AVPlayerItem>& AVPlayer::currentItem() const {
    return engine_->item();
}

void AVPlayer::replaceCurrentItem(std::shared_ptr<AVPlayerItem> item) {
    engine_->replaceItem(std::move(item));
}

void AVPlayer::setRate(double rate) {
    engine_->setRate(rate);
}

double AVPlayer::rate() const {
    return engine_->rate.get();
}

AVPlayer::Status AVPlayer::status() const {
    return engine_->status.get();
}

AVPlayer::TimeControlStatus AVPlayer::timeControlStatus() const {
    return engine_->timeControlStatus.get();
}

std::optional<std::string> AVPlayer::reasonForWaitingToPlay() const {
    return engine_->waitingReason;
}

CMTime AVPlayer::currentTime() const {
    // Without an item the answer is zero, and the engine's clock is not asked.
    return engine_->item() ? CMTime::makeWithSeconds(engine_->currentTime()) : CMTime::zero();
}

void AVPlayer::seek(CMTime time, std::function<void(bool)> completion) {
    engine_->seek(time.seconds(), std::move(completion));
}

// The second and third times have no effect here: the call behaves exactly like the seek above.
void AVPlayer::seek(CMTime time, CMTime, CMTime, std::function<void(bool)> completion) {
    seek(time, std::move(completion));
}

void AVPlayer::setMuted(bool muted) {
    // Muting is kept apart from the volume, so unmuting leaves the volume that was set before.
    engine_->muted = muted;
}

bool AVPlayer::isMuted() const {
    return engine_->muted;
}

void AVPlayer::setVolume(float volume) {
    engine_->volume = volume;
}

float AVPlayer::volume() const {
    return engine_->volume;
}

void AVPlayer::setActionAtItemEnd(ActionAtItemEnd action) {
    engine_->actionAtItemEnd = action;
}

AVPlayer::ActionAtItemEnd AVPlayer::actionAtItemEnd() const {
    return engine_->actionAtItemEnd;
}

AVPlayer::TimeObserverToken AVPlayer::addPeriodicTimeObserver(CMTime interval,
                                                              std::function<void(CMTime)> block) {
    return engine_->addPeriodic(interval.seconds(), std::move(block));
}

AVPlayer::TimeObserverToken AVPlayer::addBoundaryTimeObserver(std::vector<CMTime> times,
                                                              std::function<void()> block) {
    std::vector<double> seconds;
    for (const CMTime& time : times) {
        // An indefinite or invalid time names no second to fire at, so it is left out: 5 s,
        // indefinite and 10 s become 5 and 10. When nothing numeric remains, the engine still gets
        // the empty list and the caller still gets its token.
        if (time.isNumeric()) {
            seconds.push_back(time.seconds());
        }
    }
    return engine_->addBoundary(std::move(seconds), std::move(block));
}

void AVPlayer::removeTimeObserver(TimeObserverToken token) {
    engine_->removeObserver(token);
}

std::size_t AVPlayer::timeObserverCount() const {
    return engine_->observerCount();
}

KeyValueObservation AVPlayer::observeStatus(std::function<void(Status)> block, bool initial) {
    return engine_->status.observe(std::move(block), initial);
}

KeyValueObservation AVPlayer::observeRate(std::function<void(double)> block, bool initial) {
    return engine_->rate.observe(std::move(block), initial);
}

KeyValueObservation AVPlayer::observeTimeControlStatus(std::function<void(TimeControlStatus)> block,
                                                       bool initial) {
    return engine_->timeControlStatus.observe(std::move(block), initial);
}

void AVPlayer::simulatePlayToEnd() {
    engine_->simulateEnd();
}

} // namespace platform
