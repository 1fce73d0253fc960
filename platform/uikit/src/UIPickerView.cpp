/*
 * Draws a picker as columns of buttons over a central band, one button for each offset from the
 * selected row; a new selection retitles the buttons instead of moving them. A reload caches the
 * data source's counts, rebuilds the buttons and fills their titles from the delegate. A tap goes
 * through simulateSelect, which moves the selection and tells the delegate, while selectRow moves
 * it silently.
 */
#include "platform/uikit/UIPickerView.hpp"

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIFont.hpp"

#include <algorithm>

namespace platform {

UIPickerView::UIPickerView(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::white());
    setClipsToBounds(true);
    band_ = std::make_shared<UIView>();
    band_->setBackgroundColor(UIColor::rgb255(232, 232, 237));
    band_->setUserInteractionEnabled(false);
    // Added before any wheel button, so the band lies behind the titles. A rebuild takes out only
    // the buttons and leaves it there.
    addSubview(band_);
}

void UIPickerView::setDataSource(UIPickerViewDataSource* dataSource) {
    dataSource_ = dataSource;
    reloadAllComponents();
}

void UIPickerView::setDelegate(UIPickerViewDelegate* delegate) {
    delegate_ = delegate;
    // Only the titles come from the delegate, so the cached counts and the buttons can stay.
    refreshTitles();
}

void UIPickerView::setTextColor(UIColor color) {
    textColor_ = color;
    refreshTitles();
}

void UIPickerView::reloadAllComponents() {
    UIPickerViewDataSource* source = dataSource_.get();
    const int components = source ? std::max(0, source->numberOfComponents(*this)) : 0;
    rows_.assign(static_cast<std::size_t>(components), 0);
    // Resized and not reset, so a component that survives the reload keeps its row as far as the
    // new count allows.
    selected_.resize(static_cast<std::size_t>(components), 0);
    for (int c = 0; c < components; ++c) {
        const int rows = std::max(0, source->numberOfRows(*this, c));
        rows_[static_cast<std::size_t>(c)] = rows;
        int& chosen = selected_[static_cast<std::size_t>(c)];
        // With row 7 chosen and 5 rows left the choice becomes 4. An empty component stores 0, as
        // its upper bound would be -1, below the lower one.
        chosen = rows == 0 ? 0 : std::clamp(chosen, 0, rows - 1);
    }
    rebuildWheels();
}

// Answers from the counts of the last reload. An unknown component gives 0, which lets the other
// methods use this as their range check before indexing.
int UIPickerView::numberOfRows(int component) const {
    if (component < 0 || component >= numberOfComponents())
        return 0;
    return rows_[static_cast<std::size_t>(component)];
}

// Gives -1 for an empty or unknown component, though the stored selection for an empty one is 0.
int UIPickerView::selectedRow(int component) const {
    if (numberOfRows(component) == 0)
        return -1;
    return selected_[static_cast<std::size_t>(component)];
}

void UIPickerView::selectRow(int row, int component, bool animated) {
    (void)animated;
    const int rows = numberOfRows(component);
    if (rows == 0)
        return;
    // A row out of range goes to the nearest end, unlike in simulateSelect, which ignores it.
    selected_[static_cast<std::size_t>(component)] = std::clamp(row, 0, rows - 1);
    refreshTitles();
}

void UIPickerView::simulateSelect(int row, int component) {
    if (row < 0 || row >= numberOfRows(component))
        return;
    // The selection moves before the delegate is called, so the delegate reads the new row.
    // Choosing the row already selected is reported too.
    selectRow(row, component, true);
    if (UIPickerViewDelegate* d = delegate_.get())
        d->didSelectRow(*this, row, component);
}

std::string UIPickerView::titleFor(int row, int component) {
    UIPickerViewDelegate* d = delegate_.get();
    if (!d)
        return "?";
    return d->titleForRow(*this, row, component).value_or("?");
}

void UIPickerView::rebuildWheels() {
    for (auto& wheel : wheels_)
        for (auto& button : wheel)
            button->removeFromSuperview();
    wheels_.clear();
    for (int c = 0; c < numberOfComponents(); ++c) {
        std::vector<std::shared_ptr<UIButton>> wheel;
        for (int offset = -rowsAround; offset <= rowsAround; ++offset) {
            auto button = std::make_shared<UIButton>();
            UIPickerView* picker = this; // the button lives inside the picker
            const int component = c;
            button->addAction(touchUpInside, [picker, component, offset](UIControl&) {
                // The row is worked out at the time of the tap, so the action stays right as the
                // selection moves: with row 4 selected, the button at offset -1 picks row 3.
                picker->simulateSelect(picker->selectedRow(component) + offset, component);
            });
            addSubview(button);
            wheel.push_back(std::move(button));
        }
        wheels_.push_back(std::move(wheel));
    }
    refreshTitles();
    setNeedsLayout();
}

void UIPickerView::refreshTitles() {
    for (std::size_t c = 0; c < wheels_.size(); ++c) {
        const int component = static_cast<int>(c);
        for (std::size_t i = 0; i < wheels_[c].size(); ++i) {
            // The button at index rowsAround has offset 0 and shows the selected row; lower
            // indexes show the rows before it.
            const int offset = static_cast<int>(i) - rowsAround;
            const int row = selectedRow(component) + offset;
            UIButton& button = *wheels_[c][i];
            // Near either end some offsets fall outside the rows and their buttons are hidden. In
            // an empty component no row passes, so the whole wheel is hidden.
            const bool exists = row >= 0 && row < numberOfRows(component);
            button.setHidden(!exists);
            if (!exists)
                continue;
            button.setTitle(titleFor(row, component));
            // Rows away from the selection are dimmed, the outer ones most, yet still readable
            // (at least 3:1 on the wheel's white).
            const double fade = offset == 0 ? 1.0 : (offset == 1 || offset == -1 ? 0.55 : 0.45);
            // The fade multiplies the text colour's own alpha: 0.8 becomes 0.44 one row away.
            button.setTitleColor(textColor_.withAlphaComponent(textColor_.alpha() * fade));
            button.titleLabel()->setFont(UIFont::systemFont(offset == 0 ? 20 : 17));
        }
    }
}

void UIPickerView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect b = bounds();
    const CGFloat middle = b.height() / 2;
    // Leaves 8 points on each side, so a width of 320 gives a band of 304; below 16 the width is
    // held at 0.
    band_->setFrame({8, middle - rowHeight / 2, std::max<CGFloat>(0, b.width() - 16), rowHeight});
    if (wheels_.empty())
        return;
    const CGFloat width = b.width() / static_cast<CGFloat>(wheels_.size());
    for (std::size_t c = 0; c < wheels_.size(); ++c)
        for (std::size_t i = 0; i < wheels_[c].size(); ++i) {
            // The index becomes signed before the subtraction, so rows above the middle get
            // negative offsets. Offset 0 lands exactly on the band's height.
            const CGFloat offset = static_cast<CGFloat>(static_cast<int>(i) - rowsAround);
            wheels_[c][i]->setFrame({width * static_cast<CGFloat>(c),
                                     middle + offset * rowHeight - rowHeight / 2, width, rowHeight});
        }
}

} // namespace platform
