/*
 * Loads the pop-up from its interface file, styles both buttons once it wakes and passes taps on
 * to optional callbacks.
 */
#include "Classes/CustomView/OrvoPlusPopupView.hpp"

#include "Extension/Extension+UIView.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using namespace platform;

std::shared_ptr<OrvoPlusPopupView> OrvoPlusPopupView::loadFromNib() {
    auto views = UINib("OrvoPlusPopupView").instantiate();
    // An interface file with no top-level object, or whose first one is of another class, gives
    // null, so callers must check the result.
    return views.empty() ? nullptr : std::dynamic_pointer_cast<OrvoPlusPopupView>(views.front());
}

void OrvoPlusPopupView::awakeFromNib() {
    MessageView::awakeFromNib();
    setupButtons();
}

void OrvoPlusPopupView::setupButtons() {
    for (UIButton* button : {okButton.get(), cancelButton.get()})
        if (button)
            setBorder(*button, UIColor::clear(), 0, 5);
}

void OrvoPlusPopupView::okButtonDidClicked() {
    if (okAction)
        okAction();
}

void OrvoPlusPopupView::cancelButtonDidClicked() {
    if (cancelAction)
        cancelAction();
}

} // namespace orvo
