/*
 * Takes the live-chat panel through its stages, asking the host for frames, the terms and sending.
 * Opening leads to the login overlay when nobody is signed in, otherwise to a question about the
 * terms, whose outcome is handled by termsAnswered or termsFailed. A positive answer goes to the
 * host, and showChat is the step that removes the overlays and starts listening to a channel.
 * Hiding the panel or destroying this object stops the listening.
 */
#include "Classes/UI/LiveTV/LiveTVChat.hpp"

#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"
#include "Classes/CustomView/LiveChat/LiveChatPanelActions.hpp"
#include "Extension/Extension+String.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

namespace {

constexpr std::size_t kChatMaxLength = 120;

} // namespace

LiveTVChat::LiveTVChat(platform::UIView& root, LiveTVChatHost* host) : root_(root), host_(host) {
    panel_ = std::make_shared<LiveChatPanelView>("liveChat");
    root_.addSubview(panel_);
    panel_->maxLength = kChatMaxLength;
    connectLiveChatPanel(
        *panel_, host_.get(), [this] { send(); }, [this] { hide(); });
    // place doubles as a keyboard handler: it takes the frame from the host again, undoing the
    // height set by keyboardWillShow.
    keyboardObservers_ = observeKeyboard(this, &LiveTVChat::keyboardWillShow, &LiveTVChat::place);
}

LiveTVChat::~LiveTVChat() {
    panel_->stopListening();
}

void LiveTVChat::place() {
    if (auto* host = host_.get()) {
        panel_->place(host->chatPanelFrame(), host->chatSticky());
    }
}

void LiveTVChat::relayout() {
    // A hidden panel can be skipped, since open, showOverlay and showChat place it themselves.
    if (!panel_->isHidden()) {
        place();
    }
}

void LiveTVChat::open() {
    place();
    panel_->showOpening();
    if (!signedIn_) {
        showLogin();
    } else if (auto* host = host_.get()) {
        host->askChatTerms(false);
    }
}

void LiveTVChat::showOverlay(bool signIn) {
    place();
    // One flag drives both overlays, so exactly one of them is requested at a time.
    panel_->showOverlays(signIn, !signIn);
}

void LiveTVChat::showLogin() {
    showOverlay(true);
}

void LiveTVChat::showTerms() {
    showOverlay(false);
}

void LiveTVChat::termsAnswered(bool isSigned) {
    panel_->loading->stopAnimating();
    if (!isSigned) {
        showTerms();
    } else if (auto* host = host_.get()) {
        host->termsSigned();
    }
}

void LiveTVChat::termsFailed() {
    hide();
    panel_->loading->stopAnimating();
}

void LiveTVChat::showChat(const std::string& channel) {
    place();
    panel_->setHidden(false);
    panel_->loginView->setHidden(true);
    panel_->tncView->setHidden(true);
    panel_->scrollToDownButton->setHidden(panel_->isReachBottom);
    panel_->listen(channel);
}

void LiveTVChat::hide() {
    root_.endEditing(true);
    panel_->scrollToDownButton->setHidden(true);
    panel_->setHidden(true);
    panel_->stopListening();
}

void LiveTVChat::keyboardWillShow(const platform::Notification& notification) {
    const auto frame = platform::keyboardEndFrame(notification);
    auto* host = host_.get();
    if (!frame || !host) {
        return;
    }
    const double height = LiveChatFeed::panelHeightAboveKeyboard(
        frame->size.height, platform::UIScreen::main().bounds().size.height, host->appTabBarHeight());
    const auto tab = host->channelTabFrame();
    panel_->place({tab.origin, {tab.size.width, height}}, host->chatSticky());
    // The resized panel may no longer reach the newest lines, so it is scrolled back to them.
    panel_->scrollToBottom();
}

void LiveTVChat::send() {
    // An empty field returns before the keyboard is closed, whereas text of blanks alone closes it
    // and stays in the field unsent.
    if (panel_->textField->text().empty()) {
        return;
    }
    root_.endEditing(true);
    const std::string text = panel_->textField->text();
    if (isBlank(text)) {
        return;
    }
    if (auto* host = host_.get()) {
        host->sendChatLine(text);
    }
    panel_->textField->setText(std::string());
}

} // namespace orvo
