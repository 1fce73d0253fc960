/*
 * Builds a dimmed backdrop holding a card with a title and two buttons, and fades it in over the
 * key window. Construction leaves the backdrop and card without frames, because their size and
 * position depend on the window and are set when the popup is shown. The caller keeps the returned
 * buttons to attach its own handling.
 */
#include "App/Upload/PopupCard.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIWindow.hpp"

namespace orvo {

namespace {

constexpr double kCardWidth = 300;
constexpr double kCardHeight = 190;

std::shared_ptr<platform::UIButton> popupButton(const std::string& title, const std::string& identifier,
                                                platform::UIColor background) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->setBackgroundColor(background);
    return button;
}

} // namespace

// Inside the 190-point card the title spans 24 to 52, the action button 72 to 112 and the close
// button 124 to 164. Both buttons are 252 wide, which is 300 less a 24-point margin on each side.
PopupCard PopupCard::make(const std::string& identifier, const std::string& title, const std::string& action,
                          const std::string& close) {
    PopupCard popup;
    popup.backdrop = std::make_shared<platform::UIView>();
    popup.backdrop->setAccessibilityIdentifier(identifier);
    popup.backdrop->setBackgroundColor(platform::UIColor(0, 0, 0, 0.6));
    auto card = std::make_shared<platform::UIView>();
    card->setAccessibilityIdentifier(identifier + ".card");
    card->setBackgroundColor(platform::UIColor(0.15, 0.15, 0.15, 1));
    card->layer()->setCornerRadius(12);
    auto label = std::make_shared<platform::UILabel>();
    label->setText(title);
    label->setTextColor(platform::UIColor::white());
    label->setFont(platform::UIFont::boldSystemFont(17));
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setFrame({0, 24, kCardWidth, 28});
    popup.actionButton = popupButton(action, identifier + ".action", palette::red);
    popup.actionButton->setFrame({24, 72, kCardWidth - 48, 40});
    popup.closeButton = popupButton(close, identifier + ".close", platform::UIColor(0.3, 0.3, 0.3, 1));
    popup.closeButton->setFrame({24, 124, kCardWidth - 48, 40});
    card->addSubview(label);
    card->addSubview(popup.actionButton);
    card->addSubview(popup.closeButton);
    // The card has to be the backdrop's first subview, since showPopupCard finds it by position.
    popup.backdrop->addSubview(card);
    return popup;
}

void showPopupCard(const std::shared_ptr<platform::UIView>& backdrop) {
    auto view = backdrop;
    // Showing is deferred to the main loop, and the closure's copy of the pointer keeps the
    // backdrop alive until then. Without a key window at that moment nothing is shown.
    platform::RunLoop::main().async([view] {
        auto* window = platform::UIApplication::shared().keyWindow();
        if (!window)
            return;
        const auto frame = window->bounds();
        view->setFrame(frame);
        // Centres the card: in a 390 by 844 window its origin is (45, 327).
        if (auto card = view->subviews().empty() ? nullptr : view->subviews().front())
            card->setFrame({(frame.size.width - kCardWidth) / 2, (frame.size.height - kCardHeight) / 2,
                            kCardWidth, kCardHeight});
        // Set to transparent before joining the window, so the popup does not flash at full
        // strength before the fade. The view's alpha is separate from the 0.6 in its background
        // colour, so the finished backdrop still dims rather than covers.
        view->setAlpha(0);
        window->addSubview(view);
        platform::UIView::animate(0.5, 0, 1.0, 1.0, 0, [view] { view->setAlpha(1); });
    });
}

} // namespace orvo
