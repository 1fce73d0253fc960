/*
 * Builds the live-TV screen in code, lays it out with frames and passes channel choices between
 * the presenter, the pages, the tabs and the player. Loading creates the container views first,
 * then the tab bars, pages and chat, settles the opening channel and embeds the player. A chosen
 * channel is stored by the presenter, its cached schedule is read here and filtered there, and the
 * rows come back through drawSchedule to the live page. Turning the device changes the player
 * height, from which layoutScreen places everything below.
 */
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

// Height of the channel tabs and, once the view has loaded, of the content tabs as well.
constexpr double kLiveTabHeight = 44;
// Also the threshold in layoutScreen: a player taller than this is treated as landscape.
constexpr double kPortraitPlayer = 260;

std::shared_ptr<platform::UILabel> liveLabel(double size, platform::UIColor colour) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::systemFont(size));
    label->setTextColor(colour);
    return label;
}

} // namespace

// The parts receive this screen while presenter_ is still null, so their constructors must not ask
// for the selected channel, which is read through the presenter.
LiveTVViewController::LiveTVViewController()
    : BaseViewController("LiveTVViewController"), playback_(std::make_shared<LiveTVPlayback>(this)),
      tabs_(std::make_shared<LiveTVChannelTabs>(this)) {
    registerPlainScreenNib(nibName());
    presenter_ = std::make_unique<LiveTVPresenter>(this);
}

LiveTVViewController::~LiveTVViewController() = default;

// The channel and the recording go to the presenter before the view loads, because viewDidLoad
// reads both. When selectedTab gives no number, the presenter's default channel 1 stays.
std::shared_ptr<LiveTVViewController>
LiveTVViewController::instantiate(const std::string& selectedTab, bool isFromSubCategory,
                                  std::optional<std::int64_t> openedCatchUp) {
    auto controller = std::make_shared<LiveTVViewController>();
    if (auto tab = liveTVNumber(selectedTab)) {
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
    // Has to come first: the tab bars are made from viewTab and channelTab, and the pages go into
    // viewPage, all of which are null until this call.
    buildScreen();
    outlets_.contentTabBar = tabs_->makeContentBar(*outlets_.viewTab);
    heightViewTab_ = kLiveTabHeight;
    setupPages();
    chat_ = std::make_unique<LiveTVChat>(*view(), this);
    outlets_.channelTabBar = tabs_->makeChannelBar(*outlets_.channelTab);
    // Moves only the content tab; the page itself follows from showInitialPage in a later turn of
    // the main queue.
    if (opensOnCatchUp()) {
        tabs_->showContent(1, false);
    }
    // A live page that has registered itself is given the channel as text, so channel 3 arrives as
    // "3". Without one, the screen settles the opening channel itself.
    if (auto* live = channelTypeDelegate_.get()) {
        live->setChannelTypeDelegate(std::to_string(liveTvTabSelected()));
    } else {
        applyInitialChannel();
    }
    // Read once and later used as the landscape player height: a screen 390 wide and 844 high in
    // portrait gives 390, which is its full height once turned.
    widhtScreen_ = platform::UIScreen::main().bounds().size.width;
    playback_->embed();
    layoutScreen();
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
    // Zero means no line limit, so a long explanation wraps within the label's frame.
    outlets_.errorDescLbl->setNumberOfLines(0);
    outlets_.errorConnectionView->addSubview(outlets_.errorIconImg);
    outlets_.errorConnectionView->addSubview(outlets_.errorTitleLbl);
    outlets_.errorConnectionView->addSubview(outlets_.errorDescLbl);
    outlets_.channelTab = std::make_shared<platform::UIView>();
    outlets_.viewTab = std::make_shared<platform::UIView>();
    outlets_.viewPage = std::make_shared<platform::UIView>();
    // Later subviews lie on top, so the error view covers the player when shown; both get the same
    // frame.
    for (const auto& part : {outlets_.FPlayerView, outlets_.errorConnectionView, outlets_.channelTab,
                             outlets_.viewTab, outlets_.viewPage}) {
        root.addSubview(part);
    }
    // layoutScreen and viewWillAppear use sticky_ without a null test, so the bar has to exist
    // before either runs.
    setupStickyBar();
}

void LiveTVViewController::layoutScreen() {
    // Stacks the areas from the top down. In portrait with a top inset of 47, a size of 390 by 844
    // and an app tab bar of 83, the player covers 47 to 307, the channel tabs reach 351, the
    // content tabs 395, and the pages get 844 - 395 - 83 = 366.
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    // In landscape the player starts at the very top edge; in portrait it starts below the
    // safe-area inset.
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
    // A visible app tab bar sets the bottom margin; when it is hidden, or the screen came from a
    // sub-category, the stored inset applies.
    double bottom = safeAreaBottom_;
    if (auto* tabs = tabBarController(); tabs && !isFromSubCategory_ && !tabs->tabBar().isHidden()) {
        bottom = tabs->tabBar().frame().size.height;
    }
    // In landscape the areas above can exceed the screen: 390 + 44 + 44 = 478 on a height of 390
    // would give -88, so the page height stops at zero.
    outlets_.viewPage->setFrame({0, y, width, std::max(0.0, bounds.size.height - y - bottom)});
    if (outlets_.contentTabBar) {
        outlets_.contentTabBar->setFrame(outlets_.viewTab->bounds());
    }
    if (outlets_.channelTabBar) {
        outlets_.channelTabBar->setFrame(outlets_.channelTab->bounds());
    }
    // The bar is placed only while it is a direct child of the root view, since under another
    // parent these coordinates would not fit. It lies over the channel tabs.
    if (sticky_->bar()->superview() == view().get()) {
        sticky_->bar()->setFrame({0, outlets_.channelTab->frame().origin.y, width, StickyMessageBar::height});
    }
    // Comes after the frames above are set, so that whatever the chat reads from the screen is
    // current.
    if (chat_) {
        chat_->relayout();
    }
}

void LiveTVViewController::viewDidLayoutSubviews() {
    // Safe-area insets may not be known when the view loads, so the layout is repeated whenever
    // UIKit lays out the view.
    BaseViewController::viewDidLayoutSubviews();
    layoutScreen();
}

void LiveTVViewController::setupPages() {
    // The indexes 0 and 1 given to the pages match their order in the list below and the numbers
    // used by showPage and the content tabs; change them together.
    outlets_.livePage = std::make_shared<ItemLiveController>();
    outlets_.livePage->open(this, 0);
    outlets_.catchUpPage = std::make_shared<ItemCatchUpController>();
    outlets_.catchUpPage->open(this, 1);
    pages_ = LiveTVPages::make(this, {outlets_.livePage, outlets_.catchUpPage});
    outlets_.pageControl = pages_->controller();
    // The first page is shown in a later turn, once the page controller has been attached below.
    // The weak reference covers a screen released before then.
    platform::WeakRef<LiveTVViewController> self(this);
    platform::RunLoop::main().async([self] {
        if (auto* screen = self.get()) {
            screen->showInitialPage();
        }
    });
    // UIKit's containment order: addChild, then the child's view, then didMove.
    addChild(outlets_.pageControl);
    outlets_.pageControl->view()->setFrame(outlets_.viewPage->bounds());
    // viewPage gets its real frame only in layoutScreen, so the mask lets the page view grow with
    // it.
    outlets_.pageControl->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    outlets_.viewPage->addSubview(outlets_.pageControl->view());
    outlets_.pageControl->didMove(this);
}

void LiveTVViewController::showInitialPage() {
    // The same test moves the content tab in viewDidLoad, which keeps tab and page in agreement.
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

// MARK: - Appearing

void LiveTVViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        // Shown for now; updatePlayerOrientation below hides it again if the device is in
        // landscape.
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
    // Read at each appearance, because the user may have signed in or out on another screen
    // meanwhile.
    chat_->setSignedIn(ProfileStore::read().has_value());
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
        showConnectionError();
    }
    // Emptied before adding, so that two appearances without a disappearance between them do not
    // pile up observers.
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
        // Text that gives no number becomes 0, which names no channel, and the schedule is then
        // loaded with an empty code.
        const auto* channel = liveTVChannel(liveTVNumber(stored).value_or(0));
        tabs_->showChannel(liveTvTabSelected());
        loadChannelSchedule(channel ? channel->code : "");
        // The stored choice is used once; clearing it lets the next opening follow the presenter's
        // channel.
        Defaults::set(DefaultsKeys::selectedChannel, std::string());
        return;
    }
    // The pages can call this method and are set up before chat_ is made, hence the null test.
    if (chat_) {
        chat_->panel()->setHidden(true);
    }
    if (opensOnCatchUp() && itemCatchUpDelegate_.get() && outlets_.catchUpPage) {
        outlets_.catchUpPage->requestCatchUpLink(*presenter_->state().openedCatchUp);
    }
    // Runs for a catch-up opening too, so both pages still learn the channel.
    chooseChannel(liveTvTabSelected());
}

void LiveTVViewController::chooseChannel(std::int64_t number) {
    // Selecting comes first, so a page that asks back for the channel during the calls below gets
    // the new one. An unknown number leaves the pages and the schedule as they were.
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
    // The presenter filters these rows and calls drawSchedule on this screen before this call
    // returns.
    presenter_->scheduleLoaded(
        code, CoreDataUtil::shared(applicationContainerOwner()).getChannels("ChannelEntity", code));
}

void LiveTVViewController::drawSchedule(const std::string& code, const std::vector<ChannelModel>& rows) {
    if (auto* live = channelTypeDelegate_.get()) {
        live->showChannel(code, rows);
    }
}

void LiveTVViewController::updatePlayerOrientation() {
    // Only the two landscape values count; face up, face down and unknown are treated as portrait.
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
        // Must precede layoutScreen, which reads whether the tab bar is hidden to find the bottom
        // margin.
        tabs->tabBar().setHidden(landscape);
    }
    layoutScreen();
}

void LiveTVViewController::closeScreen() {
    // Closing releases this screen; keep it for the rest of the step.
    auto keep = weak_from_this().lock();
    // From a sub-category the screen is only popped; otherwise it is dismissed as well.
    if (!isFromSubCategory_) {
        dismiss(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

// MARK: - BaseView

void LiveTVViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void LiveTVViewController::finishLoading() {
    // This is a flag, not a count, so ending a loading that never began, as after a link request,
    // changes nothing.
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void LiveTVViewController::showFailure(const std::string& message) {
    // The alert has no title, only the message and one button.
    showAlert(*this, std::nullopt, message, "OK");
}

} // namespace orvo
