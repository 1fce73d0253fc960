#pragma once

#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerProtocols.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewControllerDelegate.hpp"
#include "Classes/UI/Radio/RadioControlButton.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/IMAAVPlayerContentPlayhead.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class MiniRadioPlayerPresenter;

// The bar at the foot of the radio page: artwork, title and author of what plays, play/pause,
// previous and next, and a tap target that opens the full player. It mirrors the shared stream
// manager: each report refreshes the bar, the lock screen's now-playing information and the
// previous and next commands. An audio ad holds the radio and the bar's buttons while it counts
// down in the author label.
class MiniRadioPlayerViewController : public platform::UIViewController,
                                      public MiniRadioPlayerViewProtocol,
                                      public platform::IMAAdsLoaderDelegate,
                                      public platform::IMAAdsManagerDelegate {
public:
    MiniRadioPlayerViewController();

    platform::WeakRef<MiniRadioPlayerViewControllerDelegate> delegate;
    std::shared_ptr<platform::UIImageView> playerImageView;
    std::shared_ptr<RadioControlButton> btnPlayPause;
    std::shared_ptr<platform::UILabel> playerTitleLabel;
    std::shared_ptr<platform::UILabel> playerAuthorLabel;
    std::shared_ptr<platform::UIButton> btnPlayer;
    std::shared_ptr<RadioControlButton> btnPrevious;
    std::shared_ptr<RadioControlButton> btnNext;
    // Audio ads: the bar answers a loader that reports to it; it asks for none itself.
    std::shared_ptr<platform::IMAAdsManager> adsManager;
    std::shared_ptr<platform::IMAAdsLoader> adsLoader;
    std::shared_ptr<platform::IMAAVPlayerContentPlayhead> contentPlayhead;
    std::shared_ptr<MiniRadioPlayerPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Hands the page's list to the presenter, which starts the item with `audioId`, or the first
    // flagged one.
    void loadAudioList(std::vector<RadioPlayerEntityModel> list, std::optional<std::int64_t> audioId);
    // The manager's report: refreshes the bar and the lock screen.
    void updatePlayerInfo(const std::shared_ptr<platform::AVPlayer>& player,
                          const RadioPlayerEntityModel& item);

    void btnPlayPauseDidPressed();
    void btnPlayerDidPressed();
    void btnPreviousDidPressed();
    void btnNextDidPressed();

    // The full player's ad countdown: the author label shows it.
    void updateCountDownWithNotification(const platform::Notification& notification);

    // IMAAdsLoaderDelegate
    void adsLoaderAdsLoadedWithData(platform::IMAAdsLoader& loader,
                                    const platform::IMAAdsLoadedData& data) override;
    void adsLoaderFailedWithErrorData(platform::IMAAdsLoader& loader,
                                      const platform::IMAAdLoadingErrorData& data) override;
    // IMAAdsManagerDelegate
    void adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                     const platform::IMAAdEvent& event) override;
    void adsManagerDidReceiveAdError(platform::IMAAdsManager& manager,
                                     const platform::IMAAdError& error) override;
    void adsManagerDidRequestContentPause(platform::IMAAdsManager& manager) override;
    void adsManagerDidRequestContentResume(platform::IMAAdsManager& manager) override;
    void adsManagerAdDidProgressToTime(platform::IMAAdsManager& manager, double mediaTime,
                                       double totalTime) override;

    // MiniRadioPlayerViewProtocol
    void drawStartingItem(const RadioPlayerEntityModel& item) override;
    void showFailedPlayingAlert() override;

private:
    void buildViews();
    // The list the presenter keeps (empty without one).
    const std::vector<RadioPlayerEntityModel>& audioList() const;
    void loadArtwork(const RadioPlayerEntityModel& item);
    void setAdButtonsEnabled(bool enabled);

    platform::ObserverToken countDownObserver_;
};

} // namespace orvo
