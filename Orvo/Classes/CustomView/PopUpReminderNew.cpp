/*
 * Loads a reminder card from its nib, fills it from public properties and places it on the key
 * window. Both constructors run loadContent, and show then fixes the order: configure, setupView,
 * attach. The labels and button titles are copied in by setupView, so a property set later does
 * not reach them by itself.
 */
#include "Classes/CustomView/PopUpReminderNew.hpp"

#include "Extension/Extension+UIView.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIWindow.hpp"

namespace orvo {

using namespace platform;

PopUpReminderNew::PopUpReminderNew(const CGRect& frame) : UIView(frame) {
    loadContent();
}

PopUpReminderNew::PopUpReminderNew(const NSCoder& coder) : UIView(coder) {
    loadContent();
}

void PopUpReminderNew::loadContent() {
    auto views = UINib("PopUpReminderNew").instantiate(this);
    if (views.empty())
        return;
    std::shared_ptr<UIView> content = views.front();
    content->setFrame(bounds());
    content->setAutoresizingMask(flexibleWidth | flexibleHeight);
    addSubview(content);
    // Pinning works against the superview, so it has to follow addSubview.
    pinToSuperviewSafeArea(*content);
}

std::shared_ptr<PopUpReminderNew>
PopUpReminderNew::show(const std::function<void(PopUpReminderNew&)>& configure) {
    auto reminder = std::make_shared<PopUpReminderNew>(UIScreen::main().bounds());
    if (configure)
        configure(*reminder);
    reminder->setupView();
    if (UIWindow* window = UIApplication::shared().keyWindow())
        window->addSubview(reminder);
    return reminder;
}

namespace {

void fitLabel(UILabel* label, const std::string& text) {
    if (!label)
        return;
    label->setText(text);
    // Zero lifts the line limit, so sizeToFit measures the whole text; setupView reads the
    // resulting heights for the card.
    label->setNumberOfLines(0);
    label->sizeToFit();
    label->layoutIfNeeded();
}

} // namespace

void PopUpReminderNew::setupView() {
    fitLabel(lblTitle.get(), title);
    fitLabel(lblDesc.get(), desc);
    if (UIButton* red = btnRed.get()) {
        red->setTitle(titleRedBtn, normal);
        red->addTarget(this, &PopUpReminderNew::btnRedTapped, touchUpInside);
    }
    if (UIButton* close = btnClose.get()) {
        close->setTitle(titleCloseBtn, normal);
        close->addTarget(this, &PopUpReminderNew::btnCloseTapped, touchUpInside);
    }
    CGFloat closeAllowance = 0;
    if (isCloseBtnEnable) {
        if (UIButton* close = btnClose.get())
            close->setHidden(false);
        closeAllowance = 50;
    }
    CGFloat titleHeight = lblTitle ? lblTitle->bounds().height() : 0;
    CGFloat descHeight = lblDesc ? lblDesc->bounds().height() : 0;
    // With a 20 point title, a 40 point description and the close button enabled this gives 50 +
    // 20 + 40 + 100 = 210; without the button, 160.
    if (auto height = constHeightBgView.lock())
        height->setConstant(closeAllowance + titleHeight + descHeight + 100);
}

void PopUpReminderNew::btnRedTapped() {
    // The callback may release the last outside reference, so this one keeps the reminder alive
    // until it has been removed.
    auto keep = shared_from_this();
    if (btnRedAlreadyTapped)
        btnRedAlreadyTapped();
    removeFromSuperview();
}

void PopUpReminderNew::btnCloseTapped() {
    removeFromSuperview();
}

} // namespace orvo
