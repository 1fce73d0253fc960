/*
 * Presents an alert or action sheet and runs the handler of the action picked. Actions are
 * gathered first, and loadView turns those present at that moment into buttons inside a card,
 * which AlertView places on the screen. Button taps and tapAction both end in choose, which marks
 * the alert as answered and runs the handler once the dismissal completes. The answered flag is
 * what keeps a second tap from choosing again.
 */
#include "platform/uikit/UIAlertController.hpp"

#include "platform/uikit/UIScreen.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr CGFloat alertWidth = 270;
constexpr CGFloat buttonHeight = 44;

// The card in the middle (an alert) or at the bottom (an action sheet) of a dimmed screen.
class AlertView : public UIView {
public:
    AlertView(UIAlertControllerStyle style, std::shared_ptr<UIView> card, std::shared_ptr<UILabel> title,
              std::shared_ptr<UILabel> message, std::vector<std::shared_ptr<UIButton>> buttons)
        : UIView(UIScreen::main().bounds()), style_(style), card_(std::move(card)), title_(std::move(title)),
          message_(std::move(message)), buttons_(std::move(buttons)) {}

    // Stacks labels and buttons from the top while y tracks the height used so far, and that sum
    // becomes the card's height. With one visible label 20 high and two alert buttons, y goes 16,
    // 40, 52, 96, so the card is 96 high.
    void layoutSubviews() override {
        UIView::layoutSubviews();
        CGRect b = bounds();
        bool sheet = style_ == UIAlertControllerStyle::actionSheet;
        CGFloat width = sheet ? b.width() - 16 : alertWidth;
        CGFloat y = 16;
        for (UILabel* label : {title_.get(), message_.get()}) {
            // Hidden labels take no space, so an alert without a message closes up.
            if (label->isHidden())
                continue;
            CGSize size = label->sizeThatFits({width - 32, 0});
            label->setFrame({16, y, width - 32, size.height});
            y += size.height + 4;
        }
        y += 12;
        // Two buttons share one row in an alert; other counts, and action sheets, get a row for
        // each button.
        bool sideBySide = !sheet && buttons_.size() == 2;
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (sideBySide) {
                buttons_[i]->setFrame({i == 0 ? 0 : width / 2, y, width / 2, buttonHeight});
            } else {
                buttons_[i]->setFrame({0, y, width, buttonHeight});
                y += buttonHeight;
            }
        }
        // The shared row was not added in the loop, so its height is added once here.
        if (sideBySide)
            y += buttonHeight;
        CGFloat x = (b.width() - width) / 2;
        // A sheet rests 8 points above the bottom safe area, while an alert is centered
        // vertically.
        CGFloat top =
            sheet ? b.height() - y - UIScreen::main().safeAreaInsets().bottom - 8 : (b.height() - y) / 2;
        card_->setFrame({x, top, width, y});
    }

private:
    UIAlertControllerStyle style_;
    std::shared_ptr<UIView> card_;
    std::shared_ptr<UILabel> title_;
    std::shared_ptr<UILabel> message_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
};

} // namespace

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     UIAlertControllerStyle style)
    : message_(std::move(message)), style_(style) {
    if (title)
        setTitle(title);
    setModalPresentationStyle(UIModalPresentationStyle::custom);
    // Only action sheets own a popover controller; for alerts popoverPresentationController
    // returns null.
    if (style == UIAlertControllerStyle::actionSheet)
        popover_.emplace();
}

void UIAlertController::addAction(UIAlertActionPtr action) {
    if (action)
        actions_.push_back(std::move(action));
}

UIPopoverPresentationController* UIAlertController::popoverPresentationController() {
    return popover_ ? &*popover_ : nullptr;
}

bool UIAlertController::tapAction(const std::string& title) {
    // Choosing requires an alert that is on screen and still open, because the choice is delivered
    // through its dismissal.
    if (answered_ || !presentingViewController() || isBeingDismissed())
        return false;
    // With duplicate titles the first enabled action wins, so a disabled one does not block a
    // later match.
    auto it = std::find_if(actions_.begin(), actions_.end(),
                           [&](const auto& a) { return a->title() == title && a->isEnabled(); });
    if (it == actions_.end())
        return false;
    choose(*it);
    return true;
}

void UIAlertController::choose(const UIAlertActionPtr& action) {
    // Set before the dismissal starts, so a tap arriving while it runs is turned away.
    answered_ = true;
    // The closure holds the action itself and not the controller, so the handler can still run if
    // the alert is gone by then.
    dismiss(true, [action] {
        if (action->handler_)
            action->handler_(*action);
    });
}

void UIAlertController::loadView() {
    auto card = std::make_shared<UIView>();
    card->setBackgroundColor(UIColor::white(0.97));
    card->layer()->setCornerRadius(14);
    card->setClipsToBounds(true);
    auto titleLabel = std::make_shared<UILabel>();
    titleLabel->setText(title().value_or(""));
    titleLabel->setFont(UIFont::boldSystemFont(17));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setHidden(!title() || title()->empty());
    auto messageLabel = std::make_shared<UILabel>();
    messageLabel->setText(message_.value_or(""));
    messageLabel->setFont(UIFont::systemFont(13));
    messageLabel->setTextAlignment(NSTextAlignment::center);
    messageLabel->setNumberOfLines(0);
    messageLabel->setHidden(!message_ || message_->empty());
    card->addSubview(titleLabel);
    card->addSubview(messageLabel);

    std::vector<std::shared_ptr<UIButton>> buttons;
    // The controller owns the view and thereby the buttons, so a strong reference back from a
    // button would form a cycle and keep the alert alive.
    WeakRef<UIAlertController> self(this);
    for (const auto& action : actions_) {
        auto button = std::make_shared<UIButton>(UIButtonType::system);
        button->setTitle(action->title(), normal);
        UIColor color =
            action->style() == UIAlertActionStyle::destructive ? UIColor::systemRed() : UIColor::systemBlue();
        button->setTitleColor(color, normal);
        // Cancel and the preferred action stand out by a bold font.
        if (action->style() == UIAlertActionStyle::cancel || action == preferredAction_)
            button->titleLabel()->setFont(UIFont::boldSystemFont(17));
        else
            button->titleLabel()->setFont(UIFont::systemFont(17));
        button->setEnabled(action->isEnabled());
        std::weak_ptr<UIAlertAction> weakAction = action;
        button->addAction(touchUpInside, [self, weakAction](UIControl&) {
            UIAlertController* alert = self.get();
            auto chosen = weakAction.lock();
            // State is checked again at the tap, since the action may have been disabled or the
            // alert answered after the button was made.
            if (alert && chosen && !alert->answered_ && chosen->isEnabled())
                alert->choose(chosen);
        });
        card->addSubview(button);
        buttons.push_back(button);
    }
    auto root = std::make_shared<AlertView>(style_, card, titleLabel, messageLabel, std::move(buttons));
    root->setBackgroundColor(UIColor::black().withAlphaComponent(0.4));
    // The root view lays out the card, but the card must still be added as its subview to be
    // shown.
    root->addSubview(card);
    setView(root);
}

} // namespace platform
