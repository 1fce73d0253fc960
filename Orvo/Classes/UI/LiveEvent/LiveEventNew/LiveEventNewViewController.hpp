#pragma once

#include "Classes/CustomView/LiveChat/LiveChatPanelView.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventView.hpp"
#include "Classes/UI/LiveEvent/Model/DataEventHome.hpp"
#include "Classes/UI/LiveEvent/Model/MetaEventHome.hpp"
#include "Classes/UI/LiveEvent/Shared/LiveEventCountdown.hpp"
#include "Classes/UI/LiveTV/Model/LiveChatModel.hpp"
#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/docstore/FirestoreError.hpp"
#include "platform/docstore/ListenerRegistration.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UITextField.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class NPlayerViewController;

// A live event's screen: the embedded player on top, the event's title and status, the three event
// lists under a tab bar, the live chat and the sponsor's sticky message. It makes its requests
// through its own `LiveEventPresenter`; timers, the chat listener and the player session end with
// the screen.
class LiveEventNewViewController : public BaseViewController,
                                   public LiveEventView,
                                   public NPlayerViewControllerDelegate,
                                   public platform::UICollectionViewDataSource,
                                   public platform::UICollectionViewDelegateFlowLayout {
public:
    LiveEventNewViewController();
    ~LiveEventNewViewController() override;

    static std::shared_ptr<LiveEventNewViewController>
    instantiate(std::optional<std::int64_t> selectedEventId, LiveEventType type,
                bool shouldTryOtherApiOnError);

    // Inputs.
    std::optional<std::int64_t> selectedEventId;
    LiveEventType type = LiveEventType::liveEvent;
    bool shouldTryOtherApiOnError = false;
    bool isShouldShowLiveTabs = true;
    bool isShouldShowUpcomingTabs = true;
    bool isShouldShowMissedTabs = true;

    std::unique_ptr<LiveEventPresenter> presenter;
    std::shared_ptr<NPlayerViewController> FPlayerVC;

    // Views (made with the view).
    std::shared_ptr<platform::UIView> FPlayerView;
    double FPlayerViewHeight = 260;
    std::shared_ptr<platform::UIView> errorConnectionView;
    std::shared_ptr<platform::UIImageView> errorIconImg;
    std::shared_ptr<platform::UILabel> errorTitleLbl, errorDescLbl;
    std::shared_ptr<platform::UIView> titleView;
    std::shared_ptr<platform::UILabel> timerLbl, liveEventTitleLabel;
    std::shared_ptr<platform::UIButton> shareBtn;
    std::shared_ptr<platform::UIView> eventView;
    double heightLiveEvent = 0;
    std::shared_ptr<platform::MDCTabBar> eventTabBar;
    std::shared_ptr<platform::UICollectionView> collectionView;
    std::shared_ptr<platform::UIView> viewLoadingList;
    std::shared_ptr<platform::UIStackView> stackErrorView;
    std::shared_ptr<platform::UIView> liveChatView;
    double heighLiveChatViewConstraint = 0;

    // Lists.
    std::vector<DataEventHome> nowPlayingEventList, upcomingEventList, pastEventList, eventArray;
    std::optional<MetaEventHome> nowPlayingEventMetaModel, upcomingEventMetaModel, pastEventMetaModel,
        metaModel;
    bool isFirstOpen = true;

    // Playback.
    std::optional<LiveEventDetailsData> selectedLiveEvent;
    std::optional<std::string> selectedEventTitle;
    std::int64_t selectedEventIndex = 0;
    double widhtScreen = 0;
    std::optional<ProfileModel> isLogin;
    std::int64_t releaseDateQuizInt = 0;
    std::int64_t currentDateInt = 0;
    bool isWaitingIsAssetValid = false;
    LiveEventCountdown timer;

    // Chat.
    std::shared_ptr<LiveChatPanelView> openChatView;
    std::string selectedChannelFirebase;
    static constexpr const char* initialChannelFirebase = "chat";

    // Sticky message.
    std::shared_ptr<platform::UIView> viewStickyMessage;
    std::shared_ptr<platform::UILabel> lblDescStickyMessage;
    std::optional<StickyModel> stickyMetadata;
    std::optional<std::int64_t> stickyID;
    std::optional<std::string> urlSticky, typeSticky;
    std::int64_t endDateSticky = 0;
    std::int64_t currentDateStickyInt = 0;
    std::shared_ptr<platform::Timer> timerSticky;

    // Life cycle.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Tabs and grid.
    void setupTabBar();
    void selectTab(const std::string& key);
    void selectTabList(int tag);
    void selectEvent(std::int64_t index);
    void shareLiveEvent();
    // The text the share sheet gets.
    std::string shareText() const;

    // Presenter call-backs.
    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override;
    void showSignInRequired() override;
    void setListLoading(bool on) override;
    void applyTabLists(const LiveEventTabListV3& lists) override;
    void handleTabListFailure(std::int64_t code, const std::string& message) override;
    void handleEventDetails(const LiveEventDetailsEntity& details) override;
    void handleLinkFailure(std::int64_t code, const std::string& message) override;
    void applyStickyMessage(const StickyModel& sticky) override;
    void showLiveChat() override;
    void showLiveChatTerms() override;
    void hideLiveChat() override;
    void reloadEventGrid() override;
    void stopLiveChatLoading() override;
    void chatSent() override;

    // Playback.
    void requestLink(std::optional<std::int64_t> id);
    void prepareStream(const std::string& url, const LiveEventDetailsEntity& details);
    void validateAsset(const std::string& url, const LiveEventDetailsEntity& details);
    void playStream(const LiveEventDetailsEntity& details);
    void startCountdown();
    void setNextPrevButtons();
    void showError(const std::string& icon, const std::string& title, const std::string& message);
    void showVideoError();
    void showMissedEventError();
    void showNoConnectionError();

    // Player host.
    void playerDidTapBack() override;
    void playerDidTapFullscreen() override;
    void playerDidTapNext() override;
    void playerDidTapPrev() override;

    // Chat.
    void checkChatAvailability();
    void setChatAvailable(bool available);
    void openLiveChat();
    void showChatOverlay(bool promptHidden, bool termsHidden);
    void agreeLiveChatTerms();
    void sendChatMessage();
    // The panel above a keyboard of `frame`, and back to its normal frame when it goes.
    void adjustChatForKeyboard(const platform::Notification& notification);
    void restoreChatFrame();
    // The panel's height above a keyboard: what is left under the player (260) and the chat
    // input (40), at least 95; between 95 and 145 it takes 145, between 255 and 300 it takes 255.
    static double chatPanelHeight(double keyboardHeight, double screenHeight);

    // Sticky message.
    void checkStickyVisibility();
    void updateStickyTime();
    void hideStickyMessage();
    void openWebview();
    void stopStickyTimer();
    // "timeDiff sponsorName description" of the stored message.
    std::string stickyText() const;

    // Grid and table roles.
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;

private:
    void buildViews();
    void setupLiveChat();
    void layoutScreen();
    void layoutChatPanel();
    std::vector<DataEventHome>& listOfType(LiveEventType listType);

    std::shared_ptr<platform::UITapGestureRecognizer> chatBarTap_, stickyTap_;
    std::vector<platform::ObserverToken> keyboardObservers_;
    // The tab bar's delegate must be held weakly: a small forwarder owned here.
    std::shared_ptr<platform::MDCTabBarDelegate> tabBarDelegate_;
};

} // namespace orvo
