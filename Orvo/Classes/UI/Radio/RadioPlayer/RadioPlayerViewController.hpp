#pragma once

#include "Classes/UI/Radio/RadioControlButton.hpp"
#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "platform/media/AVPlayer.hpp"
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
// no playback state: it drives and mirrors the shared stream manager.
class RadioPlayerViewController : public platform::UIViewController {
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

    // "%02d:%02d" of whole seconds, minutes not wrapped at the hour ("65:00").
    static std::string elapsedText(double seconds);

private:
    void buildViews();
    void connectActions();
    void showOnDemand(const platform::AVPlayer& player);
    void hideProgress();
    void seekToSlider();
};

} // namespace orvo
