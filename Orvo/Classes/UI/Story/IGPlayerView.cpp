/*
 * Wraps one video player in a view with a spinner and reports start and failure to a delegate. The
 * first play() builds player, item and layer, and observe() then ties the player's status changes
 * to the spinner and the delegate. stop() undoes this later, on the main queue. Callbacks and
 * queued blocks hold the view weakly, so they do nothing to a view that is gone.
 */
#include "Classes/UI/Story/IGPlayerView.hpp"

#include "Classes/UI/Story/Loader/IGURLSession.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/media/AVAudioSession.hpp"
#include "platform/uikit/UIColor.hpp"

namespace orvo {

IGPlayerView::IGPlayerView(const platform::CGRect& frame) : platform::UIView(frame) {
    activityIndicator = std::make_shared<platform::UIActivityIndicatorView>(
        platform::UIActivityIndicatorViewStyle::whiteLarge);
    activityIndicator->setHidesWhenStopped(true);
    setBackgroundColor(platform::UIColor::black());
    activityIndicator->setCenter({frame.size.width * 0.5, frame.size.height * 0.5});
    addSubview(activityIndicator);
}

// Needs `player` to be set, since it is used unchecked. Storing the new observations replaces
// those of an earlier call.
void IGPlayerView::observe() {
    platform::WeakRef<IGPlayerView> self(this);
    timeControlObservation_ = player->observeTimeControlStatus(
        [self](platform::AVPlayer::TimeControlStatus status) {
            auto* view = self.get();
            if (view == nullptr || status != platform::AVPlayer::TimeControlStatus::playing) {
                return;
            }
            view->activityIndicator->stopAnimating();
            if (auto* observer = view->playerObserverDelegate.get()) {
                observer->playerDidStartPlaying();
            }
        },
        true);
    if (const auto& item = player->currentItem()) {
        itemStatusObservation_ = item->observeStatus(
            [self](platform::AVPlayerItem::Status status) {
                auto* view = self.get();
                if (view == nullptr || status != platform::AVPlayerItem::Status::failed) {
                    return;
                }
                view->activityIndicator->stopAnimating();
                auto* observer = view->playerObserverDelegate.get();
                // The error is read from the item the player has at this moment. Without one the
                // delegate gets a general text and no address, and IGStoryPreviewCell then shows
                // no retry button.
                const auto& current = view->player ? view->player->currentItem() : nullptr;
                if (observer == nullptr) {
                    return;
                }
                if (current && current->error()) {
                    observer->playerDidFail(current->error()->localizedDescription, current->url());
                } else {
                    observer->playerDidFail("Unknown error", std::nullopt);
                }
            },
            true);
    }
}

void IGPlayerView::play(const std::string& address) {
    const auto url = platform::URL::parse(IGURLSession::encodedAddress(address));
    if (!url) {
        return;
    }
    // An existing player keeps its item. The queued block checks the player again because a stop()
    // queued earlier may have dropped it by then.
    if (player) {
        platform::WeakRef<IGPlayerView> self(this);
        platform::RunLoop::main().async([self] {
            if (auto* view = self.get(); view != nullptr && view->player) {
                view->observe();
            }
        });
    } else {
        player = std::make_shared<platform::AVPlayer>(std::make_shared<platform::AVPlayerItem>(*url));
        playerLayer = std::make_shared<platform::AVPlayerLayer>(player);
        playerLayer->setFrame(bounds());
        layer()->addSublayer(playerLayer);
        observe();
    }
    activityIndicator->setHidden(false);
    activityIndicator->startAnimating();
    player->play();
}

void IGPlayerView::stop() {
    if (!player) {
        return;
    }
    platform::WeakRef<IGPlayerView> self(this);
    // The block shares ownership of the player, so it is paused even if the view has gone
    // meanwhile.
    auto stopped = player;
    platform::RunLoop::main().async([self, stopped] {
        stopped->pause();
        auto* view = self.get();
        if (view == nullptr) {
            return;
        }
        // The observations go before the item does, so the teardown itself is not reported to the
        // delegate.
        view->itemStatusObservation_ = {};
        view->timeControlObservation_ = {};
        // Two stop() calls in one turn queue two blocks; the second finds no player here and skips
        // this step.
        if (view->player == stopped) {
            view->player->replaceCurrentItem(nullptr);
            view->player = nullptr;
        }
        if (view->playerLayer) {
            view->playerLayer->removeFromSuperlayer();
        }
    });
}

bool IGPlayerView::isPlaying() const {
    return player && player->timeControlStatus() == platform::AVPlayer::TimeControlStatus::playing;
}

} // namespace orvo
