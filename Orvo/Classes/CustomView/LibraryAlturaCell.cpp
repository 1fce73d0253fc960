/*
 * Builds the promotion row in code as a nib: a text of up to two lines with a button below it,
 * both placed by constraints. registerLibraryAlturaCellNib() stores alturaRow as the factory and
 * skips a name already registered; the button is reached through the row's weak outlet.
 */
#include "Classes/CustomView/LibraryAlturaCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <memory>

namespace orvo {

using namespace platform;

namespace {

nibparts::Views alturaRow(Object*) {
    const CGFloat width = UIScreen::main().bounds().size.width;
    auto row = std::make_shared<LibraryAlturaCell>(NSCoder{{0, 0, width, LibraryAlturaCell::kRowHeight}});
    auto& content = *row->contentView();
    auto text = nibparts::label(UIFont::systemFont(12), UIColor::lightGray(), 2);
    text->setText("Watch the whole series on Altura");
    text->setAccessibilityIdentifier("altura.text");
    auto button = nibparts::button("Go to Altura", UIColor::white(), UIColor::rgb255(0, 121, 255));
    button->setAccessibilityIdentifier("altura.button");
    for (const std::shared_ptr<UIView>& view :
         {std::static_pointer_cast<UIView>(text), std::static_pointer_cast<UIView>(button)}) {
        // Otherwise the autoresizing mask would add constraints of its own that conflict with
        // those below.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content.addSubview(view);
    }
    // Activated after both views have joined the content view, as constraints need a common
    // ancestor. The fixed parts take 12 + 10 + 36 = 58 points, which leaves 38 of the row's 96 for
    // the text.
    NSLayoutConstraint::activate({
        text->topAnchor().constraint(content.topAnchor(), 12),
        text->leadingAnchor().constraint(content.leadingAnchor(), 16),
        text->trailingAnchor().constraint(content.trailingAnchor(), -16),
        button->topAnchor().constraint(text->bottomAnchor(), 10),
        button->centerXAnchor().constraint(content.centerXAnchor()),
        button->widthAnchor().constraint(160),
        button->heightAnchor().constraint(36),
    });
    row->button = button.get();
    return {row};
}

} // namespace

void registerLibraryAlturaCellNib() {
    if (!UINib::exists("LibraryAlturaCell")) {
        UINib::registerNib("LibraryAlturaCell", alturaRow);
    }
}

} // namespace orvo
