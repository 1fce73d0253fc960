#include "Classes/CustomView/LiveChat/LiveChatPanelActions.hpp"

#include "platform/uikit/UIKeyboard.hpp"

namespace orvo {

namespace {

void onTap(platform::UIButton& button, std::function<void()> action) {
    button.addAction(platform::touchUpInside,
                     [action = std::move(action)](platform::UIControl&) { action(); });
}

} // namespace

void connectLiveChatPanel(LiveChatPanelView& panel, platform::WeakRef<LiveChatHost> host,
                          std::function<void()> send, std::function<void()> close) {
    panel.onReturn = send;
    onTap(*panel.closeButton, close);
    onTap(*panel.sendButton, std::move(send));
    onTap(*panel.tncView->registerButton(), std::move(close));
    onTap(*panel.loginView->loginButton(), [host] {
        if (auto* screen = host.get()) {
            screen->openSignIn();
        }
    });
    onTap(*panel.loginView->registerButton(), [host] {
        if (auto* screen = host.get()) {
            screen->openRegistration();
        }
    });
    const platform::WeakRef<LiveChatPanelView> weakPanel(&panel);
    onTap(*panel.tncView->loginButton(), [weakPanel, host] {
        if (auto* shown = weakPanel.get()) {
            shown->showOverlays(false, false);
            shown->loading->startAnimating();
        }
        if (auto* screen = host.get()) {
            screen->askChatTerms(true);
        }
    });
}

std::vector<platform::ObserverToken>
observeKeyboard(std::function<void(const platform::Notification&)> willShow, std::function<void()> willHide) {
    auto& center = platform::NotificationCenter::defaultCenter();
    std::vector<platform::ObserverToken> tokens;
    tokens.push_back(center.addObserver(platform::UIKeyboardWillShowNotification, std::move(willShow)));
    tokens.push_back(
        center.addObserver(platform::UIKeyboardWillHideNotification,
                           [willHide = std::move(willHide)](const platform::Notification&) { willHide(); }));
    return tokens;
}

} // namespace orvo
