// The live-TV screen's chat panel: opening, the terms and sign-in overlays, the channel's lines from
// the document store, the unread badge, the keyboard and sending.
#include "App/Routing/PushRegistration.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+String.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

namespace {

constexpr std::size_t kChatMaxLength = 120;

} // namespace

void LiveTVViewController::setupChatView() {
    viewChat = std::make_shared<LiveChatPanelView>("liveChat");
    view()->addSubview(viewChat);
    viewChat->maxLength = kChatMaxLength;
    viewChat->onReturn = [this] { sendChatMessage(); };
    viewChat->closeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { hideChat(); });
    viewChat->sendButton->addAction(platform::touchUpInside,
                                    [this](platform::UIControl&) { sendChatMessage(); });
    viewChat->loginView->loginButton()->addAction(platform::touchUpInside,
                                                  [this](platform::UIControl&) { signInButtonTapped(); });
    viewChat->loginView->registerButton()->addAction(platform::touchUpInside,
                                                     [this](platform::UIControl&) { signUpButtonTapped(); });
    viewChat->tncView->loginButton()->addAction(
        platform::touchUpInside, [this](platform::UIControl&) { understandButtonTncTapped(); });
    viewChat->tncView->registerButton()->addAction(platform::touchUpInside,
                                                   [this](platform::UIControl&) { skipButtonTncTapped(); });
}

platform::CGRect LiveTVViewController::fullChatPanelFrame() const {
    const auto tab = channelTab->frame();
    return {tab.origin,
            {tab.size.width, tab.size.height + viewTab->frame().size.height + viewPage->frame().size.height}};
}

void LiveTVViewController::openChat() {
    viewChat->place(fullChatPanelFrame(), sticky_->bar().get());
    viewChat->showOpening();
    if (!isLogin) {
        showChatLogin();
    } else {
        presenter_->agreementLiveChat(false);
    }
}

void LiveTVViewController::showChatOverlay(bool signIn) {
    viewChat->place(fullChatPanelFrame(), sticky_->bar().get());
    viewChat->showOverlays(signIn, !signIn);
}

void LiveTVViewController::showChatLogin() {
    showChatOverlay(true);
}

void LiveTVViewController::showChatAgreement() {
    showChatOverlay(false);
}

void LiveTVViewController::agreementLiveChatSuccess(bool isSigned) {
    viewChat->loading->stopAnimating();
    if (isSigned) {
        showChat();
    } else {
        showChatAgreement();
    }
}

void LiveTVViewController::agreementLiveChatFailure() {
    hideChat();
    viewChat->loading->stopAnimating();
}

void LiveTVViewController::understandButtonTncTapped() {
    viewChat->showOverlays(false, false);
    viewChat->loading->startAnimating();
    presenter_->agreementLiveChat(true);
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
    pushRegistration(*this);
}

void LiveTVViewController::showChat() {
    if (sticky_->bar()->superview() != viewChat.get()) {
        sticky_->bar()->removeFromSuperview();
        viewChat->addSubview(sticky_->bar());
    }
    viewChat->place(fullChatPanelFrame(), sticky_->bar().get());
    viewChat->setHidden(false);
    viewChat->loginView->setHidden(true);
    viewChat->tncView->setHidden(true);
    viewChat->scrollToDownButton->setHidden(viewChat->isReachBottom);
    viewChat->listen(channelType());
    if (!sticky_->isCounting()) {
        presenter_->getStickyMessage(idTV_.value_or(1));
    }
    AnalyticManager::shared().logLivetvLivechatClicked(
        std::to_string(liveTvTabSelected()),
        LiveChatSender::channelOf("chat" + std::to_string(liveTvTabSelected())).title);
}

void LiveTVViewController::hideChat() {
    if (!viewChat) {
        return;
    }
    view()->endEditing(true);
    viewChat->scrollToDownButton->setHidden(true);
    viewChat->setHidden(true);
    viewChat->stopListening();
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
    viewChat->place({tab.origin, {tab.size.width, height}}, sticky_->bar().get());
    viewChat->scrollToBottom();
}

void LiveTVViewController::keyboardWillHide() {
    if (viewChat) {
        viewChat->place(fullChatPanelFrame(), sticky_->bar().get());
    }
}

void LiveTVViewController::sendChatMessage() {
    if (viewChat->textField->text().empty()) {
        return;
    }
    view()->endEditing(true);
    const auto profile = ProfileStore::read();
    const std::string name = LiveChatSender::name(profile);
    const std::string avatar = LiveChatSender::avatar(profile);
    const auto channel = LiveChatSender::channelOf(channelType());
    const std::string text = viewChat->textField->text();
    if (isBlank(text)) {
        return;
    }
    presenter_->sendChat(channel.number, text, avatar, name);
    AnalyticManager::shared().logSendChatMsg(text, std::to_string(channel.number), channel.title);
    viewChat->textField->setText(std::string());
}

} // namespace orvo
