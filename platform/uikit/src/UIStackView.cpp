/*
 * Lays out its visible arranged views one after another along an axis, and derives its own size
 * from theirs. Changes to the arranged list, axis, spacing or an arranged view's hidden state
 * request layout and invalidate the intrinsic size; distribution and alignment only request
 * layout, because the intrinsic size does not read them. The arranged list is kept beside the
 * subviews, and a view that leaves the subviews is dropped from it too.
 */
#include "platform/uikit/UIStackView.hpp"

#include <algorithm>

namespace platform {
namespace {

// A view's size from its intrinsic size, its frame's where it has none. Asked once for both
// lengths: a stack inside a stack asks each of its views in turn.
CGSize arrangedSize(const UIView& v) {
    CGSize s = v.intrinsicContentSize();
    // Each length falls back on its own: a view with an intrinsic height but no width keeps that
    // height and takes its frame's width.
    if (s.width == UIView::noIntrinsicMetric)
        s.width = v.frame().width();
    if (s.height == UIView::noIntrinsicMetric)
        s.height = v.frame().height();
    return s;
}

// The length of a size along the axis, and across it.
CGFloat along(CGSize s, bool horizontal) {
    return horizontal ? s.width : s.height;
}

CGFloat along(const UIView& v, bool horizontal) {
    return along(arrangedSize(v), horizontal);
}

CGFloat across(const UIView& v, bool horizontal) {
    return along(arrangedSize(v), !horizontal);
}

} // namespace

UIStackView::UIStackView(const CGRect& frame) : UIView(frame) {}

UIStackView::UIStackView(const NSCoder& coder) : UIView(coder) {}

UIStackView::UIStackView(std::vector<std::shared_ptr<UIView>> arrangedSubviews) : UIView(CGRect{}) {
    for (auto& view : arrangedSubviews)
        addArrangedSubview(std::move(view));
}

void UIStackView::addArrangedSubview(std::shared_ptr<UIView> view) {
    insertArrangedSubview(std::move(view), arranged_.size());
}

void UIStackView::insertArrangedSubview(std::shared_ptr<UIView> view, std::size_t index) {
    // Null views are skipped, also those in the list given to the constructor.
    if (!view)
        return;
    // A view that is already arranged is moved, not listed twice.
    std::erase(arranged_, view);
    // Clamped after the erase, which may have shortened the list: re-adding one of three views
    // passes index 3, which becomes 2.
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    // A view that is already a subview keeps its place among the subviews; only its arranged
    // position changes.
    if (view->superview() != this)
        addSubview(view);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

// Ends the arrangement only: the view stays a subview, and layout no longer sets its frame.
void UIStackView::removeArrangedSubview(const UIView* view) {
    std::erase_if(arranged_, [view](const auto& v) { return v.get() == view; });
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void UIStackView::willRemoveSubview(UIView* subview) {
    const auto before = arranged_.size();
    std::erase_if(arranged_, [subview](const auto& v) { return v.get() == subview; });
    setNeedsLayout();
    // A subview that was not arranged does not count towards the stack's size, so its removal
    // leaves that valid.
    if (arranged_.size() != before)
        invalidateIntrinsicContentSize();
}

// A hidden arranged view takes no room: the stack's size changes.
void UIStackView::didChangeHiddenOfSubview(UIView* subview) {
    if (std::any_of(arranged_.begin(), arranged_.end(),
                    [subview](const auto& v) { return v.get() == subview; })) {
        setNeedsLayout();
        invalidateIntrinsicContentSize();
    }
}

void UIStackView::setAxis(UILayoutConstraintAxis axis) {
    axis_ = axis;
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void UIStackView::setSpacing(CGFloat spacing) {
    spacing_ = spacing;
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void UIStackView::setDistribution(UIStackViewDistribution distribution) {
    distribution_ = distribution;
    setNeedsLayout();
}

void UIStackView::setAlignment(UIStackViewAlignment alignment) {
    alignment_ = alignment;
    setNeedsLayout();
}

std::vector<std::shared_ptr<UIView>> UIStackView::visibleArranged() const {
    std::vector<std::shared_ptr<UIView>> views;
    for (const auto& v : arranged_)
        if (!v->isHidden())
            views.push_back(v);
    return views;
}

void UIStackView::layoutSubviews() {
    UIView::layoutSubviews();
    auto views = visibleArranged();
    // Returning here also keeps the unsigned size() - 1 below from wrapping round on an empty
    // list.
    if (views.empty())
        return;
    bool horizontal = axis_ == UILayoutConstraintAxis::horizontal;
    CGRect b = bounds();
    CGFloat length = horizontal ? b.width() : b.height();
    CGFloat breadth = horizontal ? b.height() : b.width();
    CGFloat gaps = spacing_ * static_cast<CGFloat>(views.size() - 1);

    std::vector<CGFloat> lengths;
    for (const auto& v : views)
        lengths.push_back(along(*v, horizontal));
    CGFloat spacing = spacing_;
    if (distribution_ == UIStackViewDistribution::fillEqually) {
        // A length of 320 with three views and spacing 10 gives (320 - 20) / 3 = 100 each. Gaps
        // longer than the stack give 0, not a negative length.
        CGFloat each = std::max<CGFloat>(0, (length - gaps) / static_cast<CGFloat>(views.size()));
        std::fill(lengths.begin(), lengths.end(), each);
    } else {
        CGFloat used = gaps;
        for (CGFloat l : lengths)
            used += l;
        // Negative when the views and gaps are longer than the stack.
        CGFloat room = length - used;
        // Three views of 60 with spacing 10 use 200 of 300, so equalSpacing adds 50 to each of the
        // two gaps. Otherwise, and for a lone view or a lack of room, the last view takes the
        // whole difference, growing or shrinking down to 0.
        if (distribution_ == UIStackViewDistribution::equalSpacing && views.size() > 1 && room > 0)
            spacing += room / static_cast<CGFloat>(views.size() - 1);
        else
            lengths.back() = std::max<CGFloat>(0, lengths.back() + room);
    }

    CGFloat position = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        UIView& v = *views[i];
        // These starting values are the fill alignment: the whole breadth, from the near edge.
        CGFloat size = breadth, offset = 0;
        switch (alignment_) {
        case UIStackViewAlignment::fill:
            break;
        case UIStackViewAlignment::center:
            // Capped at the breadth so the offset cannot go negative: a view of 20 in a breadth of
            // 44 starts at 12, one of 60 is cut to 44 and starts at 0.
            size = std::min(breadth, across(v, horizontal));
            offset = (breadth - size) / 2;
            break;
        case UIStackViewAlignment::trailing:
        case UIStackViewAlignment::bottom:
        // Placed by the view's far edge, like bottom; no text baseline is measured.
        case UIStackViewAlignment::lastBaseline:
            size = std::min(breadth, across(v, horizontal));
            offset = breadth - size;
            break;
        // The remaining alignments keep offset 0, so the view sits at the near edge with its own
        // size.
        default:
            size = std::min(breadth, across(v, horizontal));
            break;
        }
        if (horizontal)
            v.setFrame({position, offset, lengths[i], size});
        else
            v.setFrame({offset, position, size, lengths[i]});
        // Uses the widened spacing where equalSpacing had room to share, not the spacing_ that was
        // set.
        position += lengths[i] + spacing;
    }
}

// Adds up the lengths and gaps along the axis and takes the greatest breadth across it: side by
// side, 40 by 20 and 60 by 30 with spacing 8 give 108 by 30. With nothing visible the size is
// zero.
CGSize UIStackView::intrinsicContentSize() const {
    auto views = visibleArranged();
    if (views.empty())
        return {0, 0};
    bool horizontal = axis_ == UILayoutConstraintAxis::horizontal;
    CGFloat length = spacing_ * static_cast<CGFloat>(views.size() - 1), breadth = 0;
    for (const auto& v : views) {
        const CGSize size = arrangedSize(*v);
        length += along(size, horizontal);
        breadth = std::max(breadth, along(size, !horizontal));
    }
    return horizontal ? CGSize{length, breadth} : CGSize{breadth, length};
}

} // namespace platform
