#pragma once

#include "Classes/UGC/TalentVideo/VideoCollectionViewProtocol.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/media/AVQueuePlayer.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/KeyValueObservation.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class OrvoGradient;
class VideoCellAdsBridge;

// One full-screen page of the short-video feed: its own player for one video, the controls over
// it (play/pause, 10-second skips, the seek slider, fullscreen, close), the vote countdown, the
// like, comment, share, vote and follow actions, and the video-ad callbacks around the content.
// What goes beyond the cell goes to `delegate`, the feed.
class VideoCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "VideoCollectionViewCell";

    explicit VideoCollectionViewCell(const platform::CGRect& frame = {});
    explicit VideoCollectionViewCell(const platform::NSCoder& coder);
    ~VideoCollectionViewCell() override;

    // Outlets, connected by the interface file.
    platform::WeakRef<platform::UIImageView> videoTalentImageView;
    platform::WeakRef<platform::UIImageView> usersTalentImageView;
    platform::WeakRef<platform::UILabel> videoDescriptions;
    platform::WeakRef<platform::UILabel> videoStartLabel;
    platform::WeakRef<platform::UILabel> videoEndLabel;
    platform::WeakRef<platform::UILabel> videoViewsLabel;
    platform::WeakRef<platform::UILabel> videoLikeLabel;
    platform::WeakRef<platform::UILabel> videoCommentLabel;
    platform::WeakRef<platform::UILabel> voteLabel;
    platform::WeakRef<platform::UISlider> videoProgressView;
    platform::WeakRef<OrvoGradient> videoControlView;
    platform::WeakRef<platform::UIButton> videoPlayButton;
    platform::WeakRef<platform::UIButton> videoBackwardButton;
    platform::WeakRef<platform::UIButton> videoForwardButton;
    platform::WeakRef<platform::UIButton> videoFullscreenButton;
    platform::WeakRef<platform::UIButton> videoFollowButton;
    platform::WeakRef<platform::UIButton> voteButton;
    platform::WeakRef<platform::UIButton> likeButton;
    platform::WeakRef<platform::UIActivityIndicatorView> videoLoadingView;

    platform::WeakRef<VideoCollectionViewProtocol> delegate;
    std::shared_ptr<platform::Timer> timerAdsShow;
    std::shared_ptr<platform::AVQueuePlayer> player;
    std::shared_ptr<platform::AVPlayerLayer> videoLayer;
    bool isPlaying = true;
    std::optional<std::int64_t> indexPath;
    std::int64_t totalTime = 0;
    std::shared_ptr<platform::Timer> autoclosePlayerControl;
    std::shared_ptr<platform::Timer> votetimer;
    platform::WeakRef<platform::UIViewController> viewController;
    std::shared_ptr<platform::IMAAdsLoader> adsLoader;
    std::shared_ptr<platform::IMAAdsManager> adsManager;
    std::shared_ptr<platform::UIView> adsRollPlayerView = std::make_shared<platform::UIView>();
    std::string videoListUrl;
    std::shared_ptr<platform::UIImageView> backImageAdsView = std::make_shared<platform::UIImageView>();
    std::shared_ptr<platform::UIButton> playAdsView = std::make_shared<platform::UIButton>();
    std::shared_ptr<platform::UIButton> pauseAdsView = std::make_shared<platform::UIButton>();
    bool isTappedAdsVideo = false;
    std::shared_ptr<platform::Timer> autoclosePlayerControlAds;
    bool isPreRollAds = true;
    bool isPostRollAds = false;
    bool isPaused = false;
    std::optional<std::string> clusterName;

    // The record shown. Assigning it refreshes what the cell shows.
    const std::optional<VideoTalentEntityModel>& video() const { return video_; }
    void setVideo(std::optional<VideoTalentEntityModel> video);

    // Set-up, layout, reuse.
    void awakeFromNib() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    // The cell's icon of that name (a plain glyph until the catalogue has its picture).
    static platform::UIImagePtr icon(const std::string& name);
    // Registers the interface file "VideoCollectionViewCell" (once).
    static void registerNib();

    // Playback and controls.
    void setupPlayer(const std::string& url);
    void pauseVideo();
    void resumeContent();
    void videoPlayButtonTapped();
    void backwardButton();
    void forwardButton();
    void fullScreenButton();
    void closeVideoButton();
    void handleSliderChange();
    void handleVideoControlWithGesture();
    void didTapView();
    void updateTime();
    // The end of an item was announced: only the cell's own item counts.
    void contentDidFinishPlaying();

    // Actions.
    void handleProfileUser();
    void followUserButton(platform::UIButton& sender);
    void likeVideoButton(platform::UIButton& sender);
    void commentVideoButton();
    void shareVideoButton();
    void voteVideoButton();

    // Video ads.
    std::array<std::string, 3> adTagUrls(const std::string& videoName) const;
    void scheduleAdStart(bool isPreRoll);
    void startAdsIfAllowed(bool isPreRoll);
    void showAdControls();
    void playPauseAdsAction();
    void backImageTapped();
    void contentAdsDidFinishPlaying();
    void adsLoaderAdsLoadedWithData(const platform::IMAAdsLoadedData& data);
    void adsLoaderFailedWithErrorData(const platform::IMAAdLoadingErrorData& data);
    void adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager, const platform::IMAAdEvent& event);
    void adsManagerDidReceiveAdError(const platform::IMAAdError& error);
    void adsManagerDidRequestContentPause(platform::IMAAdsManager& manager);
    void adsManagerDidRequestContentResume(platform::IMAAdsManager& manager);
    void webOpenerWillOpenInAppBrowser();
    void webOpenerDidCloseInAppBrowser();

private:
    void setUpFields();
    void setupContent();
    void setupPlayerLayer();
    void makePlayer(const std::string& url);
    void setupProgressSlider(platform::CMTime duration);
    void updatePlaybackTime(platform::CMTime time);
    void timeControlStatusChanged(platform::AVPlayer::TimeControlStatus status);
    void startVoteTimer();
    void enableVote();
    void stopObserving();
    void showControlsForSeconds(double seconds);
    void rotateToPortrait();
    void seekAndPlay(bool forward);
    // The six analytics values of the shown video ("N/A" each without one).
    std::array<std::string, 6> eventValues() const;

    std::optional<VideoTalentEntityModel> video_;
    std::shared_ptr<VideoCellAdsBridge> adsBridge_;
    platform::KeyValueObservation statusObservation_;
    platform::AVPlayer::TimeControlStatus observedStatus_ = platform::AVPlayer::TimeControlStatus::paused;
    platform::ObserverToken endObserver_;
};

} // namespace orvo
