#pragma once

#include "Classes/UI/Radio/RadioControlButton.hpp"
#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/IMAAVPlayerContentPlayhead.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace orvo {

class RadioPlayerPresenter;

// The full radio player: the current stream or episode large, play/pause, previous and next item,
// a progress slider with elapsed and total time for on-demand audio, sharing and closing. It holds
// no playback state: it drives and mirrors the shared stream manager. An audio ad holds the radio
// while it counts down in the author label.
class RadioPlayerViewController : public platform::UIViewController,
                                  public platform::IMAAdsLoaderDelegate,
                                  public platform::IMAAdsManagerDelegate {
public:
    RadioPlayerViewController();

    // Runs when the screen closes (the mini player sets it).
    std::function<void()> didFinishRadioPlayer;
    std::shared_ptr<RadioControlButton> dismissBtn;
    std::shared_ptr<RadioControlButton> shareBtn;
    std::shared_ptr<platform::UIImageView> playerImageView;
    std::shared_ptr<platform::UILabel> playerTitleLabel;
    std::shared_ptr<platform::UILabel> playerAuthorLabel;
    std::shared_ptr<platform::UILabel> currentTimeLabel;
    std::shared_ptr<platform::UILabel> durationTimeLabel;
    std::shared_ptr<platform::UISlider> progressSlider;
    std::shared_ptr<RadioControlButton> backwardBtn;
    std::shared_ptr<RadioControlButton> playBtn;
    std::shared_ptr<RadioControlButton> forwardBtn;
    // Audio ads: the screen answers a loader that reports to it; it asks for none itself.
    std::shared_ptr<platform::IMAAdsManager> adsManager;
    std::shared_ptr<platform::IMAAdsLoader> adsLoader;
    std::shared_ptr<platform::IMAAVPlayerContentPlayhead> contentPlayhead;
    // The mini player's list when the screen opened; decides previous and next.
    std::vector<RadioPlayerEntityModel> audioList;
    std::shared_ptr<RadioPlayerPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The manager's report: refreshes the screen and the lock screen.
    void updatePlayerInfo(const std::shared_ptr<platform::AVPlayer>& player,
                          const RadioPlayerEntityModel& item);

    void dismissBtnTapped();
    void shareBtnTapped();
    void playBtnTapped();
    void backwardBtnTapped();
    void forwardBtnTapped();
    void onSliderValChanged(platform::UISlider& slider);

    // The mini bar's ad countdown: the author label shows it.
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

    // "%02d:%02d" of whole seconds, minutes not wrapped at the hour ("65:00").
    static std::string elapsedText(double seconds);

private:
    void buildViews();
    void connectActions();
    void showOnDemand(const platform::AVPlayer& player);
    void hideProgress();
    void seekToSlider();

    platform::ObserverToken countDownObserver_;
};

} // namespace orvo
