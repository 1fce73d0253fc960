/*
 * Builds one small button for each title and stacks the buttons in a centred vertical column.
 * Setting the titles discards the old buttons and makes new ones, each of which passes its
 * position to the callback given at construction. The title colour is kept apart from the buttons,
 * so a rebuild picks it up again.
 */
#include "UITableViewIndex.hpp"

#include "platform/uikit/UIFont.hpp"

#include <algorithm>

namespace platform::detail {

UITableViewIndex::UITableViewIndex(std::function<void(int)> touched) : touched_(std::move(touched)) {}

void UITableViewIndex::setTitles(std::vector<std::string> titles) {
    for (auto& entry : entries_)
        entry->removeFromSuperview();
    entries_.clear();
    titles_ = std::move(titles);
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        auto button = std::make_shared<UIButton>();
        button->setTitle(titles_[i]);
        button->setTitleColor(titleColor_);
        button->titleLabel()->setFont(UIFont::boldSystemFont(11));
        UITableViewIndex* index = this; // the entry lives inside the index
        const int position = static_cast<int>(i);
        button->addAction(touchUpInside, [index, position](UIControl&) {
            if (index->touched_)
                index->touched_(position);
        });
        addSubview(button);
        entries_.push_back(std::move(button));
    }
    setNeedsLayout();
}

void UITableViewIndex::setTitleColor(UIColor color) {
    titleColor_ = color;
    for (auto& entry : entries_)
        entry->setTitleColor(color);
}

UIButton* UITableViewIndex::entry(std::size_t position) const {
    return position < entries_.size() ? entries_[position].get() : nullptr;
}

void UITableViewIndex::layoutSubviews() {
    UIView::layoutSubviews();
    if (entries_.empty())
        return;
    const CGRect b = bounds();
    // Entries shrink when the column is too short for them. Four titles in a height of 300 keep 15
    // each and start at 120; 26 titles in a height of 260 get 10 each and fill it.
    const CGFloat height = std::min(entryHeight, b.height() / static_cast<CGFloat>(entries_.size()));
    CGFloat y = b.midY() - height * static_cast<CGFloat>(entries_.size()) / 2;
    for (auto& entry : entries_) {
        entry->setFrame({0, y, b.width(), height});
        y += height;
    }
}

} // namespace platform::detail
