/*
 * Lays out a column of buttons, one for each sample, and sends their taps to one handler that
 * finds the sample by the button's tag. The constructor stores the samples and the set-up
 * function; viewDidLoad places the buttons, fixes contentTop and only then calls set-up, which may
 * rely on both.
 */
#include "KitSampleScreen.hpp"

#include "Classes/CustomView/InterfaceKit.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo::sim {

using namespace platform;

KitSampleScreen::KitSampleScreen(std::string title, std::vector<Sample> samples, Action setUp)
    : samples_(std::move(samples)), setUp_(std::move(setUp)) {
    registerInterfaceKit();
    setTitle(std::move(title));
}

void KitSampleScreen::viewDidLoad() {
    view()->setBackgroundColor(UIColor::white(40.0 / 255));
    // Below the status and navigation bars of the gallery's navigation controller.
    CGFloat y = UIScreen::main().safeAreaInsets().top + 44 + 12;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        auto button = std::make_shared<UIButton>(UIButtonType::system);
        button->setTitle(samples_[i].title, normal);
        button->setTitleColor(UIColor::white(), normal);
        button->setBackgroundColor(UIColor::rgb255(250, 38, 47));
        button->layer()->setCornerRadius(5);
        button->setTag(static_cast<int>(i));
        button->setAccessibilityIdentifier("sample." + std::to_string(i));
        button->setFrame({16, y, view()->bounds().width() - 32, 36});
        button->addTarget(this, &KitSampleScreen::run, touchUpInside);
        view()->addSubview(button);
        buttons_.push_back(button);
        // A button of 36 points and a gap of 8: with no top inset, three buttons start at 56, 100
        // and 144, and contentTop becomes 196.
        y += 44;
    }
    contentTop_ = y + 8;
    if (setUp_)
        setUp_(*this);
}

void KitSampleScreen::run(UIButton* button) {
    if (!button)
        return;
    // A negative tag turns into a huge index, which the range check below refuses.
    auto index = static_cast<std::size_t>(button->tag());
    if (index < samples_.size() && samples_[index].show)
        samples_[index].show(*this);
}

} // namespace orvo::sim
