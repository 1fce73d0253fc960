/*
 * Builds a page with a button and, under it, a centred label. A tap runs showAlert, which presents
 * an alert with two actions, and the handler of the chosen action writes that action's title into
 * the label.
 */
#include "AlertSampleViewController.hpp"

#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UILayoutGuide.hpp"

namespace orvo::sim {

using namespace platform;

AlertSampleViewController::AlertSampleViewController() {
    setTitle("Alert");
}

void AlertSampleViewController::viewDidLoad() {
    view()->setBackgroundColor(UIColor::white());
    button_ = std::make_shared<UIButton>(UIButtonType::system);
    button_->setTitle("Show alert", normal);
    button_->setAccessibilityIdentifier("showAlert");
    button_->addTarget(this, &AlertSampleViewController::showAlert, touchUpInside);
    answer_ = std::make_shared<UILabel>();
    answer_->setAccessibilityIdentifier("answer");
    answer_->setTextAlignment(NSTextAlignment::center);
    for (const auto& v :
         {std::static_pointer_cast<UIView>(button_), std::static_pointer_cast<UIView>(answer_)}) {
        // Without this, constraints made from each view's own frame would compete with the ones
        // activated below. Both views join the tree before activation, since a constraint needs
        // its two items under a common ancestor.
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
        view()->addSubview(v);
    }
    UIView& root = *view();
    // The trailing constant is negative because it counts from the root's right edge: in a root
    // 390 points wide the label runs from 16 to 374.
    NSLayoutConstraint::activate({
        button_->centerXAnchor().constraint(root.centerXAnchor()),
        button_->topAnchor().constraint(root.safeAreaLayoutGuide().topAnchor(), 40),
        answer_->topAnchor().constraint(button_->bottomAnchor(), 16),
        answer_->leadingAnchor().constraint(root.leadingAnchor(), 16),
        answer_->trailingAnchor().constraint(root.trailingAnchor(), -16),
    });
}

void AlertSampleViewController::showAlert() {
    auto alert = UIAlertController::make("Alert", "Choose an answer.");
    // The handlers hold the label weakly, so an alert never keeps it alive; once it is gone, the
    // check in the handler skips the update.
    WeakRef<UILabel> answer(answer_);
    for (const char* title : {"Yes", "No"})
        alert->addAction(
            UIAlertAction::make(title, UIAlertActionStyle::defaultStyle, [answer](UIAlertAction& action) {
                if (UILabel* label = answer.get())
                    label->setText("Answered " + action.title());
            }));
    present(alert, true);
}

} // namespace orvo::sim
