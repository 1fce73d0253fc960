#pragma once

#include "Classes/CustomView/LiveChat/LiveChatPanelView.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <string>
#include <vector>

namespace orvo {

// What a live screen's chat panel asks of the screen on its prompt and terms banner.
class LiveChatHost : public virtual platform::Object {
public:
    // Asks whether the terms are signed (false) or signs them (true).
    virtual void askChatTerms(bool sign) = 0;
    virtual void openSignIn() = 0;
    virtual void openRegistration() = 0;
};

// Wires the panel's buttons: send (also the field's return key), close (also "skip" on the terms
// banner), and to `host`, held weakly: sign in and register on the prompt, and agreeing to the
// terms, once the banner has gone and the spinner turns.
void connectLiveChatPanel(LiveChatPanelView& panel, platform::WeakRef<LiveChatHost> host,
                          std::function<void()> send, std::function<void()> close);

// The keyboard's will-show and will-hide notifications, for as long as the tokens are kept.
std::vector<platform::ObserverToken>
observeKeyboard(std::function<void(const platform::Notification&)> willShow, std::function<void()> willHide);

// The same for `part`'s two methods; the notifications hold the part weakly.
template <class Part>
std::vector<platform::ObserverToken>
observeKeyboard(Part* part, void (Part::*willShow)(const platform::Notification&), void (Part::*willHide)()) {
    const platform::WeakRef<Part> weak(part);
    return observeKeyboard(
        [weak, willShow](const platform::Notification& note) {
            if (auto* kept = weak.get()) {
                (kept->*willShow)(note);
            }
        },
        [weak, willHide] {
            if (auto* kept = weak.get()) {
                (kept->*willHide)();
            }
        });
}

} // namespace orvo
