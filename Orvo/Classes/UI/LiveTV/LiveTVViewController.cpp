#include "Classes/UI/LiveTV/LiveTVViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/OpenStickyMessage.hpp"
#include "Classes/CustomView/LiveChat/LiveChatCell.hpp"
#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"
#include "Classes/CustomView/LiveChat/LiveChatOverlayView.hpp"
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"
#include "Classes/CustomView/LiveChat/LiveChatUnreadCell.hpp"
#include "Classes/CustomView/LiveChat/StickyCountdown.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpController.hpp"
#include "Classes/UI/LiveTV/ItemLive/ItemLiveController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Core/Storage/ApplicationContainerOwner.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+String.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "Extension/TabIndicator.hpp"
#include "Extension/TimeAgo.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace orvo {

namespace {

constexpr double kLiveTabHeight = 44;
constexpr double kPortraitPlayer = 260;

std::string channelTitle(std::int64_t number) {
    const auto* channel = liveTVChannel(number);
    return channel ? channel->title : "";
}

std::optional<std::int64_t> decimal(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

std::shared_ptr<TabIndicator> underline() {
    auto indicator = std::make_shared<TabIndicator>();
    indicator->underlineHeight = 2;
    return indicator;
}

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::shared_ptr<platform::UILabel> liveLabel(double size, platform::UIColor colour) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::systemFont(size));
    label->setTextColor(colour);
    return label;
}

} // namespace

LiveTVViewController::LiveTVViewController()
    : BaseViewController("LiveTVViewController"), FPlayerVC_(ModuleBuilder::createNPlayerModule()) {
    registerPlainScreenNib(nibName());
    presenter_ = std::make_unique<LiveTVPresenter>(this);
    for (const auto& channel : liveTVChannels()) {
        tabBarItems_.push_back({std::string(channel.title), static_cast<int>(channel.number)});
    }
}

LiveTVViewController::~LiveTVViewController() = default;

std::shared_ptr<LiveTVViewController>
LiveTVViewController::instantiate(const std::string& selectedTab, bool isFromSubCategory,
                                  std::optional<std::int64_t> openedCatchUp) {
    auto controller = std::make_shared<LiveTVViewController>();
    if (auto tab = decimal(selectedTab)) {
        controller->presenter_->open(*tab);
    }
    if (openedCatchUp) {
        controller->presenter_->openCatchUp(*openedCatchUp);
    }
    controller->isFromSubCategory_ = isFromSubCategory;
    return controller;
}

// MARK: - Loading

void LiveTVViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (isFromSubCategory_) {
        safeAreaBottom_ = 0;
    }
    buildScreen();
    setupContentTabBar();
    setupPages();
    chat_ = std::make_unique<LiveTVChat>(*view(), this);
    setupChannelTabBar();
    if (opensOnCatchUp()) {
        outlets_.contentTabBar->setSelectedItem(1, false);
    }
    if (auto* live = channelTypeDelegate_.get()) {
        live->setChannelTypeDelegate(std::to_string(liveTvTabSelected()));
    } else {
        applyInitialChannel();
    }
    widhtScreen_ = platform::UIScreen::main().bounds().size.width;
    embedPlayer();
    layoutScreen();
    auto& center = platform::NotificationCenter::defaultCenter();
    platform::WeakRef<LiveTVViewController> self(this);
    observers_.push_back(center.addObserver("catchupNotif", [self](const platform::Notification& note) {
        auto* screen = self.get();
        if (!screen) {
            return;
        }
        screen->showPlayerArea();
        const auto info = note.userInfo.value_or(platform::UserInfo{});
        const auto idText = info.string("id");
        auto& player = *screen->FPlayerVC_;
        player.nameItem(idText ? decimal(*idText) : std::nullopt);
        player.stopPlayer(NPlayerType::catchup);
        player.showTitle(info.string("title").value_or(std::string()));
    }));
}

void LiveTVViewController::buildScreen() {
    auto& root = *view();
    root.setBackgroundColor(ColorController::hexStringToUIColor("1A1A1A"));
    outlets_.FPlayerView = std::make_shared<platform::UIView>();
    outlets_.FPlayerView->setBackgroundColor(platform::UIColor::black());
    outlets_.errorConnectionView = std::make_shared<platform::UIView>();
    outlets_.errorConnectionView->setBackgroundColor(platform::UIColor::black());
    outlets_.errorConnectionView->setHidden(true);
    outlets_.errorIconImg = std::make_shared<platform::UIImageView>(platform::CGRect{0, 40, 48, 48});
    outlets_.errorTitleLbl = liveLabel(15, platform::UIColor::white());
    outlets_.errorTitleLbl->setTextAlignment(platform::NSTextAlignment::center);
    outlets_.errorDescLbl = liveLabel(12, platform::UIColor::white(0.7));
    outlets_.errorDescLbl->setTextAlignment(platform::NSTextAlignment::center);
    outlets_.errorDescLbl->setNumberOfLines(0);
    outlets_.errorConnectionView->addSubview(outlets_.errorIconImg);
    outlets_.errorConnectionView->addSubview(outlets_.errorTitleLbl);
    outlets_.errorConnectionView->addSubview(outlets_.errorDescLbl);
    outlets_.channelTab = std::make_shared<platform::UIView>();
    outlets_.viewTab = std::make_shared<platform::UIView>();
    outlets_.viewPage = std::make_shared<platform::UIView>();
    for (const auto& part : {outlets_.FPlayerView, outlets_.errorConnectionView, outlets_.channelTab,
                             outlets_.viewTab, outlets_.viewPage}) {
        root.addSubview(part);
    }
    setupStickyBar();
}

void LiveTVViewController::layoutScreen() {
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double playerTop = FPlayerViewHeight_ > kPortraitPlayer ? 0 : view()->safeAreaInsets().top;
    outlets_.FPlayerView->setFrame({0, playerTop, width, FPlayerViewHeight_});
    outlets_.errorConnectionView->setFrame(outlets_.FPlayerView->frame());
    outlets_.errorIconImg->setFrame({(width - 48) / 2, 50, 48, 48});
    outlets_.errorTitleLbl->setFrame({16, 110, width - 32, 22});
    outlets_.errorDescLbl->setFrame({24, 136, width - 48, 60});
    double y = playerTop + FPlayerViewHeight_;
    outlets_.channelTab->setFrame({0, y, width, kLiveTabHeight});
    y += kLiveTabHeight;
    outlets_.viewTab->setFrame({0, y, width, heightViewTab_});
    y += heightViewTab_;
    double bottom = safeAreaBottom_;
    if (auto* tabs = tabBarController(); tabs && !isFromSubCategory_ && !tabs->tabBar().isHidden()) {
        bottom = tabs->tabBar().frame().size.height;
    }
    outlets_.viewPage->setFrame({0, y, width, std::max(0.0, bounds.size.height - y - bottom)});
    if (outlets_.contentTabBar) {
        outlets_.contentTabBar->setFrame(outlets_.viewTab->bounds());
    }
    if (outlets_.channelTabBar) {
        outlets_.channelTabBar->setFrame(outlets_.channelTab->bounds());
    }
    if (sticky_->bar()->superview() == view().get()) {
        sticky_->bar()->setFrame({0, outlets_.channelTab->frame().origin.y, width, StickyMessageBar::height});
    }
    if (chat_) {
        chat_->relayout();
    }
}

void LiveTVViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    layoutScreen();
}

void LiveTVViewController::setupContentTabBar() {
    outlets_.contentTabBar = std::make_shared<platform::MDCTabBar>(outlets_.viewTab->bounds());
    tabList_ = {{std::string("LIVE"), 0}, {std::string("Catch Up TV"), 1}};
    outlets_.contentTabBar->setItems(tabList_);
    outlets_.contentTabBar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleLeftMargin |
                                                platform::flexibleRightMargin |
                                                platform::flexibleBottomMargin);
    outlets_.contentTabBar->setBackgroundColor(platform::UIColor::clear());
    outlets_.contentTabBar->setBottomDividerColor(ColorController::hexStringToUIColor("5f5f5f"));
    outlets_.contentTabBar->selectionIndicatorTemplate = underline();
    outlets_.contentTabBar->setSelectionIndicatorColor(ColorController::hexStringToUIColor("fa262f"));
    outlets_.contentTabBar->setTag(1);
    outlets_.contentTabBar->delegate = std::shared_ptr<platform::MDCTabBarDelegate>(shared_from_this(), this);
    outlets_.contentTabBar->setSelectedItem(0, false);
    outlets_.viewTab->addSubview(outlets_.contentTabBar);
    heightViewTab_ = kLiveTabHeight;
}

void LiveTVViewController::setupChannelTabBar() {
    outlets_.channelTabBar = std::make_shared<platform::MDCTabBar>(outlets_.viewTab->bounds());
    tabChannelList_ = tabBarItems_;
    outlets_.channelTabBar->setItems(tabChannelList_);
    outlets_.channelTabBar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleLeftMargin |
                                                platform::flexibleRightMargin |
                                                platform::flexibleBottomMargin);
    outlets_.channelTabBar->setTitleTextTransform(platform::MDCTabBar::TitleTextTransform::uppercase);
    outlets_.channelTabBar->setBackgroundColor(platform::UIColor::clear());
    outlets_.channelTabBar->setBottomDividerColor(platform::UIColor::black());
    outlets_.channelTabBar->selectionIndicatorTemplate = underline();
    outlets_.channelTabBar->setSelectionIndicatorColor(platform::UIColor::rgba(0, 121.0 / 255, 1));
    outlets_.channelTabBar->setTag(2);
    outlets_.channelTabBar->delegate = std::shared_ptr<platform::MDCTabBarDelegate>(shared_from_this(), this);
    if (liveTvTabSelected() >= 1 && liveTvTabSelected() <= static_cast<std::int64_t>(tabBarItems_.size())) {
        outlets_.channelTabBar->setSelectedItem(static_cast<std::size_t>(liveTvTabSelected() - 1), false);
    }
    outlets_.channelTab->addSubview(outlets_.channelTabBar);
}

void LiveTVViewController::setupPages() {
    outlets_.livePage = std::make_shared<ItemLiveController>();
    outlets_.livePage->open(this, 0);
    outlets_.catchUpPage = std::make_shared<ItemCatchUpController>();
    outlets_.catchUpPage->open(this, 1);
    pages_ = LiveTVPages::make(this, {outlets_.livePage, outlets_.catchUpPage});
    outlets_.pageControl = pages_->controller();
    platform::WeakRef<LiveTVViewController> self(this);
    platform::RunLoop::main().async([self] {
        if (auto* screen = self.get()) {
            screen->showInitialPage();
        }
    });
    addChild(outlets_.pageControl);
    outlets_.pageControl->view()->setFrame(outlets_.viewPage->bounds());
    outlets_.pageControl->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    outlets_.viewPage->addSubview(outlets_.pageControl->view());
    outlets_.pageControl->didMove(this);
}

void LiveTVViewController::showInitialPage() {
    if (opensOnCatchUp()) {
        showPage(1, platform::UIPageViewControllerNavigationDirection::reverse, false);
    } else {
        showPage(0, platform::UIPageViewControllerNavigationDirection::forward, false);
    }
}

void LiveTVViewController::showPage(std::size_t index,
                                    platform::UIPageViewControllerNavigationDirection direction,
                                    bool animated) {
    pages_->show(index, direction, animated);
}

void LiveTVViewController::embedPlayer() {
    addChild(FPlayerVC_);
    FPlayerVC_->embed(this, {.kind = NPlayerType::liveTv, .fromSubCategory = isFromSubCategory_});
    FPlayerVC_->view()->setFrame(outlets_.FPlayerView->bounds());
    FPlayerVC_->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    outlets_.FPlayerView->addSubview(FPlayerVC_->view());
    FPlayerVC_->didMove(this);
}

// MARK: - Appearing

void LiveTVViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* navigation = navigationController()) {
        resetNavigationBarAppearance(*navigation);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    sticky_->stop();
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    hideChat();
    // The device may have turned while the page was away (the date list turns it to portrait):
    // the player, the tab bar and the pages follow the orientation it has now.
    updatePlayerOrientation();
    chat_->setSignedIn(ProfileStore::read().has_value());
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
        showConnectionError();
    }
    appObservers_.clear();
    auto& center = platform::NotificationCenter::defaultCenter();
    appObservers_.push_back(
        center.addObserver("UIApplicationDidEnterBackgroundNotification",
                           [](const auto&) { std::cout << "LiveTV moved to background" << std::endl; }));
    appObservers_.push_back(
        center.addObserver("UIApplicationWillEnterForegroundNotification",
                           [](const auto&) { std::cout << "LiveTV came to foreground" << std::endl; }));
}

void LiveTVViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    appObservers_.clear();
}

// MARK: - Channels

void LiveTVViewController::applyInitialChannel() {
    const std::string stored = Defaults::get(DefaultsKeys::selectedChannel).value_or(std::string());
    if (!stored.empty()) {
        const auto* channel = liveTVChannel(decimal(stored).value_or(0));
        if (outlets_.channelTabBar && liveTvTabSelected() >= 1 &&
            liveTvTabSelected() <= static_cast<std::int64_t>(tabBarItems_.size())) {
            outlets_.channelTabBar->setSelectedItem(static_cast<std::size_t>(liveTvTabSelected() - 1), false);
        }
        loadChannelSchedule(channel ? channel->code : "");
        Defaults::set(DefaultsKeys::selectedChannel, std::string());
        return;
    }
    if (chat_) {
        chat_->panel()->setHidden(true);
    }
    if (opensOnCatchUp() && itemCatchUpDelegate_.get() && outlets_.catchUpPage) {
        outlets_.catchUpPage->requestCatchUpLink(*presenter_->state().openedCatchUp);
    }
    selectChannel(liveTvTabSelected());
}

void LiveTVViewController::selectChannel(std::int64_t number) {
    const auto* channel = presenter_->selectChannel(number);
    if (!channel) {
        return;
    }
    if (auto* live = channelTypeDelegate_.get()) {
        live->setChannelTypeDelegate(std::to_string(number));
    }
    loadChannelSchedule(channel->code);
    if (itemCatchUpDelegate_.get() && outlets_.catchUpPage) {
        outlets_.catchUpPage->setChannel(number, std::string(channel->code), std::string(channel->title));
    }
}

void LiveTVViewController::loadChannelSchedule(const std::string& code) {
    presenter_->scheduleLoaded(
        code, CoreDataUtil::shared(applicationContainerOwner()).getChannels("ChannelEntity", code));
}

void LiveTVViewController::drawSchedule(const std::string& code, const std::vector<ChannelModel>& rows) {
    if (auto* live = channelTypeDelegate_.get()) {
        live->showChannel(code, rows);
    }
}

bool LiveTVViewController::tabBarShouldSelectItem(platform::MDCTabBar& tabBar,
                                                  const platform::MDCTabBarItem& item) {
    const auto selected = tabBar.selectedIndex();
    if (selected && tabBar.items()[*selected].tag == item.tag) {
        return false;
    }
    return tabBar.tag() == 2 ? switchChannel(item) : switchContent(item);
}

bool LiveTVViewController::switchChannel(const platform::MDCTabBarItem& item) {
    selectChannel(item.tag);
    const std::string number = liveTVChannel(item.tag) ? std::to_string(item.tag) : "1";
    const std::string title = item.title.value_or(std::string());
    AnalyticManager::shared().logLivetvChannelClicked(number, title, programTitleLive_);
    AnalyticManager::shared().logChannelClicked(number, title);
    Defaults::remove(DefaultsKeys::selectedDate);
    hideChat();
    outlets_.contentTabBar->setSelectedItem(0, false);
    platform::WeakRef<LiveTVViewController> self(this);
    platform::RunLoop::main().async([self] {
        if (auto* screen = self.get()) {
            screen->showPage(0, platform::UIPageViewControllerNavigationDirection::forward, true);
        }
    });
    const std::string screenName =
        "livetv/" + (liveTVChannel(item.tag) ? withoutBlanks(title) : std::string());
    platform::AnalyticsService::shared().setScreenName(screenName, std::string("livetvviewcontroller"));
    return true;
}

bool LiveTVViewController::switchContent(const platform::MDCTabBarItem& item) {
    const std::size_t index = item.tag == 0 ? 0 : static_cast<std::size_t>(item.tag);
    const auto direction = item.tag == 0 ? platform::UIPageViewControllerNavigationDirection::reverse
                                         : platform::UIPageViewControllerNavigationDirection::forward;
    platform::WeakRef<LiveTVViewController> self(this);
    platform::RunLoop::main().async([self, index, direction] {
        if (auto* screen = self.get()) {
            screen->showPage(index, direction, true);
        }
    });
    AnalyticManager::shared().logLivetvTabClicked(std::to_string(liveTvTabSelected()),
                                                  channelTitle(liveTvTabSelected()),
                                                  item.title.value_or(std::string()));
    platform::AnalyticsService::shared().setScreenName(item.tag == 0 ? "livetv/live-tv" : "livetv/catchup",
                                                       std::string("livetvviewcontroller"));
    return true;
}

// MARK: - Pages

void LiveTVViewController::pageSwiped(std::size_t index) {
    if (index < tabList_.size()) {
        outlets_.contentTabBar->setSelectedItem(index, true);
    }
}

// MARK: - Playback

void LiveTVViewController::playStream(bool isLive, const std::string& title,
                                      const std::optional<std::string>& channelId,
                                      std::optional<std::int64_t> contentId,
                                      const std::vector<GetLinkModel>& links) {
    showPlayerArea();
    FPlayerVC_->nameItem(contentId);
    idTV_ = channelId ? decimal(*channelId) : std::nullopt;
    if (links.empty()) {
        return;
    }
    FPlayerVC_->playLink(links.front(), isLive ? NPlayerType::liveTv : NPlayerType::catchup, std::string());
    if (!isLive) {
        FPlayerVC_->showTitle(title);
        updateNextPrevButtons();
    }
    if (idTV_ && *idTV_ >= 1 && *idTV_ <= static_cast<std::int64_t>(tabChannelList_.size())) {
        outlets_.channelTabBar->setSelectedItem(static_cast<std::size_t>(*idTV_ - 1), false);
    }
}

std::optional<std::size_t> LiveTVViewController::currentCatchUpPosition() const {
    if (!outlets_.catchUpPage || !outlets_.catchUpPage->state().selectedCatchup ||
        !outlets_.catchUpPage->state().itemScheduleModel) {
        return std::nullopt;
    }
    const auto& rows = *outlets_.catchUpPage->state().itemScheduleModel;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].id == outlets_.catchUpPage->state().selectedCatchup->id) {
            return index;
        }
    }
    return std::nullopt;
}

void LiveTVViewController::playNextCatchUp() {
    auto position = currentCatchUpPosition();
    if (position && *position + 1 < outlets_.catchUpPage->state().itemScheduleModel->size()) {
        outlets_.catchUpPage->didSelectCatchUp(*position + 1);
    }
}

void LiveTVViewController::playPreviousCatchUp() {
    auto position = currentCatchUpPosition();
    if (position && *position > 0) {
        outlets_.catchUpPage->didSelectCatchUp(*position - 1);
    }
}

void LiveTVViewController::updateNextPrevButtons() {
    auto position = currentCatchUpPosition();
    if (!position) {
        return;
    }
    const std::size_t count = outlets_.catchUpPage->state().itemScheduleModel->size();
    if (count < 2 || *position == 0) {
        FPlayerVC_->showNextPrevButtons(count >= 2, false);
    } else {
        FPlayerVC_->showNextPrevButtons(*position + 1 != count, true);
    }
}

void LiveTVViewController::updatePlayerOrientation() {
    const auto orientation = platform::UIDevice::current().orientation();
    const bool landscape = orientation == platform::UIDeviceOrientation::landscapeLeft ||
                           orientation == platform::UIDeviceOrientation::landscapeRight;
    if (landscape) {
        hideChat();
        sticky_->bar()->setHidden(true);
        FPlayerViewHeight_ = widhtScreen_;
    } else {
        FPlayerViewHeight_ = kPortraitPlayer;
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(landscape);
    }
    layoutScreen();
}

void LiveTVViewController::closeScreen() {
    // Closing releases this screen; keep it for the rest of the step.
    auto keep = weak_from_this().lock();
    if (!isFromSubCategory_) {
        dismiss(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void LiveTVViewController::showPlayerArea() {
    outlets_.errorConnectionView->setHidden(true);
    outlets_.FPlayerView->setHidden(false);
}

void LiveTVViewController::showRefusedLink() {
    FPlayerVC_->endPlaybackSession();
    outlets_.FPlayerView->setHidden(true);
    outlets_.errorConnectionView->setHidden(false);
}

void LiveTVViewController::showConnectionError() {
    outlets_.errorConnectionView->setHidden(false);
    outlets_.FPlayerView->setHidden(true);
    FPlayerVC_->endPlaybackSession();
    FPlayerVC_->destroyAdsManager();
    outlets_.errorIconImg->setImage(platform::UIImage::named("ic_no_connection"));
    outlets_.errorTitleLbl->setText("Cannot connect to OrvoPlus");
    outlets_.errorDescLbl->setText(
        "We cannot detect a network connection on this device. Please check Network Setting to "
        "connect to an available network and use OrvoPlus.");
}

// MARK: - BaseView

void LiveTVViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void LiveTVViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void LiveTVViewController::showFailure(const std::string& message) {
    showAlert(*this, std::nullopt, message, "OK");
}

} // namespace orvo
