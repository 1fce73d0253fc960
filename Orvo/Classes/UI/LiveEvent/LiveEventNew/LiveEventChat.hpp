#pragma once

#include "Classes/CustomView/LiveChat/LiveChatPanelActions.hpp"
#include "Classes/CustomView/LiveChat/LiveChatPanelView.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// What the chat part asks of the screen it opens on.
class LiveEventChatHost : public LiveChatHost {
public:
    // The chat bar's height changed: the screen lays itself out again.
    virtual void chatLayoutChanged() = 0;
    // A line to send for the event shown.
    virtual void sendChatLine(const std::string& text) = 0;
    // The panel opened on the chat: the sticky message moves into it.
    virtual void chatOpened(LiveChatPanelView& panel) = 0;
};

// The live-event screen's chat: the chat bar (shown when the event's document-store channel has
// lines), the panel with its sign-in prompt and terms banner, the lines with the unread badge,
// sending, and the panel above the keyboard. Answers of the document store and the keyboard's
// notifications hold the part weakly.
class LiveEventChat : public virtual platform::Object {
public:
    LiveEventChat(platform::UIView& root, std::shared_ptr<platform::UIView> bar, LiveEventChatHost* host);
    ~LiveEventChat() override;

    const std::shared_ptr<LiveChatPanelView>& panel() const { return panel_; }
    double barHeight() const { return barHeight_; }
    const std::string& channel() const { return channel_; }

    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
    // The bar of `channel`: shown once the channel is known to have lines, hidden for an empty one.
    void drawBar(const std::string& channel);
    // A tap on the bar: the panel opens on the sign-in prompt, or asks for the terms.
    void open();
    void showChat();
    void showTerms();
    void hide();
    void stopLoading();
    void sent();
    // A line refused for an ended session: the open panel shows the sign-in prompt.
    void showSignInPrompt();
    // The panel over `area`, the sticky bar inside it when it is there.
    void place(const platform::CGRect& area, platform::UIView* sticky);

    // The panel's height above a keyboard: what is left under the player (260) and the chat
    // input (40), at least 95; between 95 and 145 it takes 145, between 255 and 300 it takes 255.
    static double chatPanelHeight(double keyboardHeight, double screenHeight);

private:
    void setBarHeight(double height);
    void showOverlay(bool promptHidden, bool termsHidden);
    void send();
    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide();

    platform::UIView& root_;
    std::shared_ptr<platform::UIView> bar_;
    platform::WeakRef<LiveEventChatHost> host_;
    std::shared_ptr<LiveChatPanelView> panel_;
    std::shared_ptr<platform::UITapGestureRecognizer> barTap_;
    std::vector<platform::ObserverToken> keyboardObservers_;
    platform::CGRect area_{};
    std::string channel_;
    double barHeight_ = 0;
    bool signedIn_ = false;
};

} // namespace orvo
