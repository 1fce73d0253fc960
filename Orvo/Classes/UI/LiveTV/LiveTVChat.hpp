#pragma once

#include "Classes/CustomView/LiveChat/LiveChatPanelActions.hpp"
#include "Classes/CustomView/LiveChat/LiveChatPanelView.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// What the live-TV chat part asks of the screen it opens on.
class LiveTVChatHost : public LiveChatHost {
public:
    // The panel's frame over both tab bars and the pages, and the channel tabs' frame (the panel's
    // top above a keyboard).
    virtual platform::CGRect chatPanelFrame() const = 0;
    virtual platform::CGRect channelTabFrame() const = 0;
    // The height of the app's tab bar, which a keyboard covers.
    virtual double appTabBarHeight() const = 0;
    // The sticky message's bar, placed with the panel.
    virtual platform::UIView* chatSticky() const = 0;
    // The terms are signed: the screen opens the panel on its channel's lines.
    virtual void termsSigned() = 0;
    // A line to send on the channel selected.
    virtual void sendChatLine(const std::string& text) = 0;
};

// The live-TV screen's chat: the panel with its sign-in prompt and terms banner, the channel's lines
// from the document store, the panel above the keyboard, and sending (at most 120 characters). The
// keyboard's notifications hold the part weakly.
class LiveTVChat : public virtual platform::Object {
public:
    LiveTVChat(platform::UIView& root, LiveTVChatHost* host);
    ~LiveTVChat() override;

    const std::shared_ptr<LiveChatPanelView>& panel() const { return panel_; }
    bool isListening() const { return panel_->isListening(); }
    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }

    // The chat button: the panel opens on the sign-in prompt, or asks for the terms.
    void open();
    void showLogin();
    void showTerms();
    // The panel shows the lines of `channel`.
    void showChat(const std::string& channel);
    void hide();
    // The terms' answer: signed opens the chat, not signed shows the terms; unknown closes it.
    void termsAnswered(bool isSigned);
    void termsFailed();
    // The open panel follows the screen's layout.
    void relayout();

private:
    void showOverlay(bool signIn);
    void place();
    void send();
    void keyboardWillShow(const platform::Notification& notification);

    platform::UIView& root_;
    platform::WeakRef<LiveTVChatHost> host_;
    std::shared_ptr<LiveChatPanelView> panel_;
    std::vector<platform::ObserverToken> keyboardObservers_;
    bool signedIn_ = false;
};

} // namespace orvo
