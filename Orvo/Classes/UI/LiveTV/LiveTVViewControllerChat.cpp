// The live-TV screen's chat panel: opening, the terms and sign-in overlays, the channel's lines from
// the document store, the unread badge, the keyboard and sending.
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"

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
#include "platform/docstore/Firestore.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <iostream>

namespace orvo {

namespace {

constexpr double kPanelHeaderHeight = 36;
constexpr double kPanelInputHeight = 50;
constexpr std::size_t kChatMaxLength = 120;

std::shared_ptr<platform::UIButton> panelButton(const char* title, const char* identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

} // namespace

void LiveTVViewController::setupChatView() {
    viewChat = std::make_shared<platform::UIView>();
    viewChat->setBackgroundColor(ColorController::hexStringToUIColor("282828"));
    viewChat->setAccessibilityIdentifier("liveChat.panel");
    view()->addSubview(viewChat);
    viewChat->setHidden(true);
    auto header = std::make_shared<platform::UILabel>(platform::CGRect{12, 0, 200, kPanelHeaderHeight});
    header->setText("Live Chat");
    header->setTextColor(platform::UIColor::white());
    header->setFont(platform::UIFont::boldSystemFont(14));
    viewChat->addSubview(header);
    chatCloseButton = panelButton("Close", "liveChat.close");
    chatCloseButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { hideChat(); });
    viewChat->addSubview(chatCloseButton);
    tableViewChat = std::make_shared<platform::UITableView>();
    tableViewChat->setDataSource(this);
    tableViewChat->setDelegate(this);
    tableViewChat->registerClass<LiveChatCell>(LiveChatCell::reuseIdentifier);
    tableViewChat->registerClass<LiveChatUnreadCell>(LiveChatUnreadCell::reuseIdentifier);
    tableViewChat->setEstimatedRowHeight(44);
    tableViewChat->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    tableViewChat->setContentInset({0, 0, 10, 0});
    tableViewChat->setBackgroundColor(platform::UIColor::clear());
    viewChat->addSubview(tableViewChat);
    chatEmojiButton = panelButton(":)", "liveChat.emoji");
    chatEmojiButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { doClickEmoji(); });
    tvLiveChat = std::make_shared<EmojiTextField>();
    tvLiveChat->setReturnKeyType(platform::UIReturnKeyType::send);
    tvLiveChat->setTextColor(platform::UIColor::white());
    tvLiveChat->setAccessibilityIdentifier("liveChat.field");
    chatSendButton = panelButton("Send", "liveChat.send");
    chatSendButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { sendChatMessage(); });
    for (const auto& part :
         {std::shared_ptr<platform::UIView>(chatEmojiButton), std::shared_ptr<platform::UIView>(tvLiveChat),
          std::shared_ptr<platform::UIView>(chatSendButton)}) {
        viewChat->addSubview(part);
    }
    liveChatLoginView = std::make_shared<LiveChatLoginView>();
    liveChatTncView = std::make_shared<LiveChatTncView>();
    for (const auto& overlay : {std::shared_ptr<LiveChatOverlayView>(liveChatLoginView),
                                std::shared_ptr<LiveChatOverlayView>(liveChatTncView)}) {
        viewChat->addSubview(overlay);
        platform::NSLayoutConstraint::activate({
            overlay->topAnchor().constraint(viewChat->topAnchor(), kPanelHeaderHeight),
            overlay->leadingAnchor().constraint(viewChat->leadingAnchor()),
            overlay->trailingAnchor().constraint(viewChat->trailingAnchor()),
            overlay->bottomAnchor().constraint(viewChat->bottomAnchor()),
        });
        overlay->setHidden(true);
    }
    liveChatLoginView->loginButton()->addAction(platform::touchUpInside,
                                                [this](platform::UIControl&) { signInButtonTapped(); });
    liveChatLoginView->registerButton()->addAction(platform::touchUpInside,
                                                   [this](platform::UIControl&) { signUpButtonTapped(); });
    liveChatTncView->loginButton()->addAction(platform::touchUpInside,
                                              [this](platform::UIControl&) { understandButtonTncTapped(); });
    liveChatTncView->registerButton()->addAction(platform::touchUpInside,
                                                 [this](platform::UIControl&) { skipButtonTncTapped(); });
    liveChatLoading =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white);
    viewChat->addSubview(liveChatLoading);
}

void LiveTVViewController::setupUnreadChatView() {
    chatScrollToDownButton = panelButton("v", "liveChat.scrollDown");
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
    unreadChatLabel->setTextColor(platform::UIColor::white());
    unreadChatLabel->setTextAlignment(platform::NSTextAlignment::center);
    unreadChatLabel->setAccessibilityIdentifier("liveChat.badge");
    unreadChatView->addSubview(unreadChatLabel);
    viewChat->addSubview(chatScrollToDownButton);
    viewChat->addSubview(unreadChatView);
    tvLiveChat->setDelegate(this);
    tvLiveChat->setAttributedPlaceholder(platform::NSAttributedString(
        "Start Chatting", {std::nullopt, platform::UIColor::systemGray(), std::nullopt, std::nullopt}));
}

platform::CGRect LiveTVViewController::fullChatPanelFrame() const {
    const auto tab = channelTab->frame();
    return {tab.origin,
            {tab.size.width, tab.size.height + viewTab->frame().size.height + viewPage->frame().size.height}};
}

// Places the panel at `frame` and its parts inside it.
static void placeChatPanel(LiveTVViewController& screen, platform::CGRect frame) {
    screen.viewChat->setFrame(frame);
    const double width = frame.size.width;
    const double height = frame.size.height;
    const bool stickyInside = screen.viewStickyMessage->superview() == screen.viewChat.get();
    const double listTop =
        kPanelHeaderHeight + (stickyInside && !screen.viewStickyMessage->isHidden() ? 40 : 0);
    screen.chatCloseButton->setFrame({width - 64, 0, 56, kPanelHeaderHeight});
    if (stickyInside) {
        screen.viewStickyMessage->setFrame({0, kPanelHeaderHeight, width, 40});
    }
    screen.tableViewChat->setFrame({0, listTop, width, std::max(0.0, height - listTop - kPanelInputHeight)});
    const double inputTop = height - kPanelInputHeight;
    screen.chatEmojiButton->setFrame({8, inputTop + 7, 36, 36});
    screen.tvLiveChat->setFrame({48, inputTop + 7, width - 48 - 64, 36});
    screen.chatSendButton->setFrame({width - 60, inputTop + 7, 52, 36});
    screen.chatScrollToDownButton->setFrame({width - 52, inputTop - 44, 36, 36});
    screen.unreadChatView->setFrame({width - 64, inputTop - 52, 28, 20});
    screen.liveChatLoading->setFrame({width / 2 - 10, height / 2 - 10, 20, 20});
}

void LiveTVViewController::openChat() {
    placeChatPanel(*this, fullChatPanelFrame());
    viewChat->setHidden(false);
    liveChatLoginView->setHidden(true);
    liveChatTncView->setHidden(true);
    liveChatLoading->startAnimating();
    dataList.clear();
    tableViewChat->reloadData();
    if (!isLogin) {
        showChatLogin();
    } else {
        presenter->agreementLiveChat(false);
    }
}

void LiveTVViewController::showChatOverlay(bool signIn) {
    placeChatPanel(*this, fullChatPanelFrame());
    viewChat->setHidden(false);
    liveChatLoading->stopAnimating();
    liveChatLoginView->setHidden(!signIn);
    liveChatTncView->setHidden(signIn);
}

void LiveTVViewController::showChatLogin() {
    showChatOverlay(true);
}

void LiveTVViewController::showChatAgreement() {
    showChatOverlay(false);
}

void LiveTVViewController::agreementLiveChatSuccess(bool isSigned) {
    liveChatLoading->stopAnimating();
    if (isSigned) {
        showChat();
    } else {
        showChatAgreement();
    }
}

void LiveTVViewController::agreementLiveChatFailure() {
    hideChat();
    liveChatLoading->stopAnimating();
}

void LiveTVViewController::understandButtonTncTapped() {
    liveChatLoginView->setHidden(true);
    liveChatTncView->setHidden(true);
    liveChatLoading->startAnimating();
    presenter->agreementLiveChat(true);
}

void LiveTVViewController::skipButtonTncTapped() {
    hideChat();
}

void LiveTVViewController::signInButtonTapped() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    }
}

void LiveTVViewController::signUpButtonTapped() {
    auto* navigation = navigationController();
    if (!navigation) {
        return;
    }
    setHidesBottomBarWhenPushed(true);
    auto registration = ModuleBuilder::createNewRegisterModule();
    registration->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(registration, true);
    setHidesBottomBarWhenPushed(false);
}

void LiveTVViewController::showChat() {
    if (viewStickyMessage->superview() != viewChat.get()) {
        viewStickyMessage->removeFromSuperview();
        viewChat->addSubview(viewStickyMessage);
    }
    placeChatPanel(*this, fullChatPanelFrame());
    viewChat->setHidden(false);
    liveChatLoginView->setHidden(true);
    liveChatTncView->setHidden(true);
    chatScrollToDownButton->setHidden(isLiveChatReachBottom);
    listenChatMessages();
    if (!timer) {
        presenter->getStickyMessage(idTV.value_or(1));
    }
    AnalyticManager::shared().logLivetvLivechatClicked(
        std::to_string(liveTvTabSelected),
        LiveChatSender::channelOf("chat" + std::to_string(liveTvTabSelected)).title);
}

void LiveTVViewController::hideChat() {
    if (!viewChat) {
        return;
    }
    view()->endEditing(true);
    chatScrollToDownButton->setHidden(true);
    viewChat->setHidden(true);
    chatListener_.remove();
}

void LiveTVViewController::listenChatMessages() {
    chatListener_.remove();
    platform::WeakRef<LiveTVViewController> self(this);
    chatListener_ =
        platform::Firestore::firestore()
            .collection(channelType)
            .order("ts", true)
            .addSnapshotListener(true, [self](const std::optional<platform::QuerySnapshot>& snapshot,
                                              const std::optional<platform::FirestoreError>& error) {
                if (auto* screen = self.get()) {
                    screen->handleChatSnapshot(snapshot, error);
                }
            });
}

void LiveTVViewController::handleChatSnapshot(const std::optional<platform::QuerySnapshot>& snapshot,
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

int LiveTVViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(dataList.size());
}

std::shared_ptr<platform::UITableViewCell> LiveTVViewController::cellForRow(platform::UITableView& table,
                                                                            platform::IndexPath indexPath) {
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

void LiveTVViewController::didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) {
    table.deselectRow(indexPath, false);
    view()->endEditing(true);
}

void LiveTVViewController::scrollViewDidScroll(platform::UIScrollView& scrollView) {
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
        chatScrollToDownButton->setHidden(true);
        unreadChatView->setHidden(true);
    } else {
        unreadMessageCount = 0;
        lastChatCount = tableViewChat->numberOfRows(0);
        chatScrollToDownButton->setHidden(false);
    }
}

void LiveTVViewController::scrollChatToBottom() {
    const int rows = tableViewChat->numberOfRows(0);
    if (rows > 0) {
        tableViewChat->scrollToRow({0, rows - 1}, false);
    }
}

void LiveTVViewController::scrollChatToRow(std::int64_t row) {
    if (row >= 0 && row < tableViewChat->numberOfRows(0)) {
        tableViewChat->scrollToRow({0, static_cast<int>(row)}, true);
    }
}

void LiveTVViewController::scrollToDownButtonTapped() {
    scrollChatToRow(lastChatCount - 1);
}

void LiveTVViewController::keyboardWillShow(const platform::Notification& notification) {
    const auto frame = platform::keyboardEndFrame(notification);
    if (!frame || !viewChat) {
        return;
    }
    double tabBarHeight = 0;
    if (auto* tabs = tabBarController()) {
        tabBarHeight = tabs->tabBar().frame().size.height;
    }
    const double height = LiveChatFeed::panelHeightAboveKeyboard(
        frame->size.height, platform::UIScreen::main().bounds().size.height, tabBarHeight);
    const auto tab = channelTab->frame();
    placeChatPanel(*this, {tab.origin, {tab.size.width, height}});
    scrollChatToBottom();
}

void LiveTVViewController::keyboardWillHide() {
    if (viewChat) {
        placeChatPanel(*this, fullChatPanelFrame());
    }
}

void LiveTVViewController::doClickEmoji() {
    if (isFromEmojiButton) {
        return;
    }
    view()->endEditing(true);
    isFromEmojiButton = true;
    tvLiveChat->isEmoji = true;
    tvLiveChat->becomeFirstResponder();
}

void LiveTVViewController::textFieldDidBeginEditing(platform::UITextField&) {
    tvLiveChat->isEmoji = isFromEmojiButton;
    isFromEmojiButton = false;
}

bool LiveTVViewController::textFieldShouldReturn(platform::UITextField& field) {
    if (field.returnKeyType() == platform::UIReturnKeyType::send) {
        sendChatMessage();
    }
    return true;
}

bool LiveTVViewController::shouldChangeCharacters(platform::UITextField&, platform::TextRange range,
                                                  const std::string&) {
    return range.location < kChatMaxLength;
}

void LiveTVViewController::sendChatMessage() {
    if (tvLiveChat->text().empty()) {
        return;
    }
    view()->endEditing(true);
    const auto profile = ProfileStore::read();
    const std::string name = LiveChatSender::name(profile);
    const std::string avatar = LiveChatSender::avatar(profile);
    const auto channel = LiveChatSender::channelOf(channelType);
    const std::string text = tvLiveChat->text();
    if (isBlank(text)) {
        return;
    }
    presenter->sendChat(channel.number, text, avatar, name);
    AnalyticManager::shared().logSendChatMsg(text, std::to_string(channel.number), channel.title);
    tvLiveChat->setText(std::string());
}

} // namespace orvo
