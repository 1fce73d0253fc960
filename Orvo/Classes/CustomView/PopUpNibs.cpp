/*
 * Builds in code the view trees that the pop-up classes load by nib name. Registration ties each
 * name to a builder, which creates the views, lays them out and returns the root. The reminder and
 * alert builders also hand their parts to the owner when it has the expected type, while the
 * message popup is itself the root and receives its own parts. A helper stacks views downwards,
 * each hung from the one before, so text that grows pushes the lower views down.
 */
#include "Classes/CustomView/PopUpNibs.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "Classes/CustomView/PopUpAlert.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using namespace platform;
using namespace nibparts;

namespace {

const UIColor popUpRed = palette::red;

// Places `view` in `card` below `above` (or the card's top), across the card's width less 16 on
// each side; a height of 0 leaves the height to the view's content.
template <class V>
std::shared_ptr<V> stack(UIView& card, std::shared_ptr<V> view, UIView* above, CGFloat gap, CGFloat height,
                         const std::string& identifier) {
    view->setAccessibilityIdentifier(identifier);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Must come before the constraints are activated, since anchors can be related only between
    // views in the same tree.
    card.addSubview(view);
    NSLayoutConstraint::activate({
        above ? view->topAnchor().constraint(above->bottomAnchor(), gap)
              : view->topAnchor().constraint(card.topAnchor(), gap),
        view->leadingAnchor().constraint(card.leadingAnchor(), 16),
        view->trailingAnchor().constraint(card.trailingAnchor(), -16),
    });
    if (height > 0)
        view->heightAnchor().constraint(height)->setActive(true);
    return view;
}

// The width tells layout where the text wraps, and so how tall the label is. Callers pass 268,
// which is the 300-wide card less 16 on each side.
std::shared_ptr<UILabel> wrappingLabel(UIFont font, UIColor color, CGFloat width) {
    auto made = label(font, color, 0);
    made->setPreferredMaxLayoutWidth(width);
    return made;
}

// Builds a dimmed full-screen root with a centred card. The gaps and both buttons take 20 + 10 +
// 20 + 40 + 10 + 40 = 140 of the card's 250, leaving 110 for the two texts and the space below.
Views reminder(Object* owner) {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::black().withAlphaComponent(0.6));
    auto card = std::make_shared<UIView>(CGRect{0, 0, 300, 250});
    card->setBackgroundColor(UIColor::white());
    card->layer()->setCornerRadius(10);
    card->setAccessibilityIdentifier("reminder.card");
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(card);
    // Kept in a variable because the owner receives it below and can then change the card's
    // height.
    auto height = card->heightAnchor().constraint(250);
    NSLayoutConstraint::activate({card->centerXAnchor().constraint(root->centerXAnchor()),
                                  card->centerYAnchor().constraint(root->centerYAnchor()),
                                  card->widthAnchor().constraint(300), height});
    auto title = stack(*card, wrappingLabel(UIFont::boldSystemFont(16), UIColor::black(), 268), nullptr, 20,
                       0, "reminder.title");
    auto desc = stack(*card, wrappingLabel(UIFont::systemFont(14), UIColor::darkGray(), 268), title.get(), 10,
                      0, "reminder.description");
    auto redButton = stack(*card, button("", UIColor::white(), popUpRed), desc.get(), 20, 40, "reminder.red");
    auto closeButton =
        stack(*card, button("", popUpRed, std::nullopt), redButton.get(), 10, 40, "reminder.close");
    // A hidden view keeps its constraints, so its place under the red button stays reserved.
    closeButton->setHidden(true);
    // For an owner of another type, or none, the cast gives null and the views are returned
    // without being connected.
    if (auto* view = dynamic_cast<PopUpReminderNew*>(owner)) {
        view->viewBg = card.get();
        view->lblTitle = title.get();
        view->lblDesc = desc.get();
        view->btnRed = redButton.get();
        view->btnClose = closeButton.get();
        view->constHeightBgView = height;
    }
    return {root};
}

// Uses fixed frames inside the card instead of stacking. The message spans y 20 to 90 and the
// button 104 to 144, which leaves 16 below it in the 160-high card.
Views alert(Object* owner) {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::black().withAlphaComponent(0.6));
    auto card = centredCard(*root, {300, 160}, palette::darkGrey, "popUpAlert.card");
    auto message = add(*card, label(UIFont::systemFont(14), UIColor::white(), 0), {16, 20, 268, 70},
                       "popUpAlert.message");
    auto close =
        add(*card, button("Close", UIColor::white(), popUpRed), {16, 104, 268, 40}, "popUpAlert.close");
    // The close action is attached only for a PopUpAlert owner, as the handler is a method of that
    // class.
    if (auto* view = dynamic_cast<PopUpAlert*>(owner)) {
        view->alertMessage = message;
        view->alertAction = close;
        close->addTarget(view, &PopUpAlert::onClose, touchUpInside);
    }
    return {root};
}

// Ignores the owner, because the popup it creates holds the outlets and handles its own buttons.
// Gaps and buttons use 20 + 8 + 16 + 40 + 8 + 40 = 132 of the initial height of 240, leaving 108
// for the texts.
Views messagePopup(Object*) {
    auto popup = std::make_shared<OrvoPlusPopupView>(CGRect{0, 0, 300, 240});
    popup->setBackgroundColor(UIColor::white());
    popup->layer()->setCornerRadius(10);
    auto title = stack(*popup, wrappingLabel(UIFont::boldSystemFont(16), UIColor::black(), 268), nullptr, 20,
                       0, "popup.title");
    auto body = stack(*popup, wrappingLabel(UIFont::systemFont(14), UIColor::darkGray(), 268), title.get(), 8,
                      0, "popup.body");
    // A height of 0 stops stack from adding its own height constraint. The one made next can then
    // be given to the popup, which could not reach one created inside stack.
    auto ok = stack(*popup, button("OK", UIColor::white(), popUpRed), body.get(), 16, 0, "popup.ok");
    auto okHeight = ok->heightAnchor().constraint(40);
    okHeight->setActive(true);
    auto cancel = stack(*popup, button("Cancel", popUpRed, std::nullopt), ok.get(), 8, 0, "popup.cancel");
    auto cancelHeight = cancel->heightAnchor().constraint(40);
    cancelHeight->setActive(true);
    popup->titleLabel = title.get();
    popup->bodyLabel = body.get();
    popup->okButton = ok.get();
    popup->cancelButton = cancel.get();
    popup->heightOkConstraint = okHeight;
    popup->heightCancelConstraint = cancelHeight;
    // The popup is the target of both buttons and also their ancestor, so it is passed as a plain
    // pointer and not as a shared one.
    ok->addTarget(popup.get(), &OrvoPlusPopupView::okButtonDidClicked, touchUpInside);
    cancel->addTarget(popup.get(), &OrvoPlusPopupView::cancelButtonDidClicked, touchUpInside);
    return {popup};
}

} // namespace

// Has to run before any of these nibs is instantiated. The names must match those given to UINib,
// as "PopUpAlert" does in that class's constructor.
void registerPopUpNibs() {
    UINib::registerNib("PopUpReminderNew", reminder);
    UINib::registerNib("PopUpAlert", alert);
    UINib::registerNib("OrvoPlusPopupView", messagePopup);
}

} // namespace orvo
