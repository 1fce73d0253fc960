#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/media/KeyValueObservation.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What a story video view tells its page.
class IGPlayerObserver : public virtual platform::Object {
public:
    virtual void playerDidStartPlaying() = 0;
    virtual void playerDidFail(const std::string& error, const std::optional<platform::URL>& url) = 0;
};

// Plays one video snap: its player, item and layer, a spinner while it loads.
class IGPlayerView : public platform::UIView {
public:
    enum class Gravity { resizeAspect, resizeAspectFill };

    explicit IGPlayerView(const platform::CGRect& frame);

    Gravity type = Gravity::resizeAspect;
    std::shared_ptr<platform::AVPlayer> player;
    std::shared_ptr<platform::AVPlayerLayer> playerLayer;
    std::shared_ptr<platform::UIActivityIndicatorView> activityIndicator;
    platform::WeakRef<IGPlayerObserver> playerObserverDelegate;

    // Plays the address (escaped once); a view that already has a player plays it again.
    void play(const std::string& address);
    // Pauses and drops the player, its item and its layer on the next main-queue turn.
    void stop();
    bool isPlaying() const;

private:
    void observe();

    platform::KeyValueObservation timeControlObservation_;
    platform::KeyValueObservation itemStatusObservation_;
};

} // namespace orvo
