/*
 * Creates styled labels, buttons and cards, and sets up the constraints that centre a card or
 * stretch a view over its parent. Labels and buttons are returned without a parent, while a card
 * is already added to its root.
 */
#include "Classes/CustomView/NibParts.hpp"

#include "platform/uikit/NSLayoutAnchor.hpp"

namespace orvo::nibparts {

using namespace platform;

std::shared_ptr<UILabel> label(UIFont font, UIColor color, int lines, NSTextAlignment alignment) {
    auto made = std::make_shared<UILabel>();
    made->setFont(font);
    made->setTextColor(color);
    made->setNumberOfLines(lines);
    made->setTextAlignment(alignment);
    return made;
}

std::shared_ptr<UIButton> button(const std::string& title, UIColor titleColor,
                                 std::optional<UIColor> background) {
    auto made = std::make_shared<UIButton>(UIButtonType::custom);
    made->setTitle(title, normal);
    made->setTitleColor(titleColor, normal);
    // Without a background the button gets no fill of its own.
    made->setBackgroundColor(background);
    made->layer()->setCornerRadius(5);
    return made;
}

std::shared_ptr<UIView> centredCard(UIView& root, CGSize size, UIColor background,
                                    const std::string& identifier) {
    auto card = std::make_shared<UIView>(CGRect{{}, size});
    card->setBackgroundColor(background);
    card->layer()->setCornerRadius(10);
    card->setAccessibilityIdentifier(identifier);
    // Otherwise the frame would be turned into constraints that conflict with the ones below.
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Must come before activation: constraints between two views need a common ancestor.
    root.addSubview(card);
    NSLayoutConstraint::activate({
        card->centerXAnchor().constraint(root.centerXAnchor()),
        card->centerYAnchor().constraint(root.centerYAnchor()),
        card->widthAnchor().constraint(size.width),
        card->heightAnchor().constraint(size.height),
    });
    return card;
}

// `view` must already be inside `parent`, since it is not added here and activating the
// constraints would fail.
void pinEdges(UIView& view, UIView& parent) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({
        view.topAnchor().constraint(parent.topAnchor()),
        view.bottomAnchor().constraint(parent.bottomAnchor()),
        view.leadingAnchor().constraint(parent.leadingAnchor()),
        view.trailingAnchor().constraint(parent.trailingAnchor()),
    });
}

} // namespace orvo::nibparts
