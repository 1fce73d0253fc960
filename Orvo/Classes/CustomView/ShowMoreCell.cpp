/*
 * Builds a table row with one centred button and registers the builder as a nib. The row attaches
 * no action itself; it exposes the button through a weak reference for the list to use.
 */
#include "Classes/CustomView/ShowMoreCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <memory>

namespace orvo {

using namespace platform;

namespace {

nibparts::Views showMoreRow(Object*) {
    const CGFloat width = UIScreen::main().bounds().size.width;
    auto row = std::make_shared<ShowMoreCell>(NSCoder{{0, 0, width, ShowMoreCell::kRowHeight}});
    auto& content = *row->contentView();
    auto button = nibparts::button("Show More", UIColor::white(), std::nullopt);
    button->setAccessibilityIdentifier("showMore.button");
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The button must be inside the content view before it is constrained to it, and that view
    // then keeps it alive.
    content.addSubview(button);
    NSLayoutConstraint::activate({
        button->centerXAnchor().constraint(content.centerXAnchor()),
        button->centerYAnchor().constraint(content.centerYAnchor()),
        button->widthAnchor().constraint(140),
        button->heightAnchor().constraint(32),
    });
    row->showMoreButton = button.get();
    return {row};
}

} // namespace

void registerShowMoreCellNib() {
    // Keeps the first registration when several lists call this.
    if (!UINib::exists("ShowMoreCell")) {
        UINib::registerNib("ShowMoreCell", showMoreRow);
    }
}

} // namespace orvo
