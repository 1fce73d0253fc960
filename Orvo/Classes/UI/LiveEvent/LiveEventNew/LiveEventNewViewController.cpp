// The live-event screen: its views, the tab bar and the event grid, sharing and the player's host
// actions.
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/LiveChat/LiveChatOverlayView.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventHomeItemCollectionViewCell.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UIViewLoadingIndicator.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <array>

namespace orvo {

using platform::CGRect;
using platform::CGSize;
using platform::UIColor;

namespace {

constexpr double kTitleBarHeight = 44;
constexpr double kChatBarHeight = 44;

UIColor greyOf(double level) {
    return UIColor(level / 255, level / 255, level / 255, 1);
}

std::shared_ptr<platform::UILabel> screenLabel(double size, bool bold, UIColor colour,
                                               const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    label->setTextColor(colour);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

struct TabRow {
    const char* title;
    int tag;
    LiveEventType type;
};

constexpr std::array<TabRow, 3> kTabs{{
    {"Now Playing", 0, LiveEventType::liveEvent},
    {"Upcoming Events", 1, LiveEventType::upcomingEvent},
    {"Past Events", 2, LiveEventType::missedEvent},
}};

// Hands the tab bar's questions to the screen, which the bar may only hold weakly.
class EventTabBarDelegate : public platform::MDCTabBarDelegate {
public:
    explicit EventTabBarDelegate(LiveEventNewViewController* screen) : screen_(screen) {}
    bool tabBarShouldSelectItem(platform::MDCTabBar&, const platform::MDCTabBarItem& item) override {
        if (auto* screen = screen_.get()) {
            screen->selectTabList(item.tag);
        }
        return true;
    }

private:
    platform::WeakRef<LiveEventNewViewController> screen_;
};

} // namespace

LiveEventNewViewController::LiveEventNewViewController() : BaseViewController("LiveEventNewViewController") {
    // The screen's views are made in viewDidLoad; its nib holds only the root.
    registerPlainScreenNib(nibName());
    FPlayerVC = ModuleBuilder::createNPlayerModule();
}

LiveEventNewViewController::~LiveEventNewViewController() {
    timer.stop();
    stopStickyTimer();
    if (FPlayerVC && FPlayerVC->isViewLoaded()) {
        FPlayerVC->endPlaybackSession();
    }
}

std::shared_ptr<LiveEventNewViewController>
LiveEventNewViewController::instantiate(std::optional<std::int64_t> selectedEventId, LiveEventType type,
                                        bool shouldTryOtherApiOnError) {
    auto screen = std::make_shared<LiveEventNewViewController>();
    screen->selectedEventId = selectedEventId;
    screen->type = type;
    screen->shouldTryOtherApiOnError = shouldTryOtherApiOnError;
    return screen;
}

void LiveEventNewViewController::buildViews() {
    auto& root = *view();
    root.setBackgroundColor(greyOf(40));
    FPlayerView = std::make_shared<platform::UIView>();
    FPlayerView->setBackgroundColor(UIColor::black());
    FPlayerView->setAccessibilityIdentifier("liveEvent.player");
    errorConnectionView = std::make_shared<platform::UIView>();
    errorConnectionView->setBackgroundColor(UIColor::black());
    errorConnectionView->setAccessibilityIdentifier("liveEvent.error");
    errorConnectionView->setHidden(true);
    errorIconImg = std::make_shared<platform::UIImageView>();
    errorTitleLbl = screenLabel(16, true, UIColor::white(), "liveEvent.errorTitle");
    errorTitleLbl->setTextAlignment(platform::NSTextAlignment::center);
    errorDescLbl = screenLabel(12, false, UIColor::lightGray(), "liveEvent.errorMessage");
    errorDescLbl->setTextAlignment(platform::NSTextAlignment::center);
    errorDescLbl->setNumberOfLines(0);
    for (const auto& part :
         {std::shared_ptr<platform::UIView>(errorIconImg), std::shared_ptr<platform::UIView>(errorTitleLbl),
          std::shared_ptr<platform::UIView>(errorDescLbl)}) {
        errorConnectionView->addSubview(part);
    }
    titleView = std::make_shared<platform::UIView>();
    titleView->setBackgroundColor(greyOf(40));
    liveEventTitleLabel = screenLabel(14, true, UIColor::white(), "liveEvent.title");
    timerLbl = screenLabel(11, true, UIColor::white(), "liveEvent.status");
    timerLbl->setBackgroundColor(ColorController::hexStringToUIColor("EE252D"));
    timerLbl->setTextAlignment(platform::NSTextAlignment::center);
    timerLbl->layer()->setCornerRadius(2);
    shareBtn = std::make_shared<platform::UIButton>();
    shareBtn->setTitle("Share");
    shareBtn->setTitleColor(UIColor::white());
    shareBtn->setAccessibilityIdentifier("liveEvent.share");
    shareBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) { shareLiveEvent(); });
    titleView->addSubview(liveEventTitleLabel);
    titleView->addSubview(timerLbl);
    titleView->addSubview(shareBtn);
    eventView = std::make_shared<platform::UIView>();
    eventView->setBackgroundColor(greyOf(58));
    collectionView = std::make_shared<platform::UICollectionView>(
        CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>());
    collectionView->setAccessibilityIdentifier("liveEvent.grid");
    viewLoadingList = std::make_shared<platform::UIView>();
    viewLoadingList->setUserInteractionEnabled(false);
    stackErrorView = std::make_shared<platform::UIStackView>();
    auto empty = screenLabel(14, false, UIColor::lightGray(), "liveEvent.empty");
    empty->setText("No events in this list");
    empty->setTextAlignment(platform::NSTextAlignment::center);
    stackErrorView->addArrangedSubview(empty);
    stackErrorView->setHidden(true);
    liveChatView = std::make_shared<platform::UIView>();
    liveChatView->setBackgroundColor(greyOf(58));
    liveChatView->setAccessibilityIdentifier("liveEvent.chatBar");
    auto chatBarLabel = screenLabel(13, true, UIColor::white(), "liveEvent.chatBarTitle");
    chatBarLabel->setText("Live Chat");
    chatBarLabel->setFrame({16, 0, 200, kChatBarHeight});
    liveChatView->addSubview(chatBarLabel);
    liveChatView->setClipsToBounds(true);
    for (const auto& part : {FPlayerView, errorConnectionView, titleView, eventView,
                             std::shared_ptr<platform::UIView>(collectionView), viewLoadingList,
                             std::shared_ptr<platform::UIView>(stackErrorView), liveChatView}) {
        root.addSubview(part);
    }
}

void LiveEventNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    buildViews();
    liveEventTitleLabel->setText("");
    chatBarTap_ = std::make_shared<platform::UITapGestureRecognizer>();
    chatBarTap_->addAction([this](platform::UIGestureRecognizer&) { openLiveChat(); });
    liveChatView->addGestureRecognizer(chatBarTap_);
    liveChatView->setUserInteractionEnabled(true);
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    collectionView->registerClass<LiveEventHomeItemCollectionViewCell>(
        LiveEventHomeItemCollectionViewCell::reuseIdentifier);
    collectionView->setBackgroundColor(greyOf(40));
    setupLiveChat();
    heighLiveChatViewConstraint = 0;
    widhtScreen = platform::UIScreen::main().bounds().size.width;
    presenter = std::make_unique<LiveEventPresenter>(this);
    addChild(FPlayerVC);
    FPlayerVC->playerType = NPlayerType::liveEvent;
    FPlayerVC->id = selectedEventId;
    FPlayerView->addSubview(FPlayerVC->view());
    FPlayerVC->didMove(this);
    FPlayerVC->delegate = this;
    layoutScreen();
    requestLink(selectedEventId);
    auto& center = platform::NotificationCenter::defaultCenter();
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    keyboardObservers_.push_back(
        center.addObserver(platform::UIKeyboardWillShowNotification, [weakSelf](const auto& note) {
            if (auto* screen = weakSelf.get()) {
                screen->adjustChatForKeyboard(note);
            }
        }));
    keyboardObservers_.push_back(
        center.addObserver(platform::UIKeyboardWillHideNotification, [weakSelf](const auto&) {
            if (auto* screen = weakSelf.get()) {
                screen->restoreChatFrame();
            }
        }));
}

void LiveEventNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    isLogin = ProfileStore::read();
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
        showNoConnectionError();
    }
    view()->setNeedsLayout();
}

void LiveEventNewViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

void LiveEventNewViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    layoutScreen();
}

void LiveEventNewViewController::layoutScreen() {
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    FPlayerView->setFrame({0, 0, width, FPlayerViewHeight});
    if (FPlayerVC && FPlayerVC->isViewLoaded()) {
        FPlayerVC->view()->setFrame(FPlayerView->bounds());
    }
    errorConnectionView->setFrame(FPlayerView->frame());
    errorIconImg->setFrame({width / 2 - 24, FPlayerViewHeight / 2 - 64, 48, 48});
    errorTitleLbl->setFrame({16, FPlayerViewHeight / 2 - 8, width - 32, 22});
    errorDescLbl->setFrame({24, FPlayerViewHeight / 2 + 18, width - 48, 54});
    double top = FPlayerViewHeight;
    titleView->setFrame({0, top, width, kTitleBarHeight});
    timerLbl->sizeToFit();
    const auto status = timerLbl->frame().size;
    const double statusWidth = timerLbl->text().empty() || timerLbl->isHidden() ? 0 : status.width + 8;
    timerLbl->setFrame({12, 13, statusWidth, 18});
    liveEventTitleLabel->setFrame(
        {statusWidth + (statusWidth > 0 ? 20 : 12), 0, width - statusWidth - 96, kTitleBarHeight});
    shareBtn->setFrame({width - 64, 0, 56, kTitleBarHeight});
    top += kTitleBarHeight;
    eventView->setFrame({0, top, width, heightLiveEvent});
    if (eventTabBar) {
        eventTabBar->setFrame(eventView->bounds());
    }
    top += heightLiveEvent;
    const double gridHeight = std::max(0.0, bounds.size.height - top - heighLiveChatViewConstraint);
    collectionView->setFrame({0, top, width, gridHeight});
    viewLoadingList->setFrame(collectionView->frame());
    stackErrorView->setFrame({16, top + 24, width - 32, 40});
    liveChatView->setFrame(
        {0, bounds.size.height - heighLiveChatViewConstraint, width, heighLiveChatViewConstraint});
    layoutChatPanel();
}

std::vector<DataEventHome>& LiveEventNewViewController::listOfType(LiveEventType listType) {
    switch (listType) {
    case LiveEventType::liveEvent:
        return nowPlayingEventList;
    case LiveEventType::upcomingEvent:
        return upcomingEventList;
    case LiveEventType::missedEvent:
        break;
    }
    return pastEventList;
}

void LiveEventNewViewController::applyTabLists(const LiveEventTabListV3& lists) {
    pastEventList = lists.pastEvent.data;
    upcomingEventList = lists.upcomingEvent.data;
    nowPlayingEventList = lists.nowPlayingEvent.data;
    pastEventMetaModel = lists.pastEvent.meta;
    upcomingEventMetaModel = lists.upcomingEvent.meta;
    nowPlayingEventMetaModel = lists.nowPlayingEvent.meta;
    isShouldShowLiveTabs = !nowPlayingEventList.empty();
    isShouldShowUpcomingTabs = !upcomingEventList.empty();
    isShouldShowMissedTabs = !pastEventList.empty();
    setupTabBar();
    setListLoading(false);
    collectionView->setHidden(false);
    stackErrorView->setHidden(true);
    if (selectedLiveEvent) {
        selectTab(selectedLiveEvent->liveEventCategory.value_or(""));
    } else {
        selectTab(rawValue(type));
    }
    if (type == LiveEventType::missedEvent) {
        setNextPrevButtons();
    }
}

void LiveEventNewViewController::setupTabBar() {
    eventTabBar = std::make_shared<platform::MDCTabBar>(eventView->bounds());
    std::vector<platform::MDCTabBarItem> items;
    const std::array<bool, 3> shown{isShouldShowLiveTabs, isShouldShowUpcomingTabs, isShouldShowMissedTabs};
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (shown[i]) {
            items.push_back({kTabs[i].title, kTabs[i].tag});
        }
    }
    eventTabBar->setItems(std::move(items));
    // Three titles share the width of a phone: a size at which "Upcoming Events" fits a third.
    for (std::size_t i = 0; i < eventTabBar->items().size(); ++i) {
        if (auto* button = eventTabBar->itemButton(i)) {
            button->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
        }
    }
    eventTabBar->setItemTitleColor(UIColor::white());
    eventTabBar->selectionIndicatorTemplate = std::make_shared<TabIndicator>();
    eventTabBar->setSelectionIndicatorColor(ColorController::hexStringToUIColor("EE252D"));
    eventTabBar->setBackgroundColor(UIColor::clear());
    eventTabBar->setAccessibilityIdentifier("liveEvent.tabs");
    tabBarDelegate_ = std::make_shared<EventTabBarDelegate>(this);
    eventTabBar->delegate = tabBarDelegate_;
    eventView->addSubview(eventTabBar);
    heightLiveEvent = 48;
    layoutScreen();
}

void LiveEventNewViewController::selectTab(const std::string& key) {
    if (!eventTabBar) {
        return;
    }
    const auto& items = eventTabBar->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (rawValue(kTabs[static_cast<std::size_t>(items[i].tag)].type) == key) {
            selectTabList(items[i].tag);
            eventTabBar->setSelectedItem(i, true);
            return;
        }
    }
}

void LiveEventNewViewController::selectTabList(int tag) {
    static constexpr std::array<const char*, 3> kTabNames{"Live Event", "Upcoming Event", "Missed Event"};
    const auto row = static_cast<std::size_t>(tag == 0 || tag == 1 ? tag : 2);
    type = kTabs[row].type;
    eventArray = listOfType(type);
    metaModel = type == LiveEventType::liveEvent       ? nowPlayingEventMetaModel
                : type == LiveEventType::upcomingEvent ? upcomingEventMetaModel
                                                       : pastEventMetaModel;
    if (type == LiveEventType::liveEvent) {
        // Back on the live tab the chat bar returns when the event has a chat.
        checkChatAvailability();
    } else {
        setChatAvailable(false);
    }
    AnalyticManager::shared().logHomepageLiveEventTabClicked(kTabNames[row]);
    collectionView->reloadData();
}

void LiveEventNewViewController::setListLoading(bool on) {
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    platform::RunLoop::main().async([weakSelf, on] {
        if (auto* screen = weakSelf.get()) {
            if (on) {
                showLoadingIndicator(*screen->viewLoadingList);
            } else {
                hideLoadingIndicator(*screen->viewLoadingList);
            }
        }
    });
}

void LiveEventNewViewController::handleTabListFailure(std::int64_t code, const std::string&) {
    setListLoading(false);
    if (code == 1) {
        collectionView->setHidden(true);
        stackErrorView->setHidden(false);
    } else {
        collectionView->reloadData();
    }
}

void LiveEventNewViewController::reloadEventGrid() {
    collectionView->reloadData();
}

int LiveEventNewViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(eventArray.size());
}

std::shared_ptr<platform::UICollectionViewCell>
LiveEventNewViewController::cellForItem(platform::UICollectionView& grid, platform::IndexPath indexPath) {
    auto cell = grid.dequeueReusableCell(LiveEventHomeItemCollectionViewCell::reuseIdentifier, indexPath);
    if (auto* tile = dynamic_cast<LiveEventHomeItemCollectionViewCell*>(cell.get());
        tile && indexPath.item >= 0 && indexPath.item < static_cast<int>(eventArray.size())) {
        tile->meta = metaModel;
        tile->type = type;
        tile->setData(eventArray[static_cast<std::size_t>(indexPath.item)]);
    }
    return cell;
}

std::optional<CGSize> LiveEventNewViewController::sizeForItem(platform::UICollectionView& cv,
                                                              platform::IndexPath) {
    return LiveEventHomeItemCollectionViewCell::itemSize(cv, type != LiveEventType::missedEvent);
}

void LiveEventNewViewController::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    selectEvent(indexPath.item);
}

void LiveEventNewViewController::selectEvent(std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(eventArray.size())) {
        return;
    }
    requestLink(eventArray[static_cast<std::size_t>(index)].contentID);
}

std::string LiveEventNewViewController::shareText() const {
    const std::string title =
        selectedLiveEvent && selectedLiveEvent->title ? *selectedLiveEvent->title : std::string("N/A");
    const char* label = type == LiveEventType::liveEvent       ? "Now Playing"
                        : type == LiveEventType::upcomingEvent ? "Upcoming Event"
                                                               : "Past Event";
    std::string link;
    const auto& list = type == LiveEventType::liveEvent       ? nowPlayingEventList
                       : type == LiveEventType::upcomingEvent ? upcomingEventList
                                                              : pastEventList;
    if (selectedEventId) {
        for (const auto& entry : list) {
            if (entry.contentID == *selectedEventId) {
                link = entry.shareLink;
                break;
            }
        }
    }
    return std::string(label) + " - " + title + "\n" + link;
}

void LiveEventNewViewController::shareLiveEvent() {
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{shareText()}),
            true);
    AnalyticManager::shared().logHomepageLiveEventClickedInLiveEvents(
        std::to_string(selectedLiveEvent ? selectedLiveEvent->id.value_or(0) : 0),
        selectedLiveEvent && selectedLiveEvent->title ? *selectedLiveEvent->title : "N/A");
}

void LiveEventNewViewController::playerDidTapBack() {
    // The pop releases this page: everything it does on leaving comes first.
    FPlayerVC->endPlaybackSession();
    stopStickyTimer();
    AnalyticManager::shared().logBackButtonPlayerEvent(
        std::to_string(selectedLiveEvent ? selectedLiveEvent->id.value_or(0) : 0),
        selectedLiveEvent && selectedLiveEvent->title ? *selectedLiveEvent->title : "N/A");
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void LiveEventNewViewController::playerDidTapFullscreen() {
    const auto orientation = platform::UIDevice::current().orientation();
    const bool landscape = orientation == platform::UIDeviceOrientation::landscapeLeft ||
                           orientation == platform::UIDeviceOrientation::landscapeRight;
    if (landscape) {
        hideLiveChat();
        viewStickyMessage->setHidden(true);
        FPlayerViewHeight = widhtScreen;
    } else {
        FPlayerViewHeight = 260;
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    FPlayerVC->btnBackPlayer->setHidden(landscape);
    layoutScreen();
}

void LiveEventNewViewController::playerDidTapNext() {
    selectEvent(selectedEventIndex + 1);
}

void LiveEventNewViewController::playerDidTapPrev() {
    selectEvent(selectedEventIndex - 1);
}

} // namespace orvo
