/*
 * Shows the address held in url_ on a plain white page whose Done button dismisses the screen and
 * then runs onClose.
 */
#include "platform/media/IMAWebOpenerViewController.hpp"

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace platform {

void IMAWebOpenerViewController::loadView() {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white(1.0));
    const double width = root->bounds().width();
    // The right edge keeps a 16-point margin: at width 390, x is 302 and 302 + 72 = 374.
    doneButton = std::make_shared<UIButton>(CGRect{width - 88, 48, 72, 32});
    doneButton->setTitle("Done");
    doneButton->setTitleColor(UIColor::rgba(0, 122.0 / 255, 1));
    doneButton->setAccessibilityIdentifier("ima.webOpener.done");
    doneButton->addAction(touchUpInside, [this](UIControl&) { done(); });
    root->addSubview(doneButton);
    auto label = std::make_shared<UILabel>(CGRect{16, 96, width - 32, 0});
    label->setText(url_);
    label->setTextColor(UIColor::black());
    label->setNumberOfLines(0);
    label->sizeToFit();
    root->addSubview(label);
    setView(root);
}

void IMAWebOpenerViewController::done() {
    // Copied so the dismissal callback depends on its own closure and not on this controller.
    auto closed = onClose;
    dismiss(true, [closed] {
        if (closed) {
            closed();
        }
    });
}

} // namespace platform
