/*
 * Shows the cells and supplementary views that a layout places within the visible bounds, and
 * recycles those that leave them. Changes mark the layout as stale and request a layout pass;
 * layoutSubviews then loads the counts, prepares the layout and compares wanted elements with
 * those shown. Elements are keyed by kind and index path, with an empty kind for cells, and views
 * that disappear wait in queues for the next dequeue. Edits go through update, which gathers
 * nested batches and checks the new counts against the recorded changes once the outermost one
 * ends.
 */
#include "platform/uikit/UICollectionView.hpp"

#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <algorithm>

namespace platform {
namespace {

const std::string cellKind; // cells are keyed with an empty kind

// Gives cells a readable kind in error messages, as their key is empty.
std::string describeKind(const std::string& kind) {
    return kind.empty() ? "UICollectionElementKindCell" : kind;
}

} // namespace

void UICollectionViewLayout::invalidateLayout() {
    // Marking alone is enough here; the preparation runs in the view's next layout pass, so
    // several invalidations in a row cost one.
    needsPrepare_ = true;
    if (UICollectionView* cv = collectionView())
        cv->setNeedsLayout();
}

UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame) {
    setUp(std::move(layout));
}

UICollectionView::UICollectionView(const NSCoder& coder) : UIScrollView(coder) {
    setUp(nullptr);
}

UICollectionView::~UICollectionView() = default;

void UICollectionView::setUp(std::shared_ptr<UICollectionViewLayout> layout) {
    // A null layout, as on the coder path, is replaced by a flow layout, so layout_ can be used
    // without null checks.
    layout_ = layout ? std::move(layout) : std::make_shared<UICollectionViewFlowLayout>();
    layout_->collectionView_ = this;
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
    if (!layout)
        return;
    // The old layout's views are recycled, since the new one may use other kinds and positions.
    // Counts and selection belong to the data and stay.
    layout_ = std::move(layout);
    layout_->collectionView_ = this;
    layout_->needsPrepare_ = true;
    forgetShownElements();
    setNeedsLayout();
}

void UICollectionView::setDataSource(UICollectionViewDataSource* dataSource) {
    dataSource_ = dataSource;
    // Counts, shown views and selection came from the previous source, so they are discarded with
    // it.
    reloadData();
}

void UICollectionView::setDelegate(UICollectionViewDelegate* delegate) {
    delegate_ = delegate;
    // The scroll view base keeps its own delegate, so both must be set to the same object.
    UIScrollView::setDelegate(delegate);
    layout_->needsPrepare_ = true;
    setNeedsLayout();
}

void UICollectionView::registerCell(CellFactory factory, const std::string& reuseIdentifier) {
    // The wrapper turns a cell factory into one returning the common base type, so cells and
    // supplementary views can share a map. Registering an identifier again replaces its factory.
    factories_[{cellKind, reuseIdentifier}] =
        [factory = std::move(factory)]() -> std::shared_ptr<UICollectionReusableView> { return factory(); };
}

void UICollectionView::registerNib(const UINib& nib, const std::string& reuseIdentifier) {
    factories_[{cellKind, reuseIdentifier}] = [nib]() -> std::shared_ptr<UICollectionReusableView> {
        // The nib is loaded when a view is needed, so a wrong top level object is reported at the
        // first dequeue and not at registration.
        auto views = nib.instantiate(nullptr);
        auto cell = views.empty() ? nullptr : std::dynamic_pointer_cast<UICollectionViewCell>(views.front());
        if (!cell)
            fatalError(
                "invalid nib registered for identifier (" + nib.name() +
                ") - nib must contain exactly one top level object which must be a UICollectionViewCell");
        return cell;
    };
}

void UICollectionView::registerSupplementary(SupplementaryFactory factory, const std::string& kind,
                                             const std::string& reuseIdentifier) {
    factories_[{kind, reuseIdentifier}] = std::move(factory);
}

void UICollectionView::registerSupplementaryNib(const UINib& nib, const std::string& kind,
                                                const std::string& reuseIdentifier) {
    // Same check as for cells, but the object may be a reusable view of another kind.
    factories_[{kind, reuseIdentifier}] = [nib]() -> std::shared_ptr<UICollectionReusableView> {
        auto views = nib.instantiate(nullptr);
        auto view =
            views.empty() ? nullptr : std::dynamic_pointer_cast<UICollectionReusableView>(views.front());
        if (!view)
            fatalError(
                "invalid nib registered for identifier (" + nib.name() +
                ") - nib must contain exactly one top level object which must be a UICollectionReusableView");
        return view;
    };
}

// Takes a waiting view if there is one, otherwise builds a new one. An identifier without a
// registration ends in fatalError.
std::shared_ptr<UICollectionReusableView> UICollectionView::dequeue(const std::string& kind,
                                                                    const std::string& reuseIdentifier) {
    auto& queue = queues_[{kind, reuseIdentifier}];
    if (!queue.empty()) {
        auto view = queue.back();
        queue.pop_back();
        // Called for views that were shown before and may carry old content; fresh ones do not
        // need it.
        view->prepareForReuse();
        return view;
    }
    auto factory = factories_.find({kind, reuseIdentifier});
    if (factory == factories_.end())
        fatalError("could not dequeue a view of kind: " + describeKind(kind) + " with identifier " +
                   reuseIdentifier + " - must register a nib or a class for the identifier");
    auto view = factory->second();
    // recycle reads this identifier to pick the queue, so without it the view would return to the
    // wrong one.
    view->reuseIdentifier_ = reuseIdentifier;
    return view;
}

std::shared_ptr<UICollectionViewCell>
UICollectionView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath indexPath) {
    (void)indexPath;
    // A supplementary factory can be registered under the empty kind, so the type is checked
    // before the view is treated as a cell.
    auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(dequeue(cellKind, reuseIdentifier));
    if (!cell)
        fatalError("the view registered for identifier " + reuseIdentifier +
                   " is not a UICollectionViewCell");
    return cell;
}

std::shared_ptr<UICollectionReusableView>
UICollectionView::dequeueReusableSupplementaryView(const std::string& kind,
                                                   const std::string& reuseIdentifier, IndexPath indexPath) {
    (void)indexPath;
    return dequeue(kind, reuseIdentifier);
}

// Counts are asked for once and cached until reloadData or a batch resets them. The rest of the
// view works from this snapshot, which is also what a batch compares against.
void UICollectionView::loadCountsIfNeeded() {
    if (counts_)
        return;
    // Filled before the data source is asked, so a source that calls back for the counts finds an
    // empty list instead of recursing. Without a source the list stays empty.
    counts_.emplace();
    UICollectionViewDataSource* ds = dataSource_.get();
    if (!ds)
        return;
    // A negative answer is treated as zero.
    int sections = std::max(0, ds->numberOfSections(*this));
    for (int s = 0; s < sections; ++s)
        counts_->push_back(std::max(0, ds->numberOfItems(*this, s)));
}

int UICollectionView::numberOfSections() {
    loadCountsIfNeeded();
    return static_cast<int>(counts_->size());
}

int UICollectionView::numberOfItems(int section) {
    loadCountsIfNeeded();
    // Sections out of range have zero items, so callers can test an index path without checking
    // the section first.
    if (section < 0 || section >= static_cast<int>(counts_->size()))
        return 0;
    return (*counts_)[static_cast<std::size_t>(section)];
}

void UICollectionView::reloadData() {
    counts_.reset();
    layout_->needsPrepare_ = true;
    forgetShownElements();
    selected_.clear();
    setNeedsLayout();
}

void UICollectionView::forgetShownElements() {
    // Moved aside first, because recycle calls the delegate, which may query this view. The clear
    // gives the moved-from container a defined, empty state.
    auto shown = std::move(shown_);
    shown_.clear();
    for (auto& [key, element] : shown)
        recycle(key, std::move(element));
}

void UICollectionView::recycle(const ElementKey& key, Shown shown) {
    // The view leaves the hierarchy and joins its queue before the delegate hears of it.
    // Supplementary views are queued too, but no callback is sent for them.
    shown.view->removeFromSuperview();
    queues_[{key.first, shown.view->reuseIdentifier()}].push_back(shown.view);
    if (key.first.empty())
        if (UICollectionViewDelegate* d = delegate_.get())
            if (auto* cell = dynamic_cast<UICollectionViewCell*>(shown.view.get()))
                d->didEndDisplayingCell(*this, *cell, key.second);
}

void UICollectionView::prepareLayoutIfNeeded() {
    loadCountsIfNeeded();
    if (!layout_->needsPrepare_)
        return;
    // Cleared before prepare, so an invalidation made during the preparation is kept for the next
    // pass and not lost.
    layout_->needsPrepare_ = false;
    layout_->prepare();
    // The content size depends on what prepare computed, so it must be read afterwards.
    setContentSize(layout_->collectionViewContentSize());
}

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // The layout is asked on each pass, since scrolling changes the bounds and some layouts depend
    // on them.
    if (layout_->shouldInvalidateLayout(bounds()))
        layout_->needsPrepare_ = true;
    prepareLayoutIfNeeded();
    // Needs a prepared layout and loaded counts, hence the order.
    updateVisibleElements();
}

// Compares what the layout wants with what is shown: first gathers the wanted elements, then
// recycles those no longer wanted, then updates or creates the rest in the layout's order.
void UICollectionView::updateVisibleElements() {
    CGRect visible = bounds();
    std::map<ElementKey, LayoutAttributesPtr> wanted;
    std::vector<ElementKey> order;
    for (const auto& attributes : layout_->layoutAttributesForElements(visible)) {
        // A layout may return more than was asked for, so elements outside the bounds are filtered
        // out here.
        if (!attributes || !attributes->frame().intersects(visible))
            continue;
        bool isCell = attributes->category == UICollectionElementCategory::cell;
        ElementKey key{isCell ? cellKind : attributes->elementKind, attributes->indexPath};
        // Cells past the current counts are skipped, so the data source is not asked for items
        // beyond the numbers it gave.
        if (isCell && (attributes->indexPath.section >= numberOfSections() ||
                       attributes->indexPath.item >= numberOfItems(attributes->indexPath.section)))
            continue;
        // The first attributes for a key win, and order keeps the layout's sequence, which the map
        // would lose.
        if (wanted.emplace(key, attributes).second)
            order.push_back(key);
    }
    // Recycling comes before creation, so a cell scrolled out in this pass can be dequeued for one
    // scrolling in.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (wanted.count(it->first)) {
            ++it;
            continue;
        }
        // Key and element are taken out before the erase, which destroys the entry. The iterator
        // then comes from erase, as the old one is no longer valid.
        auto key = it->first;
        auto element = std::move(it->second);
        it = shown_.erase(it);
        recycle(key, std::move(element));
    }
    UICollectionViewDataSource* ds = dataSource_.get();
    for (const auto& key : order) {
        const auto& attributes = wanted[key];
        auto found = shown_.find(key);
        if (found != shown_.end()) {
            // An element that stays keeps its view, and new attributes are applied just when they
            // differ.
            if (!found->second.attributes->isEqual(*attributes))
                found->second.view->apply(*attributes);
            found->second.attributes = attributes;
            continue;
        }
        // Creating views needs a data source; with none there is nothing further to show.
        if (!ds)
            break;
        std::shared_ptr<UICollectionReusableView> view;
        if (key.first.empty()) {
            auto cell = ds->cellForItem(*this, key.second);
            if (!cell)
                fatalError("the data source returned no cell for the item at section " +
                           std::to_string(key.second.section) + ", item " + std::to_string(key.second.item));
            // A recycled cell may still carry the selection of its previous item, so the flag is
            // set both ways from selected_.
            cell->setSelected(selected_.count(key.second) > 0);
            view = cell;
        } else {
            view = ds->viewForSupplementaryElement(*this, key.first, key.second);
            // Supplementary views are optional: a null is skipped and asked for again in the next
            // pass, whereas a missing cell is fatal.
            if (!view)
                continue;
        }
        // Placed and recorded before it is added, so the delegate call below finds the cell
        // through cellForItem.
        view->apply(*attributes);
        shown_[key] = {view, attributes};
        addSubview(view);
        if (key.first.empty())
            if (UICollectionViewDelegate* d = delegate_.get())
                d->willDisplayCell(*this, *static_cast<UICollectionViewCell*>(view.get()), key.second);
    }
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& [key, element] : shown_)
        if (key.first.empty())
            cells.push_back(std::static_pointer_cast<UICollectionViewCell>(element.view));
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [key, element] : shown_)
        if (key.first.empty())
            paths.push_back(key.second);
    return paths;
}

UICollectionViewCell* UICollectionView::cellForItem(IndexPath indexPath) const {
    // Finds shown cells only; an item outside the visible bounds gives null even though it exists.
    auto it = shown_.find({cellKind, indexPath});
    return it == shown_.end() ? nullptr : static_cast<UICollectionViewCell*>(it->second.view.get());
}

std::optional<IndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell* cell) const {
    for (const auto& [key, element] : shown_)
        if (key.first.empty() && element.view.get() == cell)
            return key.second;
    return std::nullopt;
}

std::optional<IndexPath> UICollectionView::indexPathForItem(CGPoint point) const {
    // The query uses a 1 by 1 rectangle, which can also touch a neighbor, so the frame must
    // contain the point itself.
    for (const auto& attributes : layout_->layoutAttributesForElements({point.x, point.y, 1, 1}))
        if (attributes->category == UICollectionElementCategory::cell && attributes->frame().contains(point))
            return attributes->indexPath;
    return std::nullopt;
}

UICollectionReusableView* UICollectionView::supplementaryView(const std::string& kind,
                                                              IndexPath indexPath) const {
    auto it = shown_.find({kind, indexPath});
    return it == shown_.end() ? nullptr : it->second.view.get();
}

LayoutAttributesPtr UICollectionView::layoutAttributesForItem(IndexPath indexPath) {
    // Makes sure the layout is current, so positions can be asked for before the first layout
    // pass.
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForItem(indexPath);
}

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const {
    // Returns a copy, which lets callers deselect items while looping over it.
    return {selected_.begin(), selected_.end()};
}

// Selection from code: the delegate is not told, and no path means clearing the selection. In
// single selection mode the other items are deselected first.
void UICollectionView::selectItem(std::optional<IndexPath> indexPath, bool animated,
                                  unsigned scrollPosition) {
    if (!indexPath) {
        for (IndexPath p : indexPathsForSelectedItems())
            deselectItem(p, false);
        return;
    }
    if (!allowsMultipleSelection_)
        for (IndexPath p : indexPathsForSelectedItems())
            if (p != *indexPath)
                deselectItem(p, false);
    selected_.insert(*indexPath);
    // Items off screen have no cell; updateVisibleElements sets their flag when they appear.
    if (UICollectionViewCell* cell = cellForItem(*indexPath))
        cell->setSelected(true);
    if (scrollPosition != scrollPositionNone)
        scrollToItem(*indexPath, scrollPosition, animated);
}

void UICollectionView::deselectItem(IndexPath indexPath, bool animated) {
    (void)animated;
    selected_.erase(indexPath);
    if (UICollectionViewCell* cell = cellForItem(indexPath))
        cell->setSelected(false);
}

// Selection as if tapped: the delegate is asked first and told afterwards, unlike with selectItem.
// Paths out of range are ignored.
void UICollectionView::userSelectItem(IndexPath indexPath) {
    if (!allowsSelection_ || indexPath.section < 0 || indexPath.section >= numberOfSections() ||
        indexPath.item < 0 || indexPath.item >= numberOfItems(indexPath.section))
        return;
    UICollectionViewDelegate* d = delegate_.get();
    // With multiple selection a second tap removes the item, without asking shouldSelectItem.
    if (allowsMultipleSelection_ && selected_.count(indexPath)) {
        deselectItem(indexPath, true);
        if (d)
            d->didDeselectItem(*this, indexPath);
        return;
    }
    if (d && !d->shouldSelectItem(*this, indexPath))
        return;
    if (!allowsMultipleSelection_) {
        for (IndexPath p : indexPathsForSelectedItems()) {
            if (p == indexPath)
                continue;
            deselectItem(p, true);
            // The delegate is read again after each callback, because a callback may have replaced
            // or cleared it.
            if (UICollectionViewDelegate* current = delegate_.get())
                current->didDeselectItem(*this, p);
        }
    }
    // An item already selected in single mode passes through here again, so didSelectItem is sent
    // for a repeated tap as well.
    selectItem(indexPath, true, scrollPositionNone);
    if (UICollectionViewDelegate* current = delegate_.get())
        current->didSelectItem(*this, indexPath);
}

// Top, centered and bottom are tried in that order, and an axis without a flag keeps its offset.
// For a frame at y 500, 100 high, in a view 400 high, top gives 500, centered 550 - 200 = 350 and
// bottom 600 - 400 = 200.
void UICollectionView::scrollToItem(IndexPath indexPath, unsigned scrollPosition, bool animated) {
    auto attributes = layoutAttributesForItem(indexPath);
    if (!attributes)
        return;
    CGRect frame = attributes->frame();
    CGSize size = bounds().size;
    CGPoint offset = contentOffset();
    if (scrollPosition & scrollPositionTop)
        offset.y = frame.minY();
    else if (scrollPosition & scrollPositionCenteredVertically)
        offset.y = frame.midY() - size.height / 2;
    else if (scrollPosition & scrollPositionBottom)
        offset.y = frame.maxY() - size.height;
    if (scrollPosition & scrollPositionLeft)
        offset.x = frame.minX();
    else if (scrollPosition & scrollPositionCenteredHorizontally)
        offset.x = frame.midX() - size.width / 2;
    else if (scrollPosition & scrollPositionRight)
        offset.x = frame.maxX() - size.width;
    CGPoint min = minimumContentOffset(), max = maximumContentOffset();
    // Clamped to the scrollable range, so an item near an end may not reach the requested
    // position.
    setContentOffset({std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)}, animated);
}

CGPoint UICollectionView::restingOffset(CGPoint offset, CGPoint velocity) const {
    // The scroll view proposes where the movement ends, and the layout has the last word, for
    // example to settle on an item.
    CGPoint proposed = UIScrollView::restingOffset(offset, velocity);
    return layout_->targetContentOffset(proposed, velocity);
}

// Runs record against a shared batch and finishes it when the outermost call returns. Inserts made
// inside performBatchUpdates arrive here at depth 1, so they add to the same batch and are not
// checked one by one.
void UICollectionView::update(const std::function<void(Batch&)>& record) {
    bool outer = batchDepth_ == 0;
    if (outer) {
        batch_ = Batch{};
        // Copied before record runs, since the updates inside may change the data. It is empty if
        // the counts were not loaded yet, and then finishBatch has nothing to compare.
        batch_.startCounts = counts_;
    }
    ++batchDepth_;
    record(batch_);
    --batchDepth_;
    if (outer)
        finishBatch();
}

void UICollectionView::finishBatch() {
    // Drops the cache so that the data source is asked for its new numbers; the old ones live on
    // in startCounts.
    counts_.reset();
    loadCountsIfNeeded();
    if (batch_.startCounts) {
        const std::vector<int>& before = *batch_.startCounts;
        const std::vector<int>& after = *counts_;
        // With 3 sections before, 2 inserted and 1 deleted, the data source must now report 4.
        int expectedSections =
            static_cast<int>(before.size()) + batch_.insertedSections - batch_.deletedSections;
        if (static_cast<int>(after.size()) != expectedSections)
            fatalError("Invalid update: invalid number of sections. The number of sections contained in the "
                       "collection view after the update (" +
                       std::to_string(after.size()) +
                       ") must be equal to the number of sections contained in the "
                       "collection view before the update (" +
                       std::to_string(before.size()) +
                       "), plus or minus the number of sections inserted or deleted (" +
                       std::to_string(batch_.insertedSections) + " inserted, " +
                       std::to_string(batch_.deletedSections) + " deleted).");
        // Items are compared section by section at the same index, which makes sense only if
        // sections were not added, removed, moved or reloaded.
        if (batch_.insertedSections == 0 && batch_.deletedSections == 0 && !batch_.sectionsReshaped) {
            for (std::size_t s = 0; s < after.size(); ++s) {
                int section = static_cast<int>(s);
                int inserted = batch_.inserted[section], deleted = batch_.deleted[section];
                // A section of 5 items with 2 inserted and 1 deleted must now hold 6.
                if (after[s] != before[s] + inserted - deleted)
                    fatalError(
                        "Invalid update: invalid number of items in section " + std::to_string(s) +
                        ". The number of items contained in an existing section after the update (" +
                        std::to_string(after[s]) +
                        ") must be equal to the number of items contained in that section before the update "
                        "(" +
                        std::to_string(before[s]) +
                        "), plus or minus the number of items inserted or deleted from that section (" +
                        std::to_string(inserted) + " inserted, " + std::to_string(deleted) + " deleted).");
            }
        }
    }
    // Selected paths beyond the new counts are dropped, so later code does not meet items that are
    // gone.
    std::erase_if(selected_, [this](const IndexPath& p) {
        return p.section >= numberOfSections() || p.item >= numberOfItems(p.section);
    });
    // The shown elements are rebuilt from the new data in the next layout pass instead of being
    // moved one by one.
    layout_->needsPrepare_ = true;
    forgetShownElements();
    setNeedsLayout();
}

void UICollectionView::insertItems(const std::vector<IndexPath>& indexPaths) {
    update([&](Batch& b) {
        // Just the number per section is recorded; the item positions play no part in the check.
        for (IndexPath p : indexPaths)
            ++b.inserted[p.section];
    });
}

void UICollectionView::deleteItems(const std::vector<IndexPath>& indexPaths) {
    update([&](Batch& b) {
        for (IndexPath p : indexPaths)
            ++b.deleted[p.section];
    });
}

void UICollectionView::reloadItems(const std::vector<IndexPath>& indexPaths) {
    (void)indexPaths;
    // The batch records nothing, yet finishing it rebuilds the visible cells. The item counts must
    // therefore be unchanged.
    update([](Batch&) {});
}

void UICollectionView::moveItem(IndexPath from, IndexPath to) {
    // A move is counted as a delete and an insert. Within one section they cancel out; between
    // sections of 3 and 2 items the result must be 2 and 3.
    update([&](Batch& b) {
        ++b.deleted[from.section];
        ++b.inserted[to.section];
    });
}

void UICollectionView::insertSections(const std::vector<int>& sections) {
    update([&](Batch& b) { b.insertedSections += static_cast<int>(sections.size()); });
}

void UICollectionView::deleteSections(const std::vector<int>& sections) {
    update([&](Batch& b) { b.deletedSections += static_cast<int>(sections.size()); });
}

void UICollectionView::reloadSections(const std::vector<int>& sections) {
    // Reloading may change a section's item count, so the item check is switched off for the
    // batch. The number of sections must still match.
    update([&](Batch& b) { b.sectionsReshaped = b.sectionsReshaped || !sections.empty(); });
}

void UICollectionView::moveSection(int from, int to) {
    // Moving a section shifts the indices of others, so the item check is skipped here too, unless
    // both positions are equal.
    update([&](Batch& b) { b.sectionsReshaped = b.sectionsReshaped || from != to; });
}

void UICollectionView::performBatchUpdates(const std::function<void()>& updates,
                                           std::function<void(bool)> completion) {
    update([&](Batch&) {
        if (updates)
            updates();
    });
    // Runs before this call returns and reports true. The visible cells are not rebuilt yet, as
    // that waits for the next layout pass, and inside another batch the counts have not been
    // checked either.
    if (completion)
        completion(true);
}

} // namespace platform
