#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerAdControls.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerAds.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerBanner.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerContentHost.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerControls.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerInput.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerOutlets.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerProtocols.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerSession.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerState.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/NPlayerType.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/media/DFPBannerView.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/KeyValueObservation.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

class NPlayerPresenter;
class NPlayerContentLink;

// The app's player for every kind of video, embedded by its hosts or presented full screen in
// content mode. It plays a stream link (`playLink`) or a plain address (`playUrl`), seeks once per
// item to the watch position, reports the session to the video-quality service, posts the watch
// position when the session ends. It composes its parts: three with their own views (the controls
// overlay, the banner over live kinds and the controls over a playing ad), its session
// (NPlayerSession: the item, its start, pause and end), its video ads (NPlayerAds) and, in content
// mode, the part that fetches its own item's link.
class NPlayerViewController : public platform::UIViewController,
                              public NPlayerViewProtocol,
                              public NPlayerControlsHost,
                              public NPlayerBannerHost,
                              public NPlayerAdControlsHost,
                              public NPlayerAdsHost,
                              public NPlayerSessionHost,
                              public NPlayerContentHost {
    // The parts, made with the page (their views when its view loads); they hold the page weakly.
    const std::shared_ptr<NPlayerControls> controls_;
    const std::shared_ptr<NPlayerBanner> banner_;
    const std::shared_ptr<NPlayerAdControls> adControls_;
    const std::shared_ptr<NPlayerAds> ads_;
    const std::shared_ptr<NPlayerSession> session_;

public:
    NPlayerViewController();
    ~NPlayerViewController() override;

    NPlayerControls& controls() const { return *controls_; }
    NPlayerBanner& banner() const { return *banner_; }
    NPlayerAdControls& adControls() const { return *adControls_; }

    // The presenter its module's assembly attached; the page reads its state and never writes it.
    const std::shared_ptr<NPlayerPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<NPlayerPresenter> presenter, ModuleKey) { presenter_ = std::move(presenter); }
    const NPlayerState& state() const;

    // The page's own views, made when the view loads.
    const NPlayerOutlets& outlets() const { return outlets_; }
    const std::shared_ptr<platform::AVPlayer>& videoPlayer() const override { return session_->player(); }
    // The manager of the current ad request's breaks (none between requests).
    platform::IMAAdsManager* adsManager() const { return ads_->manager(); }

    // A host embeds the player for a kind before its view loads; the host gets the buttons' taps.
    void embed(NPlayerViewControllerDelegate* host, NPlayerInput input);
    // The item the host plays next: its id and, when given, its title (kept, not shown).
    void nameItem(std::optional<std::int64_t> id, std::optional<std::string> title = std::nullopt);
    // What the loaded page shows: the title over the video, the back button, the loading indicator.
    void showTitle(const std::string& title);
    void setBackButtonHidden(bool hidden);
    void showLoading(bool loading) override;
    // The controls overlay goes until the next tap.
    void hideControls();
    // The host's next item is on its way: the item playing ends its session (its watch position is
    // posted), the indicator spins and the controls hide.
    void waitForItem();

    // Host operations.
    void playLink(GetLinkModel link, NPlayerType type, std::optional<std::string> clusterName) {
        session_->playLink(std::move(link), type, std::move(clusterName));
    }
    void playUrl(std::optional<std::string> url, std::optional<std::string> adTag) {
        session_->playUrl(std::move(url), std::move(adTag));
    }
    void startPlayback() override { session_->startPlayback(); }
    // The content pauses (when an item is set) and the play button shows.
    void pauseContent() override { session_->pauseContent(); }
    // The one place a session ends (a no-op without an item): the watch position is posted, the
    // item goes and the video-quality session ends. The player's back, a new link or address, a
    // stop, the host's own exits and the screen leaving (viewWillDisappear) all end it here.
    void endPlaybackSession() { session_->end(false); }
    void stopPlayer(NPlayerType type) { session_->stop(type); }
    void showNextPrevButtons(bool showNext, bool showPrev);

    // Lays the controls out for the current kind and the item's duration.
    void configureControls(platform::CMTime duration);

    // The overlay's actions.
    void playPlayer() override;
    void backPlayerAction() override;
    void fullScreenButtonTapped() override;
    void playerNextButtonTapped() override;
    void playerPrevButtonTapped() override;
    void settingButtontapped() override;
    void seekControls(std::int64_t seconds) override;
    void skipControls(bool forward) override;

    // What the banner and the ad controls read of the page.
    NPlayerType bannerKind() const override { return state().kind; }
    const GetLinkModel* bannerLink() const override { return state().link ? &*state().link : nullptr; }
    platform::CGRect bannerVideoBounds() const override;
    bool bannerControlsShowing() const override;
    NPlayerType adControlsKind() const override { return state().kind; }
    platform::IMAAdsManager* adControlsManager() const override { return ads_->manager(); }

    // The device turned (the phone's viewWillTransition(to:with:)): in portrait the status bar's
    // backdrop shows and the window sits at the normal level; in landscape the backdrop hides and
    // the window rises above the status bar. The fullscreen icon and the banner follow.
    void viewWillTransition();

    // The screen started or stopped being recorded or mirrored.
    void checkStatusRecording();
    void contentDidFinishPlaying(const platform::Notification& notification);

    void destroyAdsManager() { ads_->destroyManager(); }
    // Drops the running ad break; the content resumes.
    void skipAds() { ads_->skip(); }

    // NPlayerAdsHost
    std::shared_ptr<platform::UIView> adSurface() const override { return outlets_.adsRollPlayerView; }
    std::weak_ptr<platform::UIViewController> adScreen() override { return weak_from_this(); }
    bool isOnScreen() override;
    void showAdSurface() override;
    void setAdLayerHidden(bool hidden) override;
    void showContentView() override;
    void adsEnded() override;
    void bannerFailed() override;
    // NPlayerSessionHost
    NPlayerPresenter* sessionPresenter() override { return presenter_.get(); }
    void hideBanner() override { banner_->hideBanner(); }
    void destroyAds() override { ads_->destroyManager(); }
    void requestAds(const std::string& adTag) override { ads_->request(adTag); }
    void hideContentView() override;
    void itemReady(platform::CMTime duration) override { configureControls(duration); }
    void showPlaying(bool playing) override { controls_->showPlaying(playing); }
    void presentUnplayableAlert() override;

    // What the content-mode part hands the player.
    void playContentUrl(std::optional<std::string> url, std::optional<std::string> adTag) override {
        playUrl(std::move(url), std::move(adTag));
    }
    // The content-mode link was refused: the error label takes the play button's place.
    void showContentError() override;

    // The alert of an item that cannot play.
    static constexpr const char* kCannotLoadTitle = "Cannot load the video";
    static constexpr const char* kCannotLoadMessage =
        "Please try again later, we are working to fix the problem";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // The screen leaving for good ends the session; away for a while (another tab or pillar, a
    // page pushed over it) it ends a session with a watch position, which plays again from there
    // when the screen is back (viewDidAppear); something presented over it only pauses.
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    unsigned supportedInterfaceOrientations() const override;

private:
    void buildViews();
    void layoutViews();
    void observeWaiting();
    void checkCapture();
    void loadContentLink();
    NPlayerDisappearance disappearance() const;
    void resumeIfAway();

    std::shared_ptr<NPlayerPresenter> presenter_;
    NPlayerOutlets outlets_;
    platform::WeakRef<NPlayerViewControllerDelegate> host_;
    // Content mode: the part that fetches this player's own item's link; kept while the player lives.
    std::shared_ptr<NPlayerContentLink> contentLink_;
    platform::KeyValueObservation waitingObservation_;
    std::vector<platform::ObserverToken> observers_;
};

} // namespace orvo
