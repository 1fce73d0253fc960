/*
 * Keeps at most one message card on screen, inside a window built afresh for each show. The window
 * and a weak reference to its card sit in one static record: showPopupMessage fills it as its last
 * step, shownPopupMessage reads it and hidePopupMessage empties it. A show starts with a hide, so
 * a new card replaces the old one. The gestures of an interactive card end in that same
 * hidePopupMessage call.
 */
#include "ScreenKit/Helpers/PopupMessage.hpp"

#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>

namespace orvo {

using namespace platform;

namespace {

constexpr double cardWidth = 300;

// The window is owned here, which keeps it and its view tree alive while shown; the card is only
// observed, as it belongs to that tree.
struct ShownPopup {
    std::shared_ptr<UIWindow> window;
    WeakRef<OrvoPlusPopupView> card;
};

// Both statics are initialised on the first call, so the reset is registered once. The reset swaps
// in an empty record, which drops this hold on the window.
ShownPopup& shownPopup() {
    static ShownPopup shown;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { shown = ShownPopup{}; });
    return shown;
}

// Shows the button with its title, or collapses it.
void setUpButton(UIButton* button, const std::weak_ptr<NSLayoutConstraint>& height,
                 const std::optional<std::string>& title) {
    if (button == nullptr) {
        return;
    }
    button->setTitle(title);
    button->setHidden(!title.has_value());
    // Hiding a view does not take it out of Auto Layout, so without a title the height constraint
    // is also set to 0. The constraint is held weakly and skipped if it is gone.
    if (auto constraint = height.lock(); constraint && !title) {
        constraint->setConstant(0);
    }
}

// Hides an interactive card when the dimmed background is tapped or the card is swiped.
class PopupDismissal : public UIView {
public:
    using UIView::UIView;
    void backgroundTapped(UIGestureRecognizer&) { hidePopupMessage(); }
    void cardSwiped(UIGestureRecognizer& recognizer) {
        // A pan also reports its beginning and each change; acting on the end alone gives one hide
        // per gesture. Direction and distance play no part.
        if (recognizer.state() == UIGestureRecognizer::State::ended) {
            hidePopupMessage();
        }
    }
};

// The background is the target of both recognisers, even the one on the card. It becomes the
// card's superview in showPopupMessage.
void makeInteractive(PopupDismissal& background, OrvoPlusPopupView& card) {
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(&background, &PopupDismissal::backgroundTapped);
    background.addGestureRecognizer(tap);
    auto swipe = std::make_shared<UIPanGestureRecognizer>();
    swipe->addTarget(&background, &PopupDismissal::cardSwiped);
    card.addGestureRecognizer(swipe);
}

} // namespace

void showPopupMessage(const std::string& title, const std::string& body,
                      const std::optional<std::string>& okTitle, std::function<void()> okAction,
                      const std::optional<std::string>& cancelTitle, std::function<void()> cancelAction,
                      bool interactive) {
    // Must come before the new record is stored, or it would take down the new card instead of the
    // old one.
    hidePopupMessage();
    auto card = OrvoPlusPopupView::loadFromNib();
    if (!card) {
        fatalError("Could not load OrvoPlusPopupView from its interface file");
    }
    card->configureContent(title, body);
    card->layer()->setShadowOpacity(0);
    setUpButton(card->okButton.get(), card->heightOkConstraint, okTitle);
    setUpButton(card->cancelButton.get(), card->heightCancelConstraint, cancelTitle);
    card->okAction = std::move(okAction);
    card->cancelAction = std::move(cancelAction);
    card->setAccessibilityIdentifier("popup.message");

    auto window = std::make_shared<UIWindow>();
    window->setWindowLevel(UIWindow::levelStatusBar);
    auto background = std::make_shared<PopupDismissal>(window->bounds());
    background->setBackgroundColor(UIColor::black().withAlphaComponent(0.6));
    if (interactive) {
        makeInteractive(*background, *card);
    }
    window->addSubview(background);
    // Turned off so that the constraints below alone place the card; constraints made from its
    // autoresizing mask would conflict with them.
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    background->addSubview(card);
    card->centerXAnchor().constraint(background->centerXAnchor())->setActive(true);
    card->centerYAnchor().constraint(background->centerYAnchor())->setActive(true);
    // Only the width is fixed. The height is left to the card's own constraints, among them the
    // button heights that setUpButton may have set to 0.
    card->widthAnchor().constraint(cardWidth)->setActive(true);
    window->setHidden(false);
    // From here on the record holds the window, so it outlives this function; the local pointer is
    // given up.
    shownPopup() = {std::move(window), WeakRef<OrvoPlusPopupView>(card.get())};
}

void hidePopupMessage() {
    // The window is taken out and the record cleared before anything else happens, so a second
    // call finds no window and does nothing.
    auto window = std::move(shownPopup().window);
    shownPopup() = {};
    if (window) {
        window->setHidden(true);
        // A button or the background of this window may be the caller: let it go afterwards.
        RunLoop::main().async([window = std::move(window)] {});
    }
}

OrvoPlusPopupView* shownPopupMessage() {
    // The record is cleared as soon as a hide starts, so this gives nullptr even while the old
    // window still waits on the main loop for its release.
    return shownPopup().window ? shownPopup().card.get() : nullptr;
}

} // namespace orvo
