/*
 * Styles and fills the alert's views when they load, and reports the button tap after the alert
 * has closed. The texts and the logo are read in viewDidLoad, so they have to be set before the
 * view loads. The outlets are weak, and a missing one is skipped.
 */
#include "Classes/CustomView/DarkAlertViewController.hpp"

#include "Classes/CustomView/KitFonts.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"

namespace orvo {

using namespace platform;

DarkAlertViewController::DarkAlertViewController() : UIViewController("DarkAlertViewController") {}

void DarkAlertViewController::present(UIViewController& presenter,
                                      std::shared_ptr<DarkAlertViewController> alert) {
    // The over-full-screen style keeps the presenter visible behind the 0.7-alpha backdrop, and it
    // has to be set before presenting.
    alert->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    presenter.present(std::move(alert), false);
}

void DarkAlertViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (UIView* v = backdrop.get()) {
        v->setBackgroundColor(UIColor::black());
        v->setAlpha(0.7);
    }
    if (UIView* v = container.get()) {
        v->setBackgroundColor(palette::darkGrey);
        v->layer()->setCornerRadius(20);
    }
    if (UIView* v = containerShadow.get())
        dropShadow(*v->layer(), UIColor::black(), 0.6f, 0, 0, 10, 0);
    if (UILabel* label = titleLabel.get()) {
        label->setFont(fontNamed("OpenSans-SemiBold", 16));
        label->setNumberOfLines(0);
        label->setText(titleText.value_or(""));
    }
    if (UILabel* label = message.get()) {
        label->setFont(fontNamed("OpenSans-Light", 14));
        label->setNumberOfLines(0);
        label->setText(messageText.value_or(""));
    }
    if (UIButton* button = actionButton.get()) {
        button->setBackgroundColor(palette::red);
        button->layer()->setCornerRadius(7);
        button->setTitle(textButton, normal);
    }
    if (UIImageView* logo = logoImageView.get())
        logo->setImage(logoImage);
}

void DarkAlertViewController::actionTapped() {
    // The completion captures a weak copy of the delegate instead of the alert, so it does not
    // rely on the alert outliving its dismissal, and a delegate that has gone by then is not
    // called.
    WeakRef<DarkAlertDelegate> target = delegate;
    dismiss(false, [target] {
        if (DarkAlertDelegate* d = target.get())
            d->didTapAction();
    });
}

} // namespace orvo
