/*
 * Lays out a collection view's sections as lines of items that wrap along a cross axis, with
 * optional headers and footers stacked along the scroll axis. prepare() does all the geometry in
 * one pass, handing a running position from section to section, and caches the resulting
 * attributes and content size. The query methods only read those caches, so they reflect the last
 * prepare() and find nothing before it. Sizes and spacings come from the delegate when it supplies
 * them, otherwise from the layout's own properties.
 */
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include "platform/uikit/UICollectionView.hpp"

#include <algorithm>

namespace platform {
namespace {

// Yields null when there is no collection view, no delegate, or a delegate that doesn't implement
// the flow layout interface. A non-null result therefore also proves the collection view exists,
// which is why the callers dereference it unchecked.
UICollectionViewDelegateFlowLayout* flowDelegate(UICollectionView* cv) {
    return cv ? dynamic_cast<UICollectionViewDelegateFlowLayout*>(cv->delegate()) : nullptr;
}

} // namespace

// The delegate can decline by returning an empty optional, which falls through to the property
// just as a missing delegate does. The other per-section getters follow the same pattern.
CGSize UICollectionViewFlowLayout::sizeForItem(IndexPath indexPath) const {
    if (auto* d = flowDelegate(collectionView()))
        if (auto size = d->sizeForItem(*collectionView(), indexPath))
            return *size;
    return itemSize;
}

UIEdgeInsets UICollectionViewFlowLayout::insetForSection(int section) const {
    if (auto* d = flowDelegate(collectionView()))
        if (auto inset = d->insetForSection(*collectionView(), section))
            return *inset;
    return sectionInset;
}

CGFloat UICollectionViewFlowLayout::lineSpacingForSection(int section) const {
    if (auto* d = flowDelegate(collectionView()))
        if (auto spacing = d->minimumLineSpacingForSection(*collectionView(), section))
            return *spacing;
    return minimumLineSpacing;
}

CGFloat UICollectionViewFlowLayout::interitemSpacingForSection(int section) const {
    if (auto* d = flowDelegate(collectionView()))
        if (auto spacing = d->minimumInteritemSpacingForSection(*collectionView(), section))
            return *spacing;
    return minimumInteritemSpacing;
}

CGSize UICollectionViewFlowLayout::headerSizeForSection(int section) const {
    if (auto* d = flowDelegate(collectionView()))
        if (auto size = d->referenceSizeForHeader(*collectionView(), section))
            return *size;
    return headerReferenceSize;
}

CGSize UICollectionViewFlowLayout::footerSizeForSection(int section) const {
    if (auto* d = flowDelegate(collectionView()))
        if (auto size = d->referenceSizeForFooter(*collectionView(), section))
            return *size;
    return footerReferenceSize;
}

void UICollectionViewFlowLayout::prepare() {
    // The caches are emptied before the null check, so a layout detached from its collection view
    // reports no elements and a zero content size instead of stale frames.
    cells_.clear();
    cellsByPath_.clear();
    supplementary_.clear();
    contentSize_ = {};
    UICollectionView* cv = collectionView();
    if (!cv)
        return;
    CGSize bounds = cv->bounds().size;
    // Remembered so that shouldInvalidateLayout() can tell a resize from a scroll.
    preparedFor_ = bounds;
    bool vertical = scrollDirection == UICollectionViewScrollDirection::vertical;
    CGFloat cross = vertical ? bounds.width : bounds.height;
    CGFloat position = 0;
    int sections = cv->numberOfSections();
    for (int s = 0; s < sections; ++s)
        position = placeSection(s, position, cross);
    contentSize_ = vertical ? CGSize{bounds.width, position} : CGSize{position, bounds.height};
}

// Places one section from start along the scroll axis and returns where the next one begins. It
// dereferences the collection view unchecked, so it may run only after prepare() has found one. A
// section without items still takes up its header, insets and footer.
CGFloat UICollectionViewFlowLayout::placeSection(int section, CGFloat start, CGFloat cross) {
    UICollectionView& cv = *collectionView();
    bool vertical = scrollDirection == UICollectionViewScrollDirection::vertical;
    auto mainOf = [vertical](CGSize s) { return vertical ? s.height : s.width; };
    auto crossOf = [vertical](CGSize s) { return vertical ? s.width : s.height; };
    auto rect = [vertical](CGFloat mainPos, CGFloat crossPos, CGSize size) {
        return vertical ? CGRect{crossPos, mainPos, size.width, size.height}
                        : CGRect{mainPos, crossPos, size.width, size.height};
    };
    CGFloat position = start;

    CGSize header = headerSizeForSection(section);
    // A zero extent along the scroll axis means no header: no attributes are created and the
    // position stays put.
    if (mainOf(header) > 0) {
        auto attributes =
            UICollectionViewLayoutAttributes::forSupplementaryView(elementKindSectionHeader, {section, 0});
        // The header spans the full cross extent and ignores the section inset; only its size
        // along the scroll axis is used.
        attributes->setFrame(vertical ? CGRect{0, position, cross, header.height}
                                      : CGRect{position, 0, header.width, cross});
        supplementary_.push_back(attributes);
        position += mainOf(header);
    }

    UIEdgeInsets inset = insetForSection(section);
    CGFloat lineSpacing = lineSpacingForSection(section);
    CGFloat interitem = interitemSpacingForSection(section);
    CGFloat crossStart = vertical ? inset.left : inset.top;
    // With a width of 320 and left and right insets of 10, items start at 10 and have 300 to
    // share.
    CGFloat available = cross - crossStart - (vertical ? inset.right : inset.bottom);
    position += vertical ? inset.top : inset.left;

    int count = cv.numberOfItems(section);
    int item = 0;
    bool firstLine = true;
    while (item < count) {
        std::vector<std::pair<int, CGSize>> line;
        CGFloat used = 0;
        while (item < count) {
            CGSize size = sizeForItem({section, item});
            // The interitem spacing is a minimum, used only to decide how many items fit. With 300
            // available, spacing 10 and items 90 wide, needed grows 90, 190, 290, then 390, so the
            // fourth item wraps.
            CGFloat needed = line.empty() ? crossOf(size) : used + interitem + crossOf(size);
            // The first item is accepted even if it is too wide; otherwise the line would stay
            // empty and the outer loop would never advance. The small tolerance keeps rounding
            // error from wrapping an exact fit.
            if (!line.empty() && needed > available + 1e-6)
                break;
            line.push_back({item, size});
            used = needed;
            ++item;
        }
        // Line spacing goes between lines only, not before the first or after the last.
        if (!firstLine)
            position += lineSpacing;
        firstLine = false;
        CGFloat lineLength = 0, itemsCross = 0;
        for (const auto& [_, size] : line) {
            lineLength = std::max(lineLength, mainOf(size));
            itemsCross += crossOf(size);
        }
        // The leftover space is shared out so that the line fills the available extent: three
        // items of 90 in 300 get gaps of 15 rather than the minimum 10. A lone item has no gap and
        // is centred instead.
        CGFloat gap = line.size() > 1 ? (available - itemsCross) / static_cast<CGFloat>(line.size() - 1) : 0;
        CGFloat crossPos = line.size() == 1 ? crossStart + (available - itemsCross) / 2 : crossStart;
        for (const auto& [index, size] : line) {
            auto attributes = UICollectionViewLayoutAttributes::forCell({section, index});
            // Items smaller than the line's largest are centred along the scroll axis: a 30-high
            // item in a 50-high line sits 10 lower.
            attributes->setFrame(rect(position + (lineLength - mainOf(size)) / 2, crossPos, size));
            cells_.push_back(attributes);
            // The list and the map hold the same attributes object, so a change made through one
            // shows in the other.
            cellsByPath_[{section, index}] = attributes;
            crossPos += crossOf(size) + gap;
        }
        position += lineLength;
    }
    position += vertical ? inset.bottom : inset.right;

    CGSize footer = footerSizeForSection(section);
    if (mainOf(footer) > 0) {
        auto attributes =
            UICollectionViewLayoutAttributes::forSupplementaryView(elementKindSectionFooter, {section, 0});
        attributes->setFrame(vertical ? CGRect{0, position, cross, footer.height}
                                      : CGRect{position, 0, footer.width, cross});
        supplementary_.push_back(attributes);
        position += mainOf(footer);
    }
    return position;
}

// Scans everything cached, and returns headers and footers ahead of cells regardless of their
// position on screen.
std::vector<LayoutAttributesPtr>
UICollectionViewFlowLayout::layoutAttributesForElements(const CGRect& rect) const {
    std::vector<LayoutAttributesPtr> found;
    for (const auto& attributes : supplementary_)
        if (attributes->frame().intersects(rect))
            found.push_back(attributes);
    for (const auto& attributes : cells_)
        if (attributes->frame().intersects(rect))
            found.push_back(attributes);
    return found;
}

LayoutAttributesPtr UICollectionViewFlowLayout::layoutAttributesForItem(IndexPath indexPath) const {
    auto it = cellsByPath_.find(indexPath);
    return it == cellsByPath_.end() ? nullptr : it->second;
}

LayoutAttributesPtr
UICollectionViewFlowLayout::layoutAttributesForSupplementaryView(const std::string& kind,
                                                                 IndexPath indexPath) const {
    for (const auto& attributes : supplementary_)
        if (attributes->elementKind == kind && attributes->indexPath == indexPath)
            return attributes;
    return nullptr;
}

// Only the size matters: scrolling moves the origin of the bounds and leaves the computed frames
// valid.
bool UICollectionViewFlowLayout::shouldInvalidateLayout(const CGRect& newBounds) const {
    return newBounds.size != preparedFor_;
}

} // namespace platform
