/*
 * Registers a maker that builds a dark root view with a centred title. The maker can run after the
 * registering call has returned, so it holds its own copy of the title.
 */
#include "ScreenKit/Base/TitledScreenNib.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

void registerTitledScreenNib(const std::string& nibName, const std::string& title) {
    // A name already registered keeps its first title; a later call with another title changes
    // nothing.
    if (platform::UINib::exists(nibName)) {
        return;
    }
    platform::UINib::registerNib(nibName, [title](platform::Object*) {
        auto root = std::make_shared<platform::UIView>(platform::UIScreen::main().bounds());
        root->setBackgroundColor(palette::darkGrey);
        auto label = std::make_shared<platform::UILabel>();
        label->setText(title);
        label->setTextColor(platform::UIColor::white());
        label->setFont(platform::UIFont::boldSystemFont(17));
        label->setTextAlignment(platform::NSTextAlignment::center);
        label->setAccessibilityIdentifier("screen.title");
        // Otherwise the label's zero frame would become constraints that conflict with the
        // centring ones.
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(label);
        // The label must already be in the root, as active constraints need a common ancestor. No
        // size is constrained, so the label takes that of its text.
        label->centerXAnchor().constraint(root->centerXAnchor())->setActive(true);
        label->centerYAnchor().constraint(root->centerYAnchor())->setActive(true);
        return std::vector<std::shared_ptr<platform::UIView>>{root};
    });
}

} // namespace orvo
