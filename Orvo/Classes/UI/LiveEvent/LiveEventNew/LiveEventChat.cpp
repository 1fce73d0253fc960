/*
 * Runs the live-event chat, from the bar to the open panel. Drawing the bar stores the channel and
 * asks the document store whether it has lines. A tap then leads to the sign-in prompt or, through
 * the host, to the terms, and showing the chat starts listening to the stored channel, so the bar
 * must be drawn for an event first. Hiding stops the listening. Each change of the bar's height is
 * reported to the host, which does the layout.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventChat.hpp"

#include "Classes/CustomView/LiveChat/LiveChatPanelActions.hpp"
#include "Extension/Extension+String.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/docstore/FirestoreError.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>
#include <iostream>

namespace orvo {

namespace {

// The bar has just two heights, this one and 0, and 0 means hidden.
constexpr double kChatBarShownHeight = 44;

} // namespace

LiveEventChat::LiveEventChat(platform::UIView& root, std::shared_ptr<platform::UIView> bar,
                             LiveEventChatHost* host)
    : root_(root), bar_(std::move(bar)), host_(host) {
    panel_ = std::make_shared<LiveChatPanelView>("liveEventChat");
    root_.addSubview(panel_);
    connectLiveChatPanel(
        *panel_, host_.get(), [this] { send(); }, [this] { hide(); });
    barTap_ = std::make_shared<platform::UITapGestureRecognizer>();
    barTap_->addAction([this](platform::UIGestureRecognizer&) { open(); });
    bar_->addGestureRecognizer(barTap_);
    bar_->setUserInteractionEnabled(true);
    keyboardObservers_ =
        observeKeyboard(this, &LiveEventChat::keyboardWillShow, &LiveEventChat::keyboardWillHide);
}

LiveEventChat::~LiveEventChat() {
    // The root view also holds the panel, so it can outlive this part and would otherwise go on
    // listening.
    panel_->stopListening();
}

void LiveEventChat::setBarHeight(double height) {
    barHeight_ = height;
    if (auto* host = host_.get()) {
        host->chatLayoutChanged();
    }
}

void LiveEventChat::drawBar(const std::string& channel) {
    // Stored before the query, as the answer compares its own channel with this one. If the event
    // changes from A to B meanwhile, A's answer is dropped.
    channel_ = channel;
    if (isBlank(channel)) {
        setBarHeight(0);
        return;
    }
    const platform::WeakRef<LiveEventChat> weakSelf(this);
    platform::Firestore::firestore().collection(channel).getDocuments(
        [weakSelf, channel](const std::optional<platform::QuerySnapshot>& snapshot,
                            const std::optional<platform::FirestoreError>& error) {
            auto* part = weakSelf.get();
            // An answer about an earlier event's chat is stale.
            if (!part || part->channel_ != channel) {
                return;
            }
            if (error || !snapshot) {
                std::cout << "Error getting documents: "
                          << (error ? error->localizedDescription : std::string()) << std::endl;
                part->setBarHeight(0);
                return;
            }
            part->setBarHeight(snapshot->documents.empty() ? 0 : kChatBarShownHeight);
        });
}

void LiveEventChat::open() {
    setBarHeight(0);
    panel_->showOpening();
    if (!signedIn_) {
        // The arguments say what is hidden: false, true shows the prompt and hides the terms.
        showOverlay(false, true);
        return;
    }
    if (auto* host = host_.get()) {
        host->askChatTerms(false);
    }
}

void LiveEventChat::showOverlay(bool promptHidden, bool termsHidden) {
    setBarHeight(0);
    // The panel takes what is to be shown, so both flags are turned round.
    panel_->showOverlays(!promptHidden, !termsHidden);
}

void LiveEventChat::showTerms() {
    showOverlay(true, false);
}

void LiveEventChat::stopLoading() {
    panel_->loading->stopAnimating();
}

void LiveEventChat::showChat() {
    // Set directly, not through setBarHeight, so the host first receives the opened panel and then
    // lays out once, with the bar already gone.
    barHeight_ = 0;
    if (auto* host = host_.get()) {
        host->chatOpened(*panel_);
        host->chatLayoutChanged();
    }
    panel_->setHidden(false);
    panel_->loginView->setHidden(true);
    panel_->tncView->setHidden(true);
    // The button is of use only when the reader is away from the newest line, so it starts hidden
    // at the bottom.
    panel_->scrollToDownButton->setHidden(panel_->isReachBottom);
    panel_->listen(channel_);
}

void LiveEventChat::hide() {
    // The bar returns without asking the store again.
    setBarHeight(kChatBarShownHeight);
    root_.endEditing(true);
    panel_->setHidden(true);
    panel_->scrollToDownButton->setHidden(true);
    panel_->stopListening();
}

void LiveEventChat::send() {
    const std::string text = panel_->textField->text();
    if (isBlank(text)) {
        return;
    }
    if (auto* host = host_.get()) {
        host->sendChatLine(text);
    }
    // The field keeps the line until the service has taken it (sent).
}

void LiveEventChat::sent() {
    panel_->textField->setText(std::string());
}

void LiveEventChat::showSignInPrompt() {
    // A refusal that arrives after the panel was closed must not change it or hide the bar.
    if (!panel_->isHidden()) {
        showOverlay(false, true);
    }
}

void LiveEventChat::place(const platform::CGRect& area, platform::UIView* sticky) {
    // Kept because the keyboard handler resizes the panel from this area.
    area_ = area;
    panel_->place(area, sticky);
}

double LiveEventChat::chatPanelHeight(double keyboardHeight, double screenHeight) {
    // With a screen of 800 and a keyboard of 300, 800 - 600 = 200 stays as it is. A screen of 667
    // with a keyboard of 260 leaves 107, which becomes 145; 844 with 253 leaves 291, which becomes
    // 255.
    double height = screenHeight - (keyboardHeight + 260 + 40);
    std::cout << "finalHeight == " << height << std::endl;
    height = std::max(height, 95.0);
    // The bounds are strict: a height raised to exactly 95 stays 95, and exactly 300 stays 300.
    if (height > 95 && height < 145) {
        height = 145;
    } else if (height > 255 && height < 300) {
        height = 255;
    }
    std::cout << "finalHeight == " << height << std::endl;
    return height;
}

void LiveEventChat::keyboardWillShow(const platform::Notification& notification) {
    const auto frame = platform::keyboardEndFrame(notification);
    if (!frame) {
        return;
    }
    // Only the height changes; origin and width stay those of the last placed area, so the panel
    // shrinks from below.
    panel_->setFrame({area_.origin,
                      {area_.size.width, chatPanelHeight(frame->size.height,
                                                         platform::UIScreen::main().bounds().size.height)}});
    panel_->scrollToBottom();
}

void LiveEventChat::keyboardWillHide() {
    // The panel's frame is not restored here; the host is asked to lay out again.
    if (auto* host = host_.get()) {
        host->chatLayoutChanged();
    }
}

} // namespace orvo
