#pragma once

#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerProtocols.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewControllerDelegate.hpp"
#include "Classes/UI/Radio/RadioControlButton.hpp"
#include "platform/media/AVPlayer.hpp"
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
// previous and next commands.
class MiniRadioPlayerViewController : public platform::UIViewController, public MiniRadioPlayerViewProtocol {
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
    std::vector<RadioPlayerEntityModel> audioList;
    std::shared_ptr<MiniRadioPlayerPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Takes the page's list and starts the item with `audioId`, or the first flagged one.
    void loadAudioList(std::vector<RadioPlayerEntityModel> list, std::optional<std::int64_t> audioId);
    // The manager's report: refreshes the bar and the lock screen.
    void updatePlayerInfo(const std::shared_ptr<platform::AVPlayer>& player,
                          const RadioPlayerEntityModel& item);

    void btnPlayPauseDidPressed();
    void btnPlayerDidPressed();
    void btnPreviousDidPressed();
    void btnNextDidPressed();

    // MiniRadioPlayerViewProtocol
    const std::vector<RadioPlayerEntityModel>& currentAudioList() const override { return audioList; }
    void showFailedPlayingAlert() override;

private:
    void buildViews();
    void showItem(const RadioPlayerEntityModel& item);
    void loadArtwork(const RadioPlayerEntityModel& item);
};

} // namespace orvo
