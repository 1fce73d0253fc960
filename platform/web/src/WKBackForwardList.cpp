/*
 * Keeps the visited pages in a vector with an index to the current one. Moving changes only the
 * index, while a push drops the pages ahead first. Whenever the list has items, current_ must be a
 * valid index, since the lookups do not check it again.
 */
#include "platform/web/WKBackForwardList.hpp"

namespace platform {

const std::optional<WKBackForwardListItem> WKBackForwardList::currentItem() const {
    if (items_.empty()) {
        return std::nullopt;
    }
    return items_[current_];
}

const std::optional<WKBackForwardListItem> WKBackForwardList::backItem() const {
    if (items_.empty() || current_ == 0) {
        return std::nullopt;
    }
    return items_[current_ - 1];
}

const std::optional<WKBackForwardListItem> WKBackForwardList::forwardItem() const {
    if (current_ + 1 >= items_.size()) {
        return std::nullopt;
    }
    return items_[current_ + 1];
}

void WKBackForwardList::push(WKBackForwardListItem item) {
    if (!items_.empty()) {
        // With A, B, C and B current, pushing D leaves A, B, D.
        items_.resize(current_ + 1);
    }
    items_.push_back(std::move(item));
    current_ = items_.size() - 1;
}

bool WKBackForwardList::move(int offset) {
    // Signed, so that a step back from index 0 gives -1 and is refused.
    long target = static_cast<long>(current_) + offset;
    if (items_.empty() || target < 0 || target >= static_cast<long>(items_.size())) {
        return false;
    }
    current_ = static_cast<std::size_t>(target);
    return true;
}

void WKBackForwardList::setCurrentTitle(std::string title) {
    if (!items_.empty()) {
        items_[current_].title = std::move(title);
    }
}

} // namespace platform
