/*
 * Builds the menu as a column of buttons in the anchor's top-level view and discards it on hide. A
 * row's tag holds its index, which entryTapped passes to select; select closes the menu and then
 * calls selectionAction. The rows are made from dataSource as it stands in show, so later changes
 * to it need another show.
 */
#include "Classes/CustomView/DropDown.hpp"

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"

#include <algorithm>

namespace orvo {

using platform::CGFloat;
using platform::CGRect;

namespace {

platform::UIView& topLevelView(platform::UIView& view) {
    platform::UIView* top = &view;
    while (top->superview() != nullptr) {
        top = top->superview();
    }
    return *top;
}

} // namespace

void DropDown::show() {
    // Closing first replaces an open menu, and also removes it when the anchor has gone.
    hide();
    auto* anchor = anchorView.get();
    if (anchor == nullptr || anchor->superview() == nullptr) {
        return;
    }
    auto& root = topLevelView(*anchor);
    const CGRect anchorFrame = anchor->convert(anchor->bounds(), &root);
    const CGFloat width = std::max(anchorFrame.size.width, kMinimumWidth);
    const CGFloat height = kRowHeight * static_cast<CGFloat>(dataSource.size());
    // Keeps the menu inside the root: 160 wide at x 300 in a root 375 wide, it moves to 215. The
    // inner max stops the upper limit from falling below 0, which std::clamp does not allow.
    const CGFloat left = std::clamp(anchorFrame.origin.x + bottomOffset.x, CGFloat{0},
                                    std::max(CGFloat{0}, root.bounds().size.width - width));
    // The vertical offset counts from the anchor's top, so opening below the anchor takes a
    // bottomOffset.y of at least its height.
    menu_ = std::make_shared<platform::UIView>(
        CGRect{left, anchorFrame.origin.y + bottomOffset.y, width, height});
    menu_->setBackgroundColor(backgroundColor);
    menu_->layer()->setShadowColor(shadowColor);
    menu_->setAccessibilityIdentifier("dropDown");
    for (std::size_t i = 0; i < dataSource.size(); ++i) {
        auto row = std::make_shared<platform::UIButton>();
        row->setFrame({0, kRowHeight * static_cast<CGFloat>(i), width, kRowHeight});
        row->setTitle(dataSource[i]);
        row->setTitleColor(textColor);
        if (auto* label = row->titleLabel()) {
            label->setFont(platform::UIFont::systemFont(14));
        }
        row->setTag(static_cast<int>(i));
        row->setAccessibilityIdentifier("dropDown.entry");
        row->addTarget(this, &DropDown::entryTapped, platform::touchUpInside);
        menu_->addSubview(row);
    }
    root.addSubview(menu_);
}

void DropDown::hide() {
    if (menu_) {
        menu_->removeFromSuperview();
        menu_.reset();
    }
}

void DropDown::select(std::size_t index) {
    if (index >= dataSource.size()) {
        return;
    }
    // The copy stays valid if selectionAction changes dataSource.
    const std::string item = dataSource[index];
    hide();
    if (selectionAction) {
        selectionAction(index, item);
    }
}

void DropDown::entryTapped(platform::UIButton* row) {
    if (row != nullptr && row->tag() >= 0) {
        select(static_cast<std::size_t>(row->tag()));
    }
}

} // namespace orvo
