// The live-TV screen's side of its chat: the part's frames, the terms and lines asked for, the
// sticky message moved into the open panel, and the sign-in and registration screens.
#include "App/Routing/PushRegistration.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

namespace orvo {

// The height is a plain sum, so the panel covers the channel tabs, the tab strip and the page only
// when they are stacked without gaps: heights of 40, 50 and 400 give 490. Origin and width come
// from the channel tabs alone.
platform::CGRect LiveTVViewController::fullChatPanelFrame() const {
    const auto tab = outlets_.channelTab->frame();
    return {tab.origin,
            {tab.size.width, tab.size.height + outlets_.viewTab->frame().size.height +
                                 outlets_.viewPage->frame().size.height}};
}

platform::CGRect LiveTVViewController::channelTabFrame() const {
    return outlets_.channelTab->frame();
}

// Gives 0 when the screen sits outside a tab bar controller.
double LiveTVViewController::appTabBarHeight() const {
    auto* tabs = tabBarController();
    return tabs ? tabs->tabBar().frame().size.height : 0;
}

// Returns a borrowed pointer: the bar stays owned through sticky_, which setupStickyBar must have
// created first.
platform::UIView* LiveTVViewController::chatSticky() const {
    return sticky_->bar().get();
}

void LiveTVViewController::openChat() {
    chat_->open();
}

void LiveTVViewController::showChatLogin() {
    chat_->showLogin();
}

void LiveTVViewController::askChatTerms(bool sign) {
    presenter_->agreementLiveChat(sign);
}

void LiveTVViewController::agreementLiveChatSuccess(bool isSigned) {
    chat_->termsAnswered(isSigned);
}

void LiveTVViewController::agreementLiveChatFailure() {
    chat_->termsFailed();
}

void LiveTVViewController::termsSigned() {
    showChat();
}

void LiveTVViewController::openSignIn() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    }
}

void LiveTVViewController::openRegistration() {
    pushRegistration(*this);
}

void LiveTVViewController::showChat() {
    const auto& panel = chat_->panel();
    // The bar starts out as a subview of the screen's own view and is moved into the panel the
    // first time the chat shows. Later calls find it there and leave its place among the panel's
    // subviews alone.
    if (sticky_->bar()->superview() != panel.get()) {
        sticky_->bar()->removeFromSuperview();
        panel->addSubview(sticky_->bar());
    }
    chat_->showChat(channelType());
    // A message still counting down is kept; otherwise a new one is requested, for channel 1 when
    // idTV_ is empty.
    if (!sticky_->isCounting()) {
        presenter_->getStickyMessage(idTV_.value_or(1));
    }
    // With tab 2 selected, the log gets "2" and the title found under the key "chat2".
    AnalyticManager::shared().logLivetvLivechatClicked(
        std::to_string(liveTvTabSelected()),
        LiveChatSender::channelOf("chat" + std::to_string(liveTvTabSelected())).title);
}

void LiveTVViewController::hideChat() {
    // Unlike openChat and showChat, this may be called before chat_ exists.
    if (chat_) {
        chat_->hide();
    }
}

void LiveTVViewController::sendChatLine(const std::string& text) {
    // One profile read supplies both avatar and name, so the line cannot mix two states of the
    // stored profile.
    const auto profile = ProfileStore::read();
    const auto channel = LiveChatSender::channelOf(channelType());
    presenter_->sendChat(channel.number, text, LiveChatSender::avatar(profile),
                         LiveChatSender::name(profile));
    AnalyticManager::shared().logSendChatMsg(text, std::to_string(channel.number), channel.title);
}

} // namespace orvo
