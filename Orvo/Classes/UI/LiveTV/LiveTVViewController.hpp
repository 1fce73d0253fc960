#pragma once

#include "Classes/CustomView/LiveChat/LiveChatPanelView.hpp"
#include "Classes/CustomView/LiveChat/StickyMessageBar.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpProtocol.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/LiveTVCatchUpHost.hpp"
#include "Classes/UI/LiveTV/ItemLive/ChannelTypeProtocol.hpp"
#include "Classes/UI/LiveTV/LiveTVChannelTabs.hpp"
#include "Classes/UI/LiveTV/LiveTVChat.hpp"
#include "Classes/UI/LiveTV/LiveTVOutlets.hpp"
#include "Classes/UI/LiveTV/LiveTVPages.hpp"
#include "Classes/UI/LiveTV/LiveTVPlayback.hpp"
#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"
#include "Classes/UI/LiveTV/LiveTVView.hpp"
#include "Classes/UI/LiveTV/Model/LiveChatModel.hpp"
#include "Core/Network/Models/ChannelModel.hpp"
#include "Core/Network/Models/StickyModel.hpp"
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
#include "platform/uikit/UIBackgroundTasks.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITabBarItem.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UITextField.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class ItemCatchUpController;
class ItemCatchUpProtocol;
class ItemLiveController;
class NPlayerViewController;

// The live-TV screen: one of the four channels live in the embedded player, the channel tabs, the
// live and catch-up pages, the sponsor's sticky message and the channel's live chat. The tabs
// (LiveTVChannelTabs), the playback (LiveTVPlayback), the pages, the chat and the sticky message
// are parts of their own, each talking to the screen through its narrow host interface.
class LiveTVViewController : public BaseViewController,
                             public LiveTVView,
                             public LiveTVCatchUpHost,
                             public StickyMessageHost,
                             public LiveTVChatHost,
                             public LiveTVPagesHost,
                             public LiveTVChannelTabsHost,
                             public LiveTVPlaybackHost,
                             public NPlayerViewControllerDelegate {
public:
    LiveTVViewController();
    ~LiveTVViewController() override;

    // The screen opening the channel `selectedTab` ("1" to "4"), on its catch-up page asking for the
    // recording `openedCatchUp` when one is given.
    static std::shared_ptr<LiveTVViewController>
    instantiate(const std::string& selectedTab, bool isFromSubCategory,
                std::optional<std::int64_t> openedCatchUp = std::nullopt);

    // Its views and pages (made when the view loads) and the player embedded in it.
    const LiveTVOutlets& outlets() const override { return outlets_; }
    const std::shared_ptr<NPlayerViewController>& player() const { return playback_->player(); }
    // The channel selected and its chat's collection, as the presenter keeps them.
    std::int64_t liveTvTabSelected() const { return presenter_->state().channel; }
    const std::string& channelType() const { return presenter_->state().chatChannel; }
    const LiveTVState& liveState() const { return presenter_->state(); }
    // The title of the programme on air that the live page lists first.
    const std::string& programTitleLive() const { return programTitleLive_; }
    // The sponsor's sticky message and the channel it is asked for.
    const StickyMessageBar& stickyBar() const { return *sticky_; }
    std::optional<std::int64_t> stickyChannel() const { return idTV_; }

    // What the live page tells the screen: that it is the page channel choices go to, and the
    // programme on air.
    void setChannelTypeDelegate(ChannelTypeProtocol* page) { channelTypeDelegate_ = page; }
    void setProgramTitleLive(std::string title) { programTitleLive_ = std::move(title); }
    // The player area shown again in place of the connection error.
    void showPlayerArea() { playback_->showPlayerArea(); }

    // UIKit
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    // What the pages call.
    void applyInitialChannel() override;
    void playStream(bool isLive, const std::string& title, const std::optional<std::string>& channelId,
                    std::optional<std::int64_t> contentId, const std::vector<GetLinkModel>& links) {
        playback_->playStream(isLive, title, channelId, contentId, links);
    }
    void showConnectionError() override { playback_->showConnectionError(); }
    // The catch-up page's side of the screen.
    std::int64_t catchUpChannelSelected() const override { return liveTvTabSelected(); }
    void setItemCatchUpDelegate(ItemCatchUpProtocol* page) override { itemCatchUpDelegate_ = page; }
    void playStream(bool live, const std::string& title, const std::string& channelId,
                    std::optional<std::int64_t> contentId, const std::vector<GetLinkModel>& links) override {
        playStream(live, title, std::optional<std::string>(channelId), contentId, links);
    }
    platform::UIViewController& hostViewController() override { return *this; }
    NPlayerViewController* embeddedPlayer() override { return player().get(); }
    platform::UIView* playerArea() override { return outlets_.FPlayerView.get(); }
    platform::UIView* errorConnectionArea() override { return outlets_.errorConnectionView.get(); }
    // A link the service refused for this place or device: playback ends and the error view shows.
    void showRefusedLink() { playback_->showRefusedLink(); }
    void openChat();
    void showChatLogin();

    // Channels and pages.
    void loadChannelSchedule(const std::string& code);
    void showPage(std::size_t index, platform::UIPageViewControllerNavigationDirection direction,
                  bool animated) override;
    void updatePlayerOrientation();
    void closeScreen();

    // Chat.
    void showChat();
    void hideChat() override;
    const std::shared_ptr<LiveChatPanelView>& chatPanel() const { return chat_->panel(); }
    bool isChatListening() const { return chat_ && chat_->isListening(); }
    // The panel's frame covering both tab bars and the pages.
    platform::CGRect fullChatPanelFrame() const;
    // LiveTVChatHost
    platform::CGRect chatPanelFrame() const override { return fullChatPanelFrame(); }
    platform::CGRect channelTabFrame() const override;
    double appTabBarHeight() const override;
    platform::UIView* chatSticky() const override;
    void askChatTerms(bool sign) override;
    void termsSigned() override;
    void sendChatLine(const std::string& text) override;
    void openSignIn() override;
    void openRegistration() override;

    // Sticky message.
    void showStickyMessage(std::int64_t channelId, const StickyModel& sticky);
    // The countdown stops (a new live stream starts).
    void stopSticky();
    // StickyMessageHost
    void stickyExpired() override;
    void stickyChanged(bool shown) override;
    void stickyTapped(const DataSticky& message) override;
    void stickyClosed(const DataSticky& message) override;

    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    // LiveTVView
    void getLinkSuccess(const GetLinkModel&) override {}
    void getStickyMessageSuccess(const StickyModel& sticky) override;
    void getLinkFailure(std::int64_t, const std::string&) override {}
    void agreementLiveChatFailure() override;
    void agreementLiveChatSuccess(bool isSigned) override;
    void drawSchedule(const std::string& code, const std::vector<ChannelModel>& rows) override;
    // NPlayerViewControllerDelegate
    void playerDidTapBack() override { closeScreen(); }
    void playerDidTapFullscreen() override { updatePlayerOrientation(); }
    void playerDidTapNext() override { playback_->playNextCatchUp(); }
    void playerDidTapPrev() override { playback_->playPreviousCatchUp(); }
    // LiveTVPagesHost
    void pageSwiped(std::size_t index) override { tabs_->showContent(index, true); }
    // LiveTVChannelTabsHost
    std::int64_t channelSelected() const override { return liveTvTabSelected(); }
    const std::string& programOnAir() const override { return programTitleLive_; }
    void chooseChannel(std::int64_t number) override;
    // LiveTVPlaybackHost
    platform::UIViewController& playerScreen() override { return *this; }
    NPlayerViewControllerDelegate* playerDelegate() override { return this; }
    bool fromSubCategory() const override { return isFromSubCategory_; }
    void streamChannel(std::optional<std::int64_t> channel) override { idTV_ = channel; }
    void highlightChannel(std::int64_t channel) override { tabs_->showChannel(channel); }

private:
    void buildScreen();
    void setupPages();
    void setupStickyBar();
    void placeChatAroundSticky();
    void layoutScreen();
    void showInitialPage();
    void logStickyClick(const DataSticky& message, const char* clickedType) const;

    bool opensOnCatchUp() const { return presenter_->state().openedCatchUp.has_value(); }

    std::unique_ptr<LiveTVPresenter> presenter_;
    std::shared_ptr<LiveTVPlayback> playback_;
    std::shared_ptr<LiveTVChannelTabs> tabs_;
    LiveTVOutlets outlets_;
    std::shared_ptr<LiveTVPages> pages_;
    platform::WeakRef<ChannelTypeProtocol> channelTypeDelegate_;
    platform::WeakRef<ItemCatchUpProtocol> itemCatchUpDelegate_;
    std::string programTitleLive_;
    bool isFromSubCategory_ = false;
    // The layout: the bottom inset, the content tab bar's and the player's heights, the screen width.
    double safeAreaBottom_ = 0;
    double heightViewTab_ = 48;
    double FPlayerViewHeight_ = 260;
    double widhtScreen_ = 0;
    std::vector<platform::ObserverToken> appObservers_;
    std::unique_ptr<StickyMessageBar> sticky_;
    std::unique_ptr<LiveTVChat> chat_;
    std::optional<std::int64_t> idTV_;
};

} // namespace orvo
