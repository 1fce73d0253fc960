// The live-event screen: its views, the tab bar and the event grid it is told to draw, sharing, the
// player's host actions, and the three parts it composes (playback, chat, sticky message).
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/OpenStickyMessage.hpp"
#include "App/Routing/PushRegistration.hpp"
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventHomeItemCollectionViewCell.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+String.hpp"
#include "Extension/Extension+UIViewLoadingIndicator.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>

namespace orvo {

using platform::CGRect;
using platform::CGSize;
using platform::UIColor;

namespace {

constexpr double kTitleBarHeight = 44;
// Also the threshold layoutScreen() uses: a player taller than this is treated as full screen.
constexpr double kPortraitPlayerHeight = 260;
constexpr double kChatBarLabelHeight = 44;

// Takes a level from 0 to 255, so greyOf(40) is about 0.157 in each channel.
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

// Hands the tab bar's questions to the screen, which the bar may only hold weakly.
class EventTabBarDelegate : public platform::MDCTabBarDelegate {
public:
    explicit EventTabBarDelegate(LiveEventNewViewController* screen) : screen_(screen) {}
    bool tabBarShouldSelectItem(platform::MDCTabBar&, const platform::MDCTabBarItem& item) override {
        if (auto* screen = screen_.get()) {
            // The tag is the one drawTabs() gave the item, not its position in the bar. Once the
            // screen is gone the weak reference is empty and the tap does nothing.
            screen->selectTabList(item.tag);
        }
        return true;
    }

private:
    platform::WeakRef<LiveEventNewViewController> screen_;
};

} // namespace

// The presenter, playback and sticky parts exist from here on, so selectedEventId() and the other
// getters work before the view loads. The chat part needs loaded views and is made in
// viewDidLoad(), which is why the layout methods test chat_ first.
LiveEventNewViewController::LiveEventNewViewController() : BaseViewController("LiveEventNewViewController") {
    // The screen's views are made in viewDidLoad; its nib holds only the root.
    registerPlainScreenNib(nibName());
    presenter_ = std::make_unique<LiveEventPresenter>(this);
    playback_ = std::make_unique<LiveEventPlayback>(this);
    sticky_ = std::make_unique<StickyMessageBar>(this, StickyMessageStyle{"liveEventSticky", false});
}

LiveEventNewViewController::~LiveEventNewViewController() = default;

std::shared_ptr<LiveEventNewViewController>
LiveEventNewViewController::instantiate(std::optional<std::int64_t> selectedEventId, LiveEventType type,
                                        bool shouldTryOtherApiOnError) {
    auto screen = std::make_shared<LiveEventNewViewController>();
    // The input has to reach the presenter before the view loads, because viewDidLoad() embeds the
    // player with the selected event's id and then starts the presenter.
    screen->presenter_->open({selectedEventId, type, shouldTryOtherApiOnError});
    return screen;
}

// Makes the views and their hierarchy only, nearly all without a frame. layoutScreen() gives them
// their places, so a view added here needs a frame there too.
void LiveEventNewViewController::buildViews() {
    auto& root = *view();
    auto& o = outlets_;
    root.setBackgroundColor(greyOf(40));
    o.FPlayerView = std::make_shared<platform::UIView>();
    o.FPlayerView->setBackgroundColor(UIColor::black());
    o.FPlayerView->setAccessibilityIdentifier("liveEvent.player");
    o.errorConnectionView = std::make_shared<platform::UIView>();
    o.errorConnectionView->setBackgroundColor(UIColor::black());
    o.errorConnectionView->setAccessibilityIdentifier("liveEvent.error");
    o.errorConnectionView->setHidden(true);
    o.errorIconImg = std::make_shared<platform::UIImageView>();
    o.errorTitleLbl = screenLabel(16, true, UIColor::white(), "liveEvent.errorTitle");
    o.errorTitleLbl->setTextAlignment(platform::NSTextAlignment::center);
    o.errorDescLbl = screenLabel(12, false, UIColor::lightGray(), "liveEvent.errorMessage");
    o.errorDescLbl->setTextAlignment(platform::NSTextAlignment::center);
    o.errorDescLbl->setNumberOfLines(0);
    // The explicit casts give the list a single element type, since these outlets are pointers to
    // different view classes.
    for (const auto& part : {std::shared_ptr<platform::UIView>(o.errorIconImg),
                             std::shared_ptr<platform::UIView>(o.errorTitleLbl),
                             std::shared_ptr<platform::UIView>(o.errorDescLbl)}) {
        o.errorConnectionView->addSubview(part);
    }
    o.titleView = std::make_shared<platform::UIView>();
    o.titleView->setBackgroundColor(greyOf(40));
    o.liveEventTitleLabel = screenLabel(14, true, UIColor::white(), "liveEvent.title");
    o.timerLbl = screenLabel(11, true, UIColor::white(), "liveEvent.status");
    o.timerLbl->setBackgroundColor(palette::liveRed);
    o.timerLbl->setTextAlignment(platform::NSTextAlignment::center);
    o.timerLbl->layer()->setCornerRadius(2);
    o.shareBtn = std::make_shared<platform::UIButton>();
    o.shareBtn->setTitle("Share");
    o.shareBtn->setTitleColor(UIColor::white());
    o.shareBtn->setAccessibilityIdentifier("liveEvent.share");
    o.shareBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) { shareLiveEvent(); });
    o.titleView->addSubview(o.liveEventTitleLabel);
    o.titleView->addSubview(o.timerLbl);
    o.titleView->addSubview(o.shareBtn);
    o.eventView = std::make_shared<platform::UIView>();
    o.eventView->setBackgroundColor(greyOf(58));
    o.collectionView = std::make_shared<platform::UICollectionView>(
        CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>());
    o.collectionView->setAccessibilityIdentifier("liveEvent.grid");
    o.viewLoadingList = std::make_shared<platform::UIView>();
    // This view lies over the grid with the same frame, so it must let touches through to the
    // tiles.
    o.viewLoadingList->setUserInteractionEnabled(false);
    o.stackErrorView = std::make_shared<platform::UIStackView>();
    auto empty = screenLabel(14, false, UIColor::lightGray(), "liveEvent.empty");
    empty->setText("No events in this list");
    empty->setTextAlignment(platform::NSTextAlignment::center);
    o.stackErrorView->addArrangedSubview(empty);
    o.stackErrorView->setHidden(true);
    o.liveChatView = std::make_shared<platform::UIView>();
    o.liveChatView->setBackgroundColor(greyOf(58));
    o.liveChatView->setAccessibilityIdentifier("liveEvent.chatBar");
    auto chatBarLabel = screenLabel(13, true, UIColor::white(), "liveEvent.chatBarTitle");
    chatBarLabel->setText("Live Chat");
    chatBarLabel->setFrame({16, 0, 200, kChatBarLabelHeight});
    o.liveChatView->addSubview(chatBarLabel);
    // The label keeps its fixed height of 44 while the bar takes whatever barHeight() returns.
    // Clipping keeps the label from spilling out of a lower bar, or from showing at all when the
    // height is 0.
    o.liveChatView->setClipsToBounds(true);
    // The order is the stacking order: the error view covers the player, and the loading view and
    // the empty text lie above the grid.
    for (const auto& part : {o.FPlayerView, o.errorConnectionView, o.titleView, o.eventView,
                             std::shared_ptr<platform::UIView>(o.collectionView), o.viewLoadingList,
                             std::shared_ptr<platform::UIView>(o.stackErrorView), o.liveChatView}) {
        root.addSubview(part);
    }
}

// The order matters here. buildViews() comes first because everything after it uses the outlets,
// the chat part takes the root view and its bar, and playback is connected to its views before its
// player is embedded. The presenter starts last, so whatever it draws from within start() finds
// the views, the chat part and the player in place.
void LiveEventNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    buildViews();
    auto& o = outlets_;
    o.liveEventTitleLabel->setText("");
    o.collectionView->setDelegate(this);
    o.collectionView->setDataSource(this);
    // cellForItem() dequeues by this identifier, so the class has to be registered before the grid
    // first asks for a cell.
    o.collectionView->registerClass<LiveEventHomeItemCollectionViewCell>(
        LiveEventHomeItemCollectionViewCell::reuseIdentifier);
    o.collectionView->setBackgroundColor(greyOf(40));
    chat_ = std::make_unique<LiveEventChat>(*view(), o.liveChatView, this);
    view()->addSubview(sticky_->bar());
    // Measured once at load and used later as the height of the full-screen player: a portrait
    // screen 390 wide is 390 high once turned.
    widhtScreen_ = platform::UIScreen::main().bounds().size.width;
    playback_->connect({o.FPlayerView, o.errorConnectionView, o.errorIconImg, o.errorTitleLbl, o.errorDescLbl,
                        o.timerLbl, o.liveEventTitleLabel});
    const auto& player = playback_->player();
    // The usual order for a child controller: addChild(), then its view goes into the hierarchy,
    // then didMove().
    addChild(player);
    player->embed(this, {.kind = NPlayerType::liveEvent, .itemId = selectedEventId()});
    o.FPlayerView->addSubview(player->view());
    player->didMove(this);
    // Gives the views their first frames before the presenter draws. heightLiveEvent_ is still 0,
    // so the grid starts right under the title bar until the tabs arrive.
    layoutScreen();
    presenter_->start();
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
    // Read at each appearance, not just at load: openSignIn() pushes the login screen over this
    // one, and coming back has to update the chat.
    isLogin_ = ProfileStore::read().has_value();
    chat_->setSignedIn(isLogin_);
    // Being offline is shown twice, as a banner and as the error view's state over the player.
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
        playback_->showError(LiveEventPlaybackError::noConnection, std::string());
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

// Stacks the player, title bar, tab bar and grid from the top down and pins the chat bar to the
// bottom; the grid gets what is left. It works from the stored heights and the parts' current
// state, so code that changes FPlayerViewHeight_ or heightLiveEvent_ has to call it afterwards.
void LiveEventNewViewController::layoutScreen() {
    // A layout pass may come before viewDidLoad() has made the chat part. The outlets are not to
    // be touched then.
    if (!chat_) {
        return;
    }
    auto& o = outlets_;
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double chatBar = chat_->barHeight();
    // In portrait the player starts below the status bar, also where the page fills a window of
    // its own; full screen it takes the whole height from the top.
    const double playerTop = FPlayerViewHeight_ > kPortraitPlayerHeight ? 0 : view()->safeAreaInsets().top;
    o.FPlayerView->setFrame({0, playerTop, width, FPlayerViewHeight_});
    // player() alone is not enough: asking a controller for its view would load it, so
    // isViewLoaded() is tested first.
    if (const auto& player = playback_->player(); player && player->isViewLoaded()) {
        player->view()->setFrame(o.FPlayerView->bounds());
    }
    o.errorConnectionView->setFrame(o.FPlayerView->frame());
    o.errorIconImg->setFrame({width / 2 - 24, FPlayerViewHeight_ / 2 - 64, 48, 48});
    o.errorTitleLbl->setFrame({16, FPlayerViewHeight_ / 2 - 8, width - 32, 22});
    o.errorDescLbl->setFrame({24, FPlayerViewHeight_ / 2 + 18, width - 48, 54});
    double top = playerTop + FPlayerViewHeight_;
    o.titleView->setFrame({0, top, width, kTitleBarHeight});
    o.timerLbl->sizeToFit();
    const auto status = o.timerLbl->frame().size;
    // An empty or hidden status takes no room, and the title moves left to x 12. With a status
    // text 52 wide the status is 60 and the title starts at 80; on a width of 390 the title is 234
    // wide and ends at 314, before the share button at 326.
    const double statusWidth = o.timerLbl->text().empty() || o.timerLbl->isHidden() ? 0 : status.width + 8;
    o.timerLbl->setFrame({12, 13, statusWidth, 18});
    o.liveEventTitleLabel->setFrame(
        {statusWidth + (statusWidth > 0 ? 20 : 12), 0, width - statusWidth - 96, kTitleBarHeight});
    o.shareBtn->setFrame({width - 64, 0, 56, kTitleBarHeight});
    top += kTitleBarHeight;
    o.eventView->setFrame({0, top, width, heightLiveEvent_});
    if (eventTabBar_) {
        eventTabBar_->setFrame(o.eventView->bounds());
    }
    top += heightLiveEvent_;
    // With a height of 844, a top inset of 47 and a chat bar of 44, the parts above end at 47 +
    // 260 + 44 + 48 = 399 and the grid gets 401. Full screen, the player and title bar alone pass
    // the bottom edge, and the difference would be negative without the floor of 0.
    const double gridHeight = std::max(0.0, bounds.size.height - top - chatBar);
    o.collectionView->setFrame({0, top, width, gridHeight});
    o.viewLoadingList->setFrame(o.collectionView->frame());
    o.stackErrorView->setFrame({16, top + 24, width - 32, 40});
    o.liveChatView->setFrame({0, bounds.size.height - chatBar, width, chatBar});
    // Has to come last: the panel's frame is worked out from the tab bar's and the grid's new
    // frames.
    layoutChatPanel();
}

// Also runs without a full layout when the sticky message changes or closes, since the bar's space
// is shared out inside the panel.
void LiveEventNewViewController::layoutChatPanel() {
    if (!chat_) {
        return;
    }
    // The panel covers the tab bar and the list.
    const auto tabs = outlets_.eventView->frame();
    // Reaches the bottom of the screen: with the tab strip at 351, 48 + 401 + 44 = 493 ends at
    // 844.
    const double height =
        tabs.size.height + outlets_.collectionView->frame().size.height + chat_->barHeight();
    chat_->place({tabs.origin, {tabs.size.width, height}}, sticky_->bar().get());
}

// Builds the bar from the presenter's tabs, opens the strip it stands in and then selects a tab.
// Without a selected index the bar keeps its own initial selection.
void LiveEventNewViewController::drawTabs(const std::vector<LiveEventTab>& tabs,
                                          std::optional<std::size_t> selected) {
    eventTabBar_ = std::make_shared<platform::MDCTabBar>(outlets_.eventView->bounds());
    std::vector<platform::MDCTabBarItem> items;
    for (const auto& tab : tabs) {
        // The tag travels with the title and comes back through the delegate, so the presenter can
        // leave tabs out without the others changing meaning.
        items.push_back({tab.title, tab.tag});
    }
    eventTabBar_->setItems(std::move(items));
    // Three titles share the width of a phone: a size at which "Upcoming Events" fits a third.
    for (std::size_t i = 0; i < eventTabBar_->items().size(); ++i) {
        // The bar may have no button for an index, so the pointer is tested.
        if (auto* button = eventTabBar_->itemButton(i)) {
            button->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
        }
    }
    eventTabBar_->setItemTitleColor(UIColor::white());
    eventTabBar_->selectionIndicatorTemplate = std::make_shared<TabIndicator>();
    eventTabBar_->setSelectionIndicatorColor(palette::liveRed);
    eventTabBar_->setBackgroundColor(UIColor::clear());
    eventTabBar_->setAccessibilityIdentifier("liveEvent.tabs");
    // The screen keeps the owning pointer in tabBarDelegate_. A forwarder held only by the bar's
    // weak reference would be gone at the end of this method.
    tabBarDelegate_ = std::make_shared<EventTabBarDelegate>(this);
    eventTabBar_->delegate = tabBarDelegate_;
    outlets_.eventView->addSubview(eventTabBar_);
    // Opens the strip, which is 0 high until now. The layout below moves the grid down by 48 and
    // gives the bar its frame before a tab is selected.
    heightLiveEvent_ = 48;
    layoutScreen();
    if (selected) {
        eventTabBar_->setSelectedItem(*selected, true);
    }
}

// Changes nothing on the screen itself: the rows stay as they are until the presenter calls
// drawGrid().
void LiveEventNewViewController::selectTabList(int tag) {
    presenter_->selectTab(tag);
}

void LiveEventNewViewController::drawGrid(const LiveEventGrid& grid) {
    // Stored before reloadData(), because the count, the tiles and their sizes are all read from
    // grid_, not from the argument.
    grid_ = grid;
    // The grid and the empty text swap places, so exactly one of them is visible after each draw.
    outlets_.collectionView->setHidden(grid.failed);
    outlets_.stackErrorView->setHidden(!grid.failed);
    outlets_.collectionView->reloadData();
}

void LiveEventNewViewController::setListLoading(bool on) {
    // The work runs later on the main run loop, when the screen may already be released. A weak
    // reference lets it do nothing then, where a captured `this` would dangle.
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    platform::RunLoop::main().async([weakSelf, on] {
        if (auto* screen = weakSelf.get()) {
            if (on) {
                showLoadingIndicator(*screen->outlets_.viewLoadingList);
            } else {
                hideLoadingIndicator(*screen->outlets_.viewLoadingList);
            }
        }
    });
}

int LiveEventNewViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(grid_.rows.size());
}

std::shared_ptr<platform::UICollectionViewCell>
LiveEventNewViewController::cellForItem(platform::UICollectionView& grid, platform::IndexPath indexPath) {
    auto cell = grid.dequeueReusableCell(LiveEventHomeItemCollectionViewCell::reuseIdentifier, indexPath);
    // A cell of another class, or an index outside the rows, is returned as dequeued, with no
    // event given to it.
    if (auto* tile = dynamic_cast<LiveEventHomeItemCollectionViewCell*>(cell.get());
        tile && indexPath.item >= 0 && indexPath.item < static_cast<int>(grid_.rows.size())) {
        // setData() draws at once from meta and type, so it has to be the last of the three;
        // called earlier it would use the values of the tile's previous event.
        tile->meta = grid_.meta;
        tile->type = grid_.type;
        tile->setData(grid_.rows[static_cast<std::size_t>(indexPath.item)]);
    }
    return cell;
}

std::optional<CGSize> LiveEventNewViewController::sizeForItem(platform::UICollectionView& cv,
                                                              platform::IndexPath) {
    // The same test by which the tile hides its badge and caption, so a past event's cell is just
    // the picture's height.
    return LiveEventHomeItemCollectionViewCell::itemSize(cv, grid_.type != LiveEventType::missedEvent);
}

void LiveEventNewViewController::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    // The index counts in the rows last drawn, so the presenter has to look it up in the same list
    // and order.
    presenter_->selectEvent(indexPath.item);
}

void LiveEventNewViewController::shareLiveEvent() {
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{shareText()}),
            true);
    const auto& event = presenter_->state().selectedLiveEvent;
    // Logged when the sheet is presented, whatever the user then does with it. Without a selected
    // event the id is "0" and the title "N/A".
    AnalyticManager::shared().logHomepageLiveEventClickedInLiveEvents(
        std::to_string(event ? event->id.value_or(0) : 0), event && event->title ? *event->title : "N/A");
}

void LiveEventNewViewController::playEvent(const LiveEventDetailsEntity& details, LiveEventType type) {
    playback_->play(details, type);
}

void LiveEventNewViewController::drawPlaybackError(LiveEventPlaybackError error, const std::string& message) {
    playback_->showError(error, message);
}

void LiveEventNewViewController::drawNextPrevious(bool next, bool previous) {
    playback_->showNextPrevious(next, previous);
}

void LiveEventNewViewController::streamStarted() {
    // Playback reports to the screen as its host and the screen passes it on, so the player part
    // needs no knowledge of the presenter.
    presenter_->streamStarted();
}

// Ends what belongs to the previous event, so that its sticky message and playback state do not
// carry over to the next one.
void LiveEventNewViewController::eventChanged() {
    sticky_->stop();
    playback_->forget();
}

void LiveEventNewViewController::drawChatBar(const std::string& channel) {
    chat_->drawBar(channel);
}

// The chat part and the presenter talk through this screen: the part asks with askChatTerms(), and
// the presenter answers by calling showLiveChat(), showLiveChatTerms(), showSignInRequired() or
// hideLiveChat().
void LiveEventNewViewController::openLiveChat() {
    chat_->open();
}

void LiveEventNewViewController::askChatTerms(bool sign) {
    presenter_->agreementLiveChat(sign);
}

void LiveEventNewViewController::showLiveChat() {
    chat_->showChat();
}

// Moves the sticky bar from the root view, where viewDidLoad() put it, into the open panel, so
// that it lies above the panel's content and moves with it.
void LiveEventNewViewController::chatOpened(LiveChatPanelView& panel) {
    const auto& bar = sticky_->bar();
    // Opening the chat again finds the bar already inside and leaves it there.
    if (bar->superview() != &panel) {
        bar->removeFromSuperview();
        panel.addSubview(bar);
    }
    // A message that is still counting down is kept; otherwise a new one is asked for, with id 0
    // when no event is selected.
    if (!sticky_->isCounting()) {
        presenter_->getStickyMessage(selectedEventId().value_or(0));
    }
}

void LiveEventNewViewController::showLiveChatTerms() {
    chat_->showTerms();
}

void LiveEventNewViewController::hideLiveChat() {
    chat_->hide();
}

void LiveEventNewViewController::stopLiveChatLoading() {
    chat_->stopLoading();
}

// Reads the field of the chat panel, so the panel must exist before this is called.
void LiveEventNewViewController::sendChatMessage() {
    const std::string text = chat_->panel()->textField->text();
    sendChatLine(text);
}

void LiveEventNewViewController::sendChatLine(const std::string& text) {
    const auto eventId = selectedEventId();
    // Blank text or no selected event ends here: nothing is sent or logged, and the keyboard stays
    // up.
    if (isBlank(text) || !eventId) {
        return;
    }
    view()->endEditing(true);
    // The profile is optional and is passed on as it is; LiveChatSender turns it into the avatar
    // and name sent with the line.
    const auto profile = ProfileStore::read();
    presenter_->sendChat(*eventId, text, LiveChatSender::avatar(profile), LiveChatSender::name(profile));
    // Logged as soon as the line is handed to the presenter, without waiting for chatSent().
    AnalyticManager::shared().logSendChatMsg(text, std::to_string(*eventId),
                                             presenter_->state().selectedLiveEvent
                                                 ? presenter_->state().selectedLiveEvent->title.value_or("")
                                                 : std::string());
}

void LiveEventNewViewController::chatSent() {
    chat_->sent();
}

void LiveEventNewViewController::showFailure(const std::string& message) {
    showAlertBanner(message);
}

void LiveEventNewViewController::showSignInRequired() {
    chat_->showSignInPrompt();
}

void LiveEventNewViewController::openSignIn() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    }
}

void LiveEventNewViewController::openRegistration() {
    pushRegistration(*this);
}

void LiveEventNewViewController::applyStickyMessage(const StickyModel& sticky) {
    // Applied first, because the log line below reads the message back from the bar.
    sticky_->apply(sticky);
    // Records that the message was shown: "N/A" stands where a tap writes "clicked" and closing
    // writes "close", and no event id is given.
    logSticky(sticky_->message(), "N/A", false);
}

void LiveEventNewViewController::stickyTapped(const DataSticky& message) {
    // The destination is opened from this screen before the tap is logged.
    openStickyMessage(*this, message.type, message.contentID, message.webviewURL);
    logSticky(message, "clicked", true);
}

void LiveEventNewViewController::stickyClosed(const DataSticky& message) {
    // The closed bar no longer takes room, so the panel is laid out again without it.
    layoutChatPanel();
    logSticky(message, "close", true);
}

// Missing values do not stop the log: ids and the date become "0" and the type an empty string.
// withChannel chooses between the selected event's id and "N/A".
void LiveEventNewViewController::logSticky(const DataSticky& message, const char* clickedType,
                                           bool withChannel) const {
    const auto profile = ProfileStore::read();
    AnalyticManager::shared().logStickyAdsClicked(
        std::to_string(profile && profile->data ? profile->data->id : 0),
        std::to_string(message.id.value_or(0)),
        withChannel ? std::to_string(selectedEventId().value_or(0)) : "N/A", "live-event", clickedType,
        message.type.value_or(""), std::to_string(message.currentDate.value_or(0)));
}

void LiveEventNewViewController::stickyExpired() {
    // Asks for the next message when one runs out, so the sticky bar keeps being refilled while
    // the service has something to show.
    presenter_->getStickyMessage(selectedEventId().value_or(0));
}

void LiveEventNewViewController::playerDidTapBack() {
    // The pop releases this page: everything it does on leaving comes first.
    playback_->player()->endPlaybackSession();
    // Stops the countdown before the page goes, so it cannot expire and ask for another message
    // during the pop.
    sticky_->stop();
    const auto& event = presenter_->state().selectedLiveEvent;
    AnalyticManager::shared().logBackButtonPlayerEvent(std::to_string(event ? event->id.value_or(0) : 0),
                                                       event && event->title ? *event->title : "N/A");
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

// Chooses the player's size from the device's orientation at the moment of the call. Any reading
// other than the two landscape ones, such as lying flat, gives the portrait size.
void LiveEventNewViewController::playerDidTapFullscreen() {
    const auto orientation = platform::UIDevice::current().orientation();
    const bool landscape = orientation == platform::UIDeviceOrientation::landscapeLeft ||
                           orientation == platform::UIDeviceOrientation::landscapeRight;
    if (landscape) {
        // The chat panel and the sticky message would otherwise share the screen with a player
        // that fills it.
        hideLiveChat();
        sticky_->hide();
        // Being above kPortraitPlayerHeight is what makes layoutScreen() start the player at the
        // very top: 390 passes the test, 260 does not.
        FPlayerViewHeight_ = widhtScreen_;
    } else {
        FPlayerViewHeight_ = kPortraitPlayerHeight;
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    // Full screen has no back button, so leaving the page starts from portrait.
    playback_->player()->setBackButtonHidden(landscape);
    // Comes after the height is set, since the frames are computed from it.
    layoutScreen();
}

void LiveEventNewViewController::playerDidTapNext() {
    // The presenter picks the neighbouring event and has it played through playEvent(); which of
    // the two buttons show is set separately by drawNextPrevious().
    presenter_->playNext();
}

void LiveEventNewViewController::playerDidTapPrev() {
    presenter_->playPrevious();
}

} // namespace orvo
