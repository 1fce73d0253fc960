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
constexpr double kStickyBarHeight = 40;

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
    : BaseViewController("LiveTVViewController"), FPlayerVC(ModuleBuilder::createNPlayerModule()) {
    registerPlainScreenNib(nibName());
    presenter_ = std::make_unique<LiveTVPresenter>(this);
    for (const auto& channel : liveTVChannels()) {
        tabBarItems_.push_back({std::string(channel.title), static_cast<int>(channel.number)});
    }
}

LiveTVViewController::~LiveTVViewController() = default;

std::shared_ptr<LiveTVViewController> LiveTVViewController::instantiate(const std::string& selectedTab,
                                                                        bool isFromSubCategory) {
    auto controller = std::make_shared<LiveTVViewController>();
    if (auto tab = decimal(selectedTab)) {
        controller->presenter_->open(*tab);
    }
    controller->isFromSubCategory = isFromSubCategory;
    return controller;
}

// MARK: - Loading

void LiveTVViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (isFromSubCategory) {
        safeAreaBottom = 0;
    }
    buildScreen();
    setupContentTabBar();
    setupPages();
    chat_ = std::make_unique<LiveTVChat>(*view(), this);
    setupChannelTabBar();
    if (valueCatchUpDelegate == "MainBannerHome") {
        contentTabBar->setSelectedItem(1, false);
    }
    if (auto* live = channelTypeDelegate.get()) {
        live->setChannelTypeDelegate(std::to_string(liveTvTabSelected()));
    } else {
        applyInitialChannel();
    }
    widhtScreen = platform::UIScreen::main().bounds().size.width;
    embedPlayer();
    layoutScreen();
    auto& center = platform::NotificationCenter::defaultCenter();
    platform::WeakRef<LiveTVViewController> self(this);
    observers_.push_back(center.addObserver("catchupNotif", [self](const platform::Notification& note) {
        auto* screen = self.get();
        if (!screen) {
            return;
        }
        screen->errorConnectionView->setHidden(true);
        screen->FPlayerView->setHidden(false);
        const auto info = note.userInfo.value_or(platform::UserInfo{});
        const auto idText = info.string("id");
        screen->FPlayerVC->id = idText ? decimal(*idText) : std::nullopt;
        screen->FPlayerVC->stopPlayer(NPlayerType::catchup);
        screen->FPlayerVC->titlePlayer->setText(info.string("title").value_or(std::string()));
    }));
}

void LiveTVViewController::buildScreen() {
    auto& root = *view();
    root.setBackgroundColor(ColorController::hexStringToUIColor("1A1A1A"));
    FPlayerView = std::make_shared<platform::UIView>();
    FPlayerView->setBackgroundColor(platform::UIColor::black());
    errorConnectionView = std::make_shared<platform::UIView>();
    errorConnectionView->setBackgroundColor(platform::UIColor::black());
    errorConnectionView->setHidden(true);
    errorIconImg = std::make_shared<platform::UIImageView>(platform::CGRect{0, 40, 48, 48});
    errorTitleLbl = liveLabel(15, platform::UIColor::white());
    errorTitleLbl->setTextAlignment(platform::NSTextAlignment::center);
    errorDescLbl = liveLabel(12, platform::UIColor::white(0.7));
    errorDescLbl->setTextAlignment(platform::NSTextAlignment::center);
    errorDescLbl->setNumberOfLines(0);
    errorConnectionView->addSubview(errorIconImg);
    errorConnectionView->addSubview(errorTitleLbl);
    errorConnectionView->addSubview(errorDescLbl);
    channelTab = std::make_shared<platform::UIView>();
    viewTab = std::make_shared<platform::UIView>();
    viewPage = std::make_shared<platform::UIView>();
    for (const auto& part : {FPlayerView, errorConnectionView, channelTab, viewTab, viewPage}) {
        root.addSubview(part);
    }
    setupStickyBar();
}

void LiveTVViewController::layoutScreen() {
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double playerTop = FPlayerViewHeight > kPortraitPlayer ? 0 : view()->safeAreaInsets().top;
    FPlayerView->setFrame({0, playerTop, width, FPlayerViewHeight});
    errorConnectionView->setFrame(FPlayerView->frame());
    errorIconImg->setFrame({(width - 48) / 2, 50, 48, 48});
    errorTitleLbl->setFrame({16, 110, width - 32, 22});
    errorDescLbl->setFrame({24, 136, width - 48, 60});
    double y = playerTop + FPlayerViewHeight;
    channelTab->setFrame({0, y, width, kLiveTabHeight});
    y += kLiveTabHeight;
    viewTab->setFrame({0, y, width, heightViewTab});
    y += heightViewTab;
    double bottom = safeAreaBottom;
    if (auto* tabs = tabBarController(); tabs && !isFromSubCategory && !tabs->tabBar().isHidden()) {
        bottom = tabs->tabBar().frame().size.height;
    }
    viewPage->setFrame({0, y, width, std::max(0.0, bounds.size.height - y - bottom)});
    if (contentTabBar) {
        contentTabBar->setFrame(viewTab->bounds());
    }
    if (channelTabBar) {
        channelTabBar->setFrame(channelTab->bounds());
    }
    if (sticky_->bar()->superview() == view().get()) {
        sticky_->bar()->setFrame({0, channelTab->frame().origin.y, width, kStickyBarHeight});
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
    contentTabBar = std::make_shared<platform::MDCTabBar>(viewTab->bounds());
    tabList = {{std::string("LIVE"), 0}, {std::string("Catch Up TV"), 1}};
    contentTabBar->setItems(tabList);
    contentTabBar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleLeftMargin |
                                       platform::flexibleRightMargin | platform::flexibleBottomMargin);
    contentTabBar->setBackgroundColor(platform::UIColor::clear());
    contentTabBar->setBottomDividerColor(ColorController::hexStringToUIColor("5f5f5f"));
    contentTabBar->selectionIndicatorTemplate = underline();
    contentTabBar->setSelectionIndicatorColor(ColorController::hexStringToUIColor("fa262f"));
    contentTabBar->setTag(1);
    contentTabBar->delegate = std::shared_ptr<platform::MDCTabBarDelegate>(shared_from_this(), this);
    contentTabBar->setSelectedItem(0, false);
    viewTab->addSubview(contentTabBar);
    heightViewTab = kLiveTabHeight;
}

void LiveTVViewController::setupChannelTabBar() {
    channelTabBar = std::make_shared<platform::MDCTabBar>(viewTab->bounds());
    tabChannelList = tabBarItems_;
    channelTabBar->setItems(tabChannelList);
    channelTabBar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleLeftMargin |
                                       platform::flexibleRightMargin | platform::flexibleBottomMargin);
    channelTabBar->setTitleTextTransform(platform::MDCTabBar::TitleTextTransform::uppercase);
    channelTabBar->setBackgroundColor(platform::UIColor::clear());
    channelTabBar->setBottomDividerColor(platform::UIColor::black());
    channelTabBar->selectionIndicatorTemplate = underline();
    channelTabBar->setSelectionIndicatorColor(platform::UIColor::rgba(0, 121.0 / 255, 1));
    channelTabBar->setTag(2);
    channelTabBar->delegate = std::shared_ptr<platform::MDCTabBarDelegate>(shared_from_this(), this);
    if (liveTvTabSelected() >= 1 && liveTvTabSelected() <= static_cast<std::int64_t>(tabBarItems_.size())) {
        channelTabBar->setSelectedItem(static_cast<std::size_t>(liveTvTabSelected() - 1), false);
    }
    channelTab->addSubview(channelTabBar);
}

void LiveTVViewController::setupPages() {
    livePage = std::make_shared<ItemLiveController>();
    livePage->index = 0;
    livePage->delegate = this;
    catchUpPage = std::make_shared<ItemCatchUpController>();
    catchUpPage->index = 1;
    catchUpPage->delegate = this;
    viewControllerList = {livePage, catchUpPage};
    pageControl = std::make_shared<platform::UIPageViewController>();
    pageControl->dataSource =
        std::shared_ptr<platform::UIPageViewControllerDataSource>(shared_from_this(), this);
    pageControl->delegate = std::shared_ptr<platform::UIPageViewControllerDelegate>(shared_from_this(), this);
    platform::WeakRef<LiveTVViewController> self(this);
    platform::RunLoop::main().async([self] {
        if (auto* screen = self.get()) {
            screen->showInitialPage();
        }
    });
    addChild(pageControl);
    pageControl->view()->setFrame(viewPage->bounds());
    pageControl->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    viewPage->addSubview(pageControl->view());
    pageControl->didMove(this);
}

void LiveTVViewController::showInitialPage() {
    if (valueCatchUpDelegate == "MainBannerHome") {
        showPage(1, platform::UIPageViewControllerNavigationDirection::reverse, false);
    } else {
        showPage(0, platform::UIPageViewControllerNavigationDirection::forward, false);
    }
}

void LiveTVViewController::showPage(std::size_t index,
                                    platform::UIPageViewControllerNavigationDirection direction,
                                    bool animated) {
    if (index < viewControllerList.size()) {
        pageControl->setViewControllers({viewControllerList[index]}, direction, animated);
    }
}

void LiveTVViewController::embedPlayer() {
    addChild(FPlayerVC);
    FPlayerVC->playerType = NPlayerType::liveTv;
    FPlayerVC->isFromSubCategory = isFromSubCategory;
    FPlayerVC->delegate = this;
    FPlayerVC->view()->setFrame(FPlayerView->bounds());
    FPlayerVC->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    FPlayerView->addSubview(FPlayerVC->view());
    FPlayerVC->didMove(this);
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
        if (channelTabBar && liveTvTabSelected() >= 1 &&
            liveTvTabSelected() <= static_cast<std::int64_t>(tabBarItems_.size())) {
            channelTabBar->setSelectedItem(static_cast<std::size_t>(liveTvTabSelected() - 1), false);
        }
        loadChannelSchedule(channel ? channel->code : "");
        Defaults::set(DefaultsKeys::selectedChannel, std::string());
        return;
    }
    if (chat_) {
        chat_->panel()->setHidden(true);
    }
    if (valueCatchUpDelegate == "MainBannerHome" && itemCatchUpDelegate.get() && catchUpPage) {
        catchUpPage->requestCatchUpLink(idCatchup.value_or(0));
    }
    selectChannel(liveTvTabSelected());
}

void LiveTVViewController::selectChannel(std::int64_t number) {
    const auto* channel = presenter_->selectChannel(number);
    if (!channel) {
        return;
    }
    if (auto* live = channelTypeDelegate.get()) {
        live->setChannelTypeDelegate(std::to_string(number));
    }
    loadChannelSchedule(channel->code);
    if (itemCatchUpDelegate.get() && catchUpPage) {
        catchUpPage->setChannel(number, std::string(channel->code), std::string(channel->title));
    }
}

void LiveTVViewController::loadChannelSchedule(const std::string& code) {
    presenter_->scheduleLoaded(
        code, CoreDataUtil::shared(applicationContainerOwner()).getChannels("ChannelEntity", code));
}

void LiveTVViewController::drawSchedule(const std::string& code, const std::vector<ChannelModel>& rows) {
    if (auto* live = channelTypeDelegate.get()) {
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
    AnalyticManager::shared().logLivetvChannelClicked(number, title, programTitleLive);
    AnalyticManager::shared().logChannelClicked(number, title);
    Defaults::remove(DefaultsKeys::selectedDate);
    hideChat();
    contentTabBar->setSelectedItem(0, false);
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

std::size_t LiveTVViewController::pageIndex(const platform::UIViewController& page) const {
    for (std::size_t index = 0; index < viewControllerList.size(); ++index) {
        if (viewControllerList[index].get() == &page) {
            return index;
        }
    }
    return viewControllerList.size();
}

std::shared_ptr<platform::UIViewController>
LiveTVViewController::pageViewControllerBefore(platform::UIPageViewController&,
                                               platform::UIViewController& page) {
    const std::size_t index = pageIndex(page);
    return index == 0 || index >= viewControllerList.size() ? nullptr : viewControllerList[index - 1];
}

std::shared_ptr<platform::UIViewController>
LiveTVViewController::pageViewControllerAfter(platform::UIPageViewController&,
                                              platform::UIViewController& page) {
    const std::size_t index = pageIndex(page);
    return index + 1 >= viewControllerList.size() ? nullptr : viewControllerList[index + 1];
}

void LiveTVViewController::pageViewControllerDidFinishAnimating(
    platform::UIPageViewController& pageViewController, bool,
    const std::vector<std::shared_ptr<platform::UIViewController>>&, bool completed) {
    if (!completed || pageViewController.viewControllers().empty()) {
        return;
    }
    const std::size_t index = pageIndex(*pageViewController.viewControllers().back());
    if (index < tabList.size()) {
        contentTabBar->setSelectedItem(index, true);
    }
}

// MARK: - Playback

void LiveTVViewController::playStream(bool isLive, const std::string& title,
                                      const std::optional<std::string>& channelId,
                                      std::optional<std::int64_t> contentId,
                                      const std::vector<GetLinkModel>& links) {
    errorConnectionView->setHidden(true);
    FPlayerView->setHidden(false);
    FPlayerVC->id = contentId;
    idTV_ = channelId ? decimal(*channelId) : std::nullopt;
    if (links.empty()) {
        return;
    }
    FPlayerVC->playLink(links.front(), isLive ? NPlayerType::liveTv : NPlayerType::catchup, std::string());
    if (!isLive) {
        FPlayerVC->titlePlayer->setText(title);
        updateNextPrevButtons();
    }
    if (idTV_ && *idTV_ >= 1 && *idTV_ <= static_cast<std::int64_t>(tabChannelList.size())) {
        channelTabBar->setSelectedItem(static_cast<std::size_t>(*idTV_ - 1), false);
    }
}

std::optional<std::size_t> LiveTVViewController::currentCatchUpPosition() const {
    if (viewControllerList.empty() || viewControllerList.back() != catchUpPage ||
        !catchUpPage->selectedCatchup || !catchUpPage->itemScheduleModel) {
        return std::nullopt;
    }
    const auto& rows = *catchUpPage->itemScheduleModel;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].id == catchUpPage->selectedCatchup->id) {
            return index;
        }
    }
    return std::nullopt;
}

void LiveTVViewController::playNextCatchUp() {
    auto position = currentCatchUpPosition();
    if (position && *position + 1 < catchUpPage->itemScheduleModel->size()) {
        catchUpPage->didSelectCatchUp(*position + 1);
    }
}

void LiveTVViewController::playPreviousCatchUp() {
    auto position = currentCatchUpPosition();
    if (position && *position > 0) {
        catchUpPage->didSelectCatchUp(*position - 1);
    }
}

void LiveTVViewController::updateNextPrevButtons() {
    auto position = currentCatchUpPosition();
    if (!position) {
        return;
    }
    const std::size_t count = catchUpPage->itemScheduleModel->size();
    if (count < 2 || *position == 0) {
        FPlayerVC->showNextPrevButtons(count >= 2, false);
    } else {
        FPlayerVC->showNextPrevButtons(*position + 1 != count, true);
    }
}

void LiveTVViewController::updatePlayerOrientation() {
    const auto orientation = platform::UIDevice::current().orientation();
    const bool landscape = orientation == platform::UIDeviceOrientation::landscapeLeft ||
                           orientation == platform::UIDeviceOrientation::landscapeRight;
    if (landscape) {
        hideChat();
        sticky_->bar()->setHidden(true);
        FPlayerViewHeight = widhtScreen;
    } else {
        FPlayerViewHeight = kPortraitPlayer;
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(landscape);
    }
    layoutScreen();
}

void LiveTVViewController::closeScreen() {
    // Closing releases this screen; keep it for the rest of the step.
    auto keep = weak_from_this().lock();
    if (!isFromSubCategory) {
        dismiss(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void LiveTVViewController::showRefusedLink() {
    FPlayerVC->endPlaybackSession();
    FPlayerView->setHidden(true);
    errorConnectionView->setHidden(false);
}

void LiveTVViewController::showConnectionError() {
    errorConnectionView->setHidden(false);
    FPlayerView->setHidden(true);
    FPlayerVC->endPlaybackSession();
    if (FPlayerVC->adsManager) {
        FPlayerVC->destroyAdsManager();
    }
    errorIconImg->setImage(platform::UIImage::named("ic_no_connection"));
    errorTitleLbl->setText("Cannot connect to OrvoPlus");
    errorDescLbl->setText(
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
