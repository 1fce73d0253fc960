// The live-event screen's chat: whether the event has one, the panel with its sign-in prompt and
// terms banner, the lines from the document store with the unread badge, and sending.
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/LiveChat/LiveChatCell.hpp"
#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"
#include "Classes/CustomView/LiveChat/LiveChatLineText.hpp"
#include "Classes/CustomView/LiveChat/LiveChatOverlayView.hpp"
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"
#include "Classes/CustomView/LiveChat/LiveChatUnreadCell.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+String.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>
#include <iostream>

namespace orvo {

using platform::UIColor;

namespace {

constexpr double kEventChatHeader = 36;
constexpr double kEventChatInput = 50;
constexpr double kEventStickyHeight = 40;

std::shared_ptr<platform::UIButton> eventChatButton(const char* title, const char* identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle(title);
    button->setTitleColor(UIColor::white());
    button->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

} // namespace

void LiveEventNewViewController::setupLiveChat() {
    openChatView = std::make_shared<platform::UIView>();
    openChatView->setBackgroundColor(ColorController::hexStringToUIColor("282828"));
    openChatView->setAccessibilityIdentifier("liveEventChat.panel");
    openChatView->setHidden(true);
    view()->addSubview(openChatView);
    auto header = std::make_shared<platform::UILabel>(platform::CGRect{12, 0, 200, kEventChatHeader});
    header->setText("Live Chat");
    header->setTextColor(UIColor::white());
    header->setFont(platform::UIFont::boldSystemFont(14));
    openChatView->addSubview(header);
    chatCloseButton = eventChatButton("Close", "liveEventChat.close");
    chatCloseButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { hideLiveChat(); });
    openChatView->addSubview(chatCloseButton);
    tableViewChat = std::make_shared<platform::UITableView>();
    tableViewChat->setDataSource(this);
    tableViewChat->setDelegate(this);
    tableViewChat->registerClass<LiveChatCell>(LiveChatCell::reuseIdentifier);
    tableViewChat->registerClass<LiveChatUnreadCell>(LiveChatUnreadCell::reuseIdentifier);
    tableViewChat->setEstimatedRowHeight(44);
    tableViewChat->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    tableViewChat->setContentInset({0, 0, 10, 0});
    tableViewChat->setBackgroundColor(UIColor::clear());
    openChatView->addSubview(tableViewChat);
    chatEmojiButton = eventChatButton(":)", "liveEventChat.emoji");
    chatEmojiButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (isFromEmojiButton) {
            return;
        }
        view()->endEditing(true);
        isFromEmojiButton = true;
        chatTextField->isEmoji = true;
        chatTextField->becomeFirstResponder();
    });
    chatTextField = std::make_shared<EmojiTextField>();
    chatTextField->setReturnKeyType(platform::UIReturnKeyType::send);
    chatTextField->setTextColor(UIColor::white());
    chatTextField->setAccessibilityIdentifier("liveEventChat.field");
    chatSendButton = eventChatButton("Send", "liveEventChat.send");
    chatSendButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { sendChatMessage(); });
    openChatView->addSubview(chatEmojiButton);
    openChatView->addSubview(chatTextField);
    openChatView->addSubview(chatSendButton);
    liveChatLoginView = std::make_shared<LiveChatLoginView>();
    liveChatTncView = std::make_shared<LiveChatTncView>();
    openChatView->addSubview(liveChatLoginView);
    openChatView->addSubview(liveChatTncView);
    liveChatLoginView->setHidden(true);
    liveChatTncView->setHidden(true);
    liveChatLoginView->loginButton()->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (auto* navigation = navigationController()) {
            navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
        }
    });
    liveChatLoginView->registerButton()->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        auto* navigation = navigationController();
        if (!navigation) {
            return;
        }
        setHidesBottomBarWhenPushed(true);
        auto registration = ModuleBuilder::createNewRegisterModule();
        registration->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(registration, true);
        setHidesBottomBarWhenPushed(false);
    });
    liveChatTncView->loginButton()->addAction(platform::touchUpInside,
                                              [this](platform::UIControl&) { agreeLiveChatTerms(); });
    liveChatTncView->registerButton()->addAction(platform::touchUpInside,
                                                 [this](platform::UIControl&) { hideLiveChat(); });
    liveChatLoading =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white);
    openChatView->addSubview(liveChatLoading);
    chatScrollToDownButton = eventChatButton("v", "liveEventChat.scrollDown");
    chatScrollToDownButton->setBackgroundColor(ColorController::hexStringToUIColor("4A4A4A"));
    chatScrollToDownButton->layer()->setCornerRadius(18);
    chatScrollToDownButton->addAction(platform::touchUpInside,
                                      [this](platform::UIControl&) { scrollToDownButtonTapped(); });
    chatScrollToDownButton->setHidden(true);
    unreadChatView = std::make_shared<platform::UIView>();
    unreadChatView->setBackgroundColor(ColorController::hexStringToUIColor("F9262F"));
    unreadChatView->layer()->setCornerRadius(10);
    unreadChatView->setHidden(true);
    unreadChatLabel = std::make_shared<platform::UILabel>(platform::CGRect{0, 0, 28, 20});
    unreadChatLabel->setFont(platform::UIFont::boldSystemFont(10));
    unreadChatLabel->setTextColor(UIColor::white());
    unreadChatLabel->setTextAlignment(platform::NSTextAlignment::center);
    unreadChatLabel->setAccessibilityIdentifier("liveEventChat.badge");
    unreadChatView->addSubview(unreadChatLabel);
    openChatView->addSubview(chatScrollToDownButton);
    openChatView->addSubview(unreadChatView);
    viewStickyMessage = std::make_shared<platform::UIView>();
    viewStickyMessage->setBackgroundColor(ColorController::hexStringToUIColor("F9262F"));
    viewStickyMessage->setAccessibilityIdentifier("liveEventSticky.bar");
    viewStickyMessage->setHidden(true);
    lblDescStickyMessage = std::make_shared<platform::UILabel>();
    lblDescStickyMessage->setAccessibilityIdentifier("liveEventSticky.text");
    auto stickyClose = eventChatButton("X", "liveEventSticky.close");
    stickyClose->setFrame({0, 0, 44, kEventStickyHeight});
    stickyClose->addAction(platform::touchUpInside, [this](platform::UIControl&) { hideStickyMessage(); });
    viewStickyMessage->addSubview(lblDescStickyMessage);
    viewStickyMessage->addSubview(stickyClose);
    view()->addSubview(viewStickyMessage);
}

void LiveEventNewViewController::layoutChatPanel() {
    if (!openChatView) {
        return;
    }
    // The panel covers the tab bar and the list.
    const auto tabs = eventView->frame();
    const double height =
        tabs.size.height + collectionView->frame().size.height + heighLiveChatViewConstraint;
    openChatView->setFrame({tabs.origin, {tabs.size.width, height}});
    const double width = tabs.size.width;
    const bool stickyInside = viewStickyMessage->superview() == openChatView.get();
    const double listTop =
        kEventChatHeader + (stickyInside && !viewStickyMessage->isHidden() ? kEventStickyHeight : 0);
    chatCloseButton->setFrame({width - 64, 0, 56, kEventChatHeader});
    if (stickyInside) {
        viewStickyMessage->setFrame({0, kEventChatHeader, width, kEventStickyHeight});
        lblDescStickyMessage->setFrame({12, 0, width - 56, kEventStickyHeight});
        viewStickyMessage->subviews().back()->setFrame({width - 44, 0, 44, kEventStickyHeight});
    }
    tableViewChat->setFrame({0, listTop, width, std::max(0.0, height - listTop - kEventChatInput)});
    for (const auto& overlay : {std::shared_ptr<platform::UIView>(liveChatLoginView),
                                std::shared_ptr<platform::UIView>(liveChatTncView)}) {
        overlay->setFrame({0, listTop, width, std::max(0.0, height - listTop)});
    }
    const double inputTop = height - kEventChatInput;
    chatEmojiButton->setFrame({8, inputTop + 7, 36, 36});
    chatTextField->setFrame({48, inputTop + 7, width - 48 - 64, 36});
    chatSendButton->setFrame({width - 60, inputTop + 7, 52, 36});
    chatScrollToDownButton->setFrame({width - 52, inputTop - 44, 36, 36});
    unreadChatView->setFrame({width - 64, inputTop - 52, 28, 20});
    liveChatLoading->setFrame({width / 2 - 10, height / 2 - 10, 20, 20});
}

void LiveEventNewViewController::checkChatAvailability() {
    if (isBlank(selectedChannelFirebase)) {
        setChatAvailable(false);
        return;
    }
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    const auto channel = selectedChannelFirebase;
    platform::Firestore::firestore().collection(channel).getDocuments(
        [weakSelf, channel](const std::optional<platform::QuerySnapshot>& snapshot,
                            const std::optional<platform::FirestoreError>& error) {
            auto* screen = weakSelf.get();
            // An answer about an earlier event's chat is stale.
            if (!screen || screen->selectedChannelFirebase != channel) {
                return;
            }
            if (error || !snapshot) {
                std::cout << "Error getting documents: "
                          << (error ? error->localizedDescription : std::string()) << std::endl;
                screen->setChatAvailable(false);
                return;
            }
            screen->setChatAvailable(!snapshot->documents.empty());
        });
}

void LiveEventNewViewController::setChatAvailable(bool available) {
    heighLiveChatViewConstraint = available ? 44 : 0;
    layoutScreen();
}

void LiveEventNewViewController::openLiveChat() {
    heighLiveChatViewConstraint = 0;
    layoutScreen();
    openChatView->setHidden(false);
    liveChatLoginView->setHidden(true);
    liveChatTncView->setHidden(true);
    liveChatLoading->startAnimating();
    dataList.clear();
    tableViewChat->reloadData();
    if (!isLogin) {
        showChatOverlay(false, true);
        return;
    }
    presenter->agreementLiveChat(false);
}

void LiveEventNewViewController::showChatOverlay(bool promptHidden, bool termsHidden) {
    heighLiveChatViewConstraint = 0;
    layoutScreen();
    openChatView->setHidden(false);
    liveChatLoginView->setHidden(promptHidden);
    liveChatTncView->setHidden(termsHidden);
    liveChatLoading->stopAnimating();
}

void LiveEventNewViewController::showLiveChatTerms() {
    showChatOverlay(true, false);
}

void LiveEventNewViewController::agreeLiveChatTerms() {
    liveChatLoginView->setHidden(true);
    liveChatTncView->setHidden(true);
    liveChatLoading->startAnimating();
    presenter->agreementLiveChat(true);
}

void LiveEventNewViewController::stopLiveChatLoading() {
    liveChatLoading->stopAnimating();
}

void LiveEventNewViewController::showLiveChat() {
    heighLiveChatViewConstraint = 0;
    if (viewStickyMessage->superview() != openChatView.get()) {
        viewStickyMessage->removeFromSuperview();
        openChatView->addSubview(viewStickyMessage);
    }
    layoutScreen();
    openChatView->setHidden(false);
    liveChatLoginView->setHidden(true);
    liveChatTncView->setHidden(true);
    chatScrollToDownButton->setHidden(isLiveChatReachBottom);
    if (!timerSticky) {
        presenter->getStickyMessage(selectedEventId.value_or(0));
    }
    listenLiveChat();
}

void LiveEventNewViewController::hideLiveChat() {
    heighLiveChatViewConstraint = 44;
    layoutScreen();
    view()->endEditing(true);
    openChatView->setHidden(true);
    chatScrollToDownButton->setHidden(true);
    chatListener_.remove();
}

void LiveEventNewViewController::listenLiveChat() {
    chatListener_.remove();
    const platform::WeakRef<LiveEventNewViewController> weakSelf(this);
    chatListener_ =
        platform::Firestore::firestore()
            .collection(selectedChannelFirebase)
            .order("ts", true)
            .addSnapshotListener(true, [weakSelf](const std::optional<platform::QuerySnapshot>& snapshot,
                                                  const std::optional<platform::FirestoreError>& error) {
                if (auto* screen = weakSelf.get()) {
                    screen->handleChatSnapshot(snapshot, error);
                }
            });
}

void LiveEventNewViewController::handleChatSnapshot(const std::optional<platform::QuerySnapshot>& snapshot,
                                                    const std::optional<platform::FirestoreError>& error) {
    if (error || !snapshot) {
        std::cout << "Error getting documents: " << (error ? error->localizedDescription : std::string())
                  << std::endl;
        return;
    }
    dataList = LiveChatFeed::linesOf(snapshot->documents);
    unreadMessageCount = static_cast<std::int64_t>(dataList.size()) - lastChatCount;
    unreadChatView->setHidden(chatScrollToDownButton->isHidden() || unreadMessageCount < 1);
    unreadChatLabel->setText(LiveChatFeed::badgeText(unreadMessageCount));
    tableViewChat->reloadData();
    if (isLiveChatReachBottom) {
        scrollChatToBottom();
    }
}

int LiveEventNewViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(dataList.size());
}

std::shared_ptr<platform::UITableViewCell>
LiveEventNewViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    const LiveChatModel& line = dataList[row];
    if (LiveChatFeed::isUnreadMarkerRow(row, unreadMessageCount, isLiveChatReachBottom, lastChatCount)) {
        auto cell = std::static_pointer_cast<LiveChatUnreadCell>(
            table.dequeueReusableCell(LiveChatUnreadCell::reuseIdentifier));
        cell->lblChat->setAttributedText(chatLineText(line));
        showChatAvatar(*cell->ivProfile, line);
        cell->setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
        cell->unreadLabel->setText(std::to_string(unreadMessageCount) + " Unread Messages");
        return cell;
    }
    auto cell =
        std::static_pointer_cast<LiveChatCell>(table.dequeueReusableCell(LiveChatCell::reuseIdentifier));
    cell->lblChat->setAttributedText(chatLineText(line));
    showChatAvatar(*cell->ivAvatar, line);
    cell->setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    return cell;
}

void LiveEventNewViewController::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (&scrollView != tableViewChat.get()) {
        return;
    }
    const bool reachBottom =
        scrollView.frame().size.height > scrollView.contentSize().height - scrollView.contentOffset().y;
    if (reachBottom == isLiveChatReachBottom) {
        return;
    }
    isLiveChatReachBottom = reachBottom;
    if (reachBottom) {
        std::cout << "=== reach bottom" << std::endl;
        chatScrollToDownButton->setHidden(true);
        unreadChatView->setHidden(true);
    } else {
        unreadMessageCount = 0;
        lastChatCount = tableViewChat->numberOfRows(0);
        chatScrollToDownButton->setHidden(false);
        std::cout << "=== scrolled up " << lastChatCount << std::endl;
    }
}

void LiveEventNewViewController::scrollChatToBottom() {
    const int rows = tableViewChat->numberOfRows(0);
    if (rows > 0) {
        tableViewChat->scrollToRow({0, rows - 1}, false);
    }
}

void LiveEventNewViewController::scrollToDownButtonTapped() {
    const auto row = lastChatCount - 1;
    if (row >= 0 && row < tableViewChat->numberOfRows(0)) {
        tableViewChat->scrollToRow({0, static_cast<int>(row)}, true);
    }
}

bool LiveEventNewViewController::textFieldShouldReturn(platform::UITextField& field) {
    if (field.returnKeyType() == platform::UIReturnKeyType::send) {
        sendChatMessage();
    }
    return true;
}

void LiveEventNewViewController::sendChatMessage() {
    const std::string text = chatTextField->text();
    if (isBlank(text) || !selectedEventId) {
        return;
    }
    view()->endEditing(true);
    const auto profile = ProfileStore::read();
    presenter->sendChat(*selectedEventId, text, LiveChatSender::avatar(profile),
                        LiveChatSender::name(profile));
    AnalyticManager::shared().logSendChatMsg(text, std::to_string(*selectedEventId),
                                             selectedEventTitle.value_or(""));
    // The field keeps the line until the service has taken it (chatSent).
}

double LiveEventNewViewController::chatPanelHeight(double keyboardHeight, double screenHeight) {
    double height = screenHeight - (keyboardHeight + 260 + 40);
    std::cout << "finalHeight == " << height << std::endl;
    height = std::max(height, 95.0);
    if (height > 95 && height < 145) {
        height = 145;
    } else if (height > 255 && height < 300) {
        height = 255;
    }
    std::cout << "finalHeight == " << height << std::endl;
    return height;
}

void LiveEventNewViewController::adjustChatForKeyboard(const platform::Notification& notification) {
    const auto frame = platform::keyboardEndFrame(notification);
    if (!frame || !openChatView) {
        return;
    }
    const auto tabs = eventView->frame();
    openChatView->setFrame(
        {tabs.origin,
         {tabs.size.width,
          chatPanelHeight(frame->size.height, platform::UIScreen::main().bounds().size.height)}});
    scrollChatToBottom();
}

void LiveEventNewViewController::restoreChatFrame() {
    layoutChatPanel();
}

void LiveEventNewViewController::textFieldDidBeginEditing(platform::UITextField&) {
    chatTextField->isEmoji = isFromEmojiButton;
    isFromEmojiButton = false;
}

void LiveEventNewViewController::chatSent() {
    chatTextField->setText(std::string());
}

void LiveEventNewViewController::showFailure(const std::string& message) {
    showAlertBanner(message);
}

void LiveEventNewViewController::showSignInRequired() {
    if (!openChatView->isHidden()) {
        showChatOverlay(false, true);
    }
}

} // namespace orvo
