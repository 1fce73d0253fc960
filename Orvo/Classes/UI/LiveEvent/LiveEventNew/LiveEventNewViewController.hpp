#pragma once

#include "Classes/CustomView/LiveChat/StickyMessageBar.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventChat.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPlayback.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventView.hpp"
#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIStackView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class NPlayerViewController;

// The live-event screen's views, made when the view loads.
struct LiveEventOutlets {
    std::shared_ptr<platform::UIView> FPlayerView;
    std::shared_ptr<platform::UIView> errorConnectionView;
    std::shared_ptr<platform::UIImageView> errorIconImg;
    std::shared_ptr<platform::UILabel> errorTitleLbl, errorDescLbl;
    std::shared_ptr<platform::UIView> titleView;
    std::shared_ptr<platform::UILabel> timerLbl, liveEventTitleLabel;
    std::shared_ptr<platform::UIButton> shareBtn;
    std::shared_ptr<platform::UIView> eventView;
    std::shared_ptr<platform::UICollectionView> collectionView;
    std::shared_ptr<platform::UIView> viewLoadingList;
    std::shared_ptr<platform::UIStackView> stackErrorView;
    std::shared_ptr<platform::UIView> liveChatView;
};

// A live event's screen: the embedded player on top, the event's title and status, the three event
// lists under a tab bar, the live chat and the sponsor's sticky message. Its presenter decides what
// it shows; the screen draws the tab bar and the grid itself and hands the player, the chat and the
// sticky message to one part each, which it owns and lays out. Timers, the chat listener and the
// player session end with the screen.
class LiveEventNewViewController : public BaseViewController,
                                   public LiveEventView,
                                   public LiveEventPlaybackHost,
                                   public LiveEventChatHost,
                                   public StickyMessageHost,
                                   public NPlayerViewControllerDelegate,
                                   public platform::UICollectionViewDataSource,
                                   public platform::UICollectionViewDelegateFlowLayout {
public:
    LiveEventNewViewController();
    ~LiveEventNewViewController() override;

    static std::shared_ptr<LiveEventNewViewController>
    instantiate(std::optional<std::int64_t> selectedEventId, LiveEventType type,
                bool shouldTryOtherApiOnError);

    // What the screen shows, read from its presenter.
    LiveEventPresenter& presenter() { return *presenter_; }
    std::optional<std::int64_t> selectedEventId() const { return presenter_->state().input.selectedEventId; }
    LiveEventType type() const { return presenter_->state().input.type; }
    bool shouldTryOtherApiOnError() const { return presenter_->state().input.shouldTryOtherApiOnError; }
    std::string shareText() const { return presenter_->shareText(); }
    bool isShouldShowLiveTabs() const { return presenter_->state().input.isShouldShowLiveTabs; }
    bool isShouldShowUpcomingTabs() const { return presenter_->state().input.isShouldShowUpcomingTabs; }
    bool isShouldShowMissedTabs() const { return presenter_->state().input.isShouldShowMissedTabs; }

    // Its views and parts.
    const LiveEventOutlets& outlets() const { return outlets_; }
    const std::shared_ptr<platform::MDCTabBar>& tabBar() const { return eventTabBar_; }
    const std::shared_ptr<NPlayerViewController>& player() const { return playback_->player(); }
    const LiveEventChat& chat() const { return *chat_; }
    const StickyMessageBar& sticky() const { return *sticky_; }

    // Life cycle.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Taps.
    void selectTabList(int tag);
    void shareLiveEvent();
    void openLiveChat();
    void sendChatMessage();

    // What the presenter tells it to draw.
    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override;
    void showSignInRequired() override;
    void setListLoading(bool on) override;
    void drawTabs(const std::vector<LiveEventTab>& tabs, std::optional<std::size_t> selected) override;
    void drawGrid(const LiveEventGrid& grid) override;
    void playEvent(const LiveEventDetailsEntity& details, LiveEventType type) override;
    void drawPlaybackError(LiveEventPlaybackError error, const std::string& message) override;
    void drawNextPrevious(bool next, bool previous) override;
    void eventChanged() override;
    void drawChatBar(const std::string& channel) override;
    void applyStickyMessage(const StickyModel& sticky) override;
    void showLiveChat() override;
    void showLiveChatTerms() override;
    void hideLiveChat() override;
    void stopLiveChatLoading() override;
    void chatSent() override;

    // What the parts ask of it.
    void streamStarted() override;
    platform::UIViewController& alertPresenter() override { return *this; }
    void chatLayoutChanged() override { layoutScreen(); }
    void askChatTerms(bool sign) override;
    void sendChatLine(const std::string& text) override;
    void chatOpened(LiveChatPanelView& panel) override;
    void openSignIn() override;
    void openRegistration() override;
    void stickyExpired() override;
    void stickyChanged(bool) override { layoutChatPanel(); }
    void stickyTapped(const DataSticky& message) override;
    void stickyClosed(const DataSticky& message) override;

    // Player host.
    void playerDidTapBack() override;
    void playerDidTapFullscreen() override;
    void playerDidTapNext() override;
    void playerDidTapPrev() override;

    // Grid roles.
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;

private:
    void buildViews();
    void layoutScreen();
    void layoutChatPanel();
    void logSticky(const DataSticky& message, const char* clickedType, bool withChannel) const;

    std::unique_ptr<LiveEventPresenter> presenter_;
    std::unique_ptr<LiveEventPlayback> playback_;
    std::unique_ptr<LiveEventChat> chat_;
    std::unique_ptr<StickyMessageBar> sticky_;
    LiveEventOutlets outlets_;
    std::shared_ptr<platform::MDCTabBar> eventTabBar_;
    // The tab bar's delegate must be held weakly: a small forwarder owned here.
    std::shared_ptr<platform::MDCTabBarDelegate> tabBarDelegate_;
    // The grid as last drawn.
    LiveEventGrid grid_;
    double FPlayerViewHeight_ = 260;
    double heightLiveEvent_ = 0;
    double widhtScreen_ = 0;
    bool isLogin_ = false;
};

} // namespace orvo
