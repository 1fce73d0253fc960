// The live-event screen's chat: whether the event has one, the panel with its sign-in prompt and
// terms banner, the lines from the document store with the unread badge, and sending.
#include "App/Routing/PushRegistration.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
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

// The sticky bar's close button: a plain white title on the bar.
std::shared_ptr<platform::UIButton> stickyCloseButton() {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle("X");
    button->setTitleColor(UIColor::white());
    button->titleLabel()->setFont(platform::UIFont::systemFont(13, platform::UIFont::Weight::medium));
    button->setAccessibilityIdentifier("liveEventSticky.close");
    return button;
}

} // namespace

// Builds the panel and the sticky bar once and wires their buttons. The bar starts as a child of
// the screen's own view; showLiveChat later moves it into the panel.
void LiveEventNewViewController::setupLiveChat() {
    openChatView = std::make_shared<LiveChatPanelView>("liveEventChat");
    view()->addSubview(openChatView);
    openChatView->onReturn = [this] { sendChatMessage(); };
    openChatView->closeButton->addAction(platform::touchUpInside,
                                         [this](platform::UIControl&) { hideLiveChat(); });
    openChatView->sendButton->addAction(platform::touchUpInside,
                                        [this](platform::UIControl&) { sendChatMessage(); });
    openChatView->loginView->loginButton()->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (auto* navigation = navigationController()) {
            navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
        }
    });
    openChatView->loginView->registerButton()->addAction(
        platform::touchUpInside, [this](platform::UIControl&) { pushRegistration(*this); });
    // On the terms banner the same pair of buttons means agree and decline: loginButton sends the
    // agreement, registerButton closes the chat.
    openChatView->tncView->loginButton()->addAction(platform::touchUpInside,
                                                    [this](platform::UIControl&) { agreeLiveChatTerms(); });
    openChatView->tncView->registerButton()->addAction(platform::touchUpInside,
                                                       [this](platform::UIControl&) { hideLiveChat(); });
    viewStickyMessage = std::make_shared<platform::UIView>();
    viewStickyMessage->setBackgroundColor(ColorController::hexStringToUIColor("F9262F"));
    viewStickyMessage->setAccessibilityIdentifier("liveEventSticky.bar");
    // Stays hidden until checkStickyVisibility finds that a message still has time left.
    viewStickyMessage->setHidden(true);
    lblDescStickyMessage = std::make_shared<platform::UILabel>();
    lblDescStickyMessage->setAccessibilityIdentifier("liveEventSticky.text");
    auto stickyClose = stickyCloseButton();
    stickyClose->setFrame({0, 0, 44, LiveChatPanelView::stickyHeight});
    stickyClose->addAction(platform::touchUpInside, [this](platform::UIControl&) { hideStickyMessage(); });
    viewStickyMessage->addSubview(lblDescStickyMessage);
    // The close button has to be the last subview added, because layoutChatPanel finds it with
    // subviews().back().
    viewStickyMessage->addSubview(stickyClose);
    view()->addSubview(viewStickyMessage);
}

void LiveEventNewViewController::layoutChatPanel() {
    // The panel does not exist before setupLiveChat, and a layout may come earlier than that.
    if (!openChatView) {
        return;
    }
    // The panel covers the tab bar and the list.
    const auto tabs = eventView->frame();
    // The last term is 44 while the chat is on offer but closed, and 0 while it is open or the
    // event has none. Tabs of 50, a list of 400 and 44 make a panel 494 high.
    const double height =
        tabs.size.height + collectionView->frame().size.height + heighLiveChatViewConstraint;
    openChatView->place({tabs.origin, {tabs.size.width, height}}, viewStickyMessage.get());
    // The bar gets its frame only as a child of the panel. At a width of 375 the text runs from 12
    // to 331 and the close button takes the remaining 44, from 331 to 375.
    if (viewStickyMessage->superview() == openChatView.get()) {
        const double width = tabs.size.width;
        lblDescStickyMessage->setFrame({12, 0, width - 56, LiveChatPanelView::stickyHeight});
        viewStickyMessage->subviews().back()->setFrame({width - 44, 0, 44, LiveChatPanelView::stickyHeight});
    }
}

// An event has a chat when the collection named by its channel holds at least one document. A
// blank channel, an error and an empty collection all count as no chat. handleEventDetails sets
// the channel before calling this.
void LiveEventNewViewController::checkChatAvailability() {
    if (isBlank(selectedChannelFirebase)) {
        setChatAvailable(false);
        return;
    }
    // The answer may come after the screen is gone or has moved to another event, so the callback
    // holds a weak reference and its own copy of the channel to compare.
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

// Shows the panel in its opening state first, then decides what goes on it: a signed-out viewer
// gets the sign-in prompt at once, while for a signed-in one the presenter is asked with false,
// meaning that no agreement is being given yet.
void LiveEventNewViewController::openLiveChat() {
    heighLiveChatViewConstraint = 0;
    layoutScreen();
    openChatView->showOpening();
    if (!isLogin) {
        showChatOverlay(false, true);
        return;
    }
    presenter->agreementLiveChat(false);
}

void LiveEventNewViewController::showChatOverlay(bool promptHidden, bool termsHidden) {
    heighLiveChatViewConstraint = 0;
    layoutScreen();
    // The parameters say what is hidden but showOverlays takes what is shown, hence the negations:
    // (false, true) becomes (true, false), which is the prompt without the terms.
    openChatView->showOverlays(!promptHidden, !termsHidden);
}

void LiveEventNewViewController::showLiveChatTerms() {
    showChatOverlay(true, false);
}

void LiveEventNewViewController::agreeLiveChatTerms() {
    openChatView->showOverlays(false, false);
    // The spinner runs until stopLiveChatLoading is called, so whoever handles the presenter's
    // answer must call it.
    openChatView->loading->startAnimating();
    presenter->agreementLiveChat(true);
}

void LiveEventNewViewController::stopLiveChatLoading() {
    openChatView->loading->stopAnimating();
}

void LiveEventNewViewController::showLiveChat() {
    heighLiveChatViewConstraint = 0;
    // The test keeps a repeated call from taking the bar out and adding it again. Until this move
    // layoutChatPanel leaves the bar without a frame.
    if (viewStickyMessage->superview() != openChatView.get()) {
        viewStickyMessage->removeFromSuperview();
        openChatView->addSubview(viewStickyMessage);
    }
    layoutScreen();
    openChatView->setHidden(false);
    openChatView->loginView->setHidden(true);
    openChatView->tncView->setHidden(true);
    // The jump-to-end button is of use only to a reader who has scrolled up.
    openChatView->scrollToDownButton->setHidden(openChatView->isReachBottom);
    // A running timer means a message is already counting down, so a new one is requested only
    // when none is.
    if (!timerSticky) {
        presenter->getStickyMessage(selectedEventId.value_or(0));
    }
    openChatView->listen(selectedChannelFirebase);
}

// Undoes showLiveChat: the entry to the chat gets its 44 back and the listener stops. The sticky
// timer is left alone, so a chat reopened while it runs keeps its message and asks for no other.
void LiveEventNewViewController::hideLiveChat() {
    heighLiveChatViewConstraint = 44;
    layoutScreen();
    view()->endEditing(true);
    openChatView->setHidden(true);
    openChatView->scrollToDownButton->setHidden(true);
    openChatView->stopListening();
}

// Reached from both the return key and the send button. A blank line, or a screen without an event
// id, sends nothing and leaves the field as it is.
void LiveEventNewViewController::sendChatMessage() {
    const std::string text = openChatView->textField->text();
    if (isBlank(text) || !selectedEventId) {
        return;
    }
    view()->endEditing(true);
    const auto profile = ProfileStore::read();
    presenter->sendChat(*selectedEventId, text, LiveChatSender::avatar(profile),
                        LiveChatSender::name(profile));
    // Logged when the line is handed to the presenter, not when the service has accepted it.
    AnalyticManager::shared().logSendChatMsg(text, std::to_string(*selectedEventId),
                                             selectedEventTitle.value_or(""));
    // The field keeps the line until the service has taken it (chatSent).
}

// Takes the keyboard and a fixed 300 off the screen height, then steers the rest away from awkward
// sizes. Screen 568 with keyboard 253 leaves 15 and gives 95; 667 with 260 leaves 107 and gives
// 145; 812 with 336 leaves 176, which stays; 896 with 301 leaves 295 and gives 255.
double LiveEventNewViewController::chatPanelHeight(double keyboardHeight, double screenHeight) {
    double height = screenHeight - (keyboardHeight + 260 + 40);
    std::cout << "finalHeight == " << height << std::endl;
    height = std::max(height, 95.0);
    // Both bounds are exclusive, so a height raised to exactly 95 by the line above stays at 95
    // and does not jump to 145.
    if (height > 95 && height < 145) {
        height = 145;
    } else if (height > 255 && height < 300) {
        height = 255;
    }
    std::cout << "finalHeight == " << height << std::endl;
    return height;
}

// Changes the panel's height alone; origin and width still come from the tab bar. A notification
// without an end frame is ignored.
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
    // Resizing can push the newest lines out of sight, so the list is scrolled after the new frame
    // is set.
    openChatView->scrollToBottom();
}

// The normal frame is worked out again from the tabs and the list, so none has to be saved when
// the keyboard appears.
void LiveEventNewViewController::restoreChatFrame() {
    layoutChatPanel();
}

void LiveEventNewViewController::chatSent() {
    openChatView->textField->setText(std::string());
}

void LiveEventNewViewController::showFailure(const std::string& message) {
    showAlertBanner(message);
}

void LiveEventNewViewController::showSignInRequired() {
    // With the panel closed the prompt would have nowhere to show, and showChatOverlay would still
    // set the height of the chat's entry to 0.
    if (!openChatView->isHidden()) {
        showChatOverlay(false, true);
    }
}

} // namespace orvo
