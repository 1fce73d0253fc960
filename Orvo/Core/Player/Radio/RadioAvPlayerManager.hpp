#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "Core/Player/Radio/RadioAvPlayer.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/MPRemoteCommandCenter.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

// The app's one audio playback service for the radio site's streams and episodes: the play list,
// the current item, the observable player, whether playback is meant to run, the once-a-second
// reports to the two player screens, the lock-screen commands and the item notifications. Main
// thread only.
class RadioAvPlayerManager {
public:
    using PlayerCallback = std::function<void(const std::shared_ptr<platform::AVPlayer>& player,
                                              const RadioPlayerEntityModel& item)>;

    static RadioAvPlayerManager& shared();
    RadioAvPlayerManager(const RadioAvPlayerManager&) = delete;
    RadioAvPlayerManager& operator=(const RadioAvPlayerManager&) = delete;

    // Reports of the mini player and of the full player.
    PlayerCallback didChangePlayer;
    PlayerCallback didChangePlayerRadioPlayer;
    std::shared_ptr<RadioAvPlayer> player = std::make_shared<RadioAvPlayer>();
    // Replaced whole when a new list arrives; never appended to.
    std::vector<RadioPlayerEntityModel> listRadio;
    std::optional<RadioPlayerEntityModel> currentPlayModel;
    bool isPlay = true;

    virtual void playNext();
    virtual void playPrevious();
    virtual void loadItem(std::size_t index);
    virtual void removeTimeObserver();
    virtual void play();
    virtual void startTimeObserver();
    virtual void notifyPlayerChanged();
    // Registers the remote commands and the item notifications; later calls add nothing.
    virtual void setupObservers();
    virtual void errorPlayer();
    virtual void didFinishPlaying();
    virtual void playerItemFailedToPlay(const platform::Notification& notification);
    void pause();
    void playerItemFailed();
    void itemPlaybackStalled(const platform::Notification& notification);

    bool hasTimeObserver() const { return timeObserver_.has_value(); }

    // Back to the state at first use, with every command target and observer gone (tests).
    void reset();

protected:
    RadioAvPlayerManager() = default;
    virtual ~RadioAvPlayerManager() = default;

private:
    // True when a notification comes from the item the current player has loaded.
    bool isOwnItem(const platform::Notification& notification) const;
    void endQualitySession();

    std::optional<platform::AVPlayer::TimeObserverToken> timeObserver_;
    std::vector<platform::ObserverToken> observers_;
    std::vector<std::pair<platform::MPRemoteCommand*, platform::MPRemoteCommand::Target>> commandTargets_;
};

} // namespace orvo
