/*
 * Fills a view with the content of the "PopUpAlert" nib, pins that content to its edges and shows
 * the message; closing takes the whole view off its container.
 */
#include "Classes/CustomView/PopUpAlert.hpp"

#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using namespace platform;

PopUpAlert::PopUpAlert(const std::string& message, const CGRect& frame) : UIView(frame) {
    // Passing this as owner lets the nib builder set alertMessage and alertAction, so the message
    // can be assigned only after this call.
    auto views = UINib("PopUpAlert").instantiate(this);
    alertView = views.empty() ? nullptr : views.front();
    if (alertView) {
        alertView->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(alertView);
        NSLayoutConstraint::activate({
            alertView->safeAreaLayoutGuide().topAnchor().constraint(safeAreaLayoutGuide().topAnchor()),
            alertView->safeAreaLayoutGuide().bottomAnchor().constraint(safeAreaLayoutGuide().bottomAnchor()),
            alertView->leadingAnchor().constraint(leadingAnchor()),
            alertView->trailingAnchor().constraint(trailingAnchor()),
        });
    }
    if (alertMessage)
        alertMessage->setText(message);
}

void PopUpAlert::onClose() {
    removeFromSuperview();
}

} // namespace orvo
