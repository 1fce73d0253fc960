/*
 * Shows the rows and sections of a data source while keeping cells only for the part in view.
 * Heights are measured once into geometry_, which stays valid until a reload, a change of width or
 * a new table header or footer clears it. Each layout pass fills it again if needed, then compares
 * the rows in view with shownRows_, retires cells that left and asks for the missing ones. Retired
 * cells wait in queues_ under their reuse identifier, where dequeueReusableCell finds them.
 * Selection is stored as an index path, apart from the cells, so it survives scrolling.
 */
#include "platform/uikit/UITableView.hpp"

#include "UITableViewIndex.hpp"
#include "platform/uikit/FatalError.hpp"

#include <algorithm>

namespace platform {
namespace {

// The plain header a section with a title gets.
std::shared_ptr<UIView> titleHeader(const std::string& title) {
    auto header = std::make_shared<UIView>();
    header->setBackgroundColor(UIColor::rgb255(242, 242, 247));
    auto label = std::make_shared<UILabel>(CGRect{16, 0, 0, 0});
    label->setText(title);
    label->setFont(UIFont::boldSystemFont(15));
    label->setAutoresizingMask(flexibleWidth | flexibleHeight);
    header->addSubview(label);
    return header;
}

} // namespace

UITableView::UITableView(const CGRect& frame, UITableViewStyle style) : UIScrollView(frame), style_(style) {
    setUp();
}

UITableView::UITableView(const NSCoder& coder) : UIScrollView(coder) {
    setUp();
}

UITableView::~UITableView() = default;

void UITableView::setUp() {
    setBackgroundColor(style_ == UITableViewStyle::plain ? UIColor::white() : UIColor::rgb255(242, 242, 247));
}

void UITableView::setDataSource(UITableViewDataSource* dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

// The delegate is stored twice: here with its table type for the row callbacks, and in the base
// class for the scrolling ones.
void UITableView::setDelegate(UITableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    UIScrollView::setDelegate(delegate);
    reloadData();
}

void UITableView::setRowHeight(CGFloat height) {
    rowHeight_ = height;
    reloadData();
}

void UITableView::setSectionHeaderHeight(CGFloat height) {
    sectionHeaderHeight_ = height;
    reloadData();
}

void UITableView::setSectionFooterHeight(CGFloat height) {
    sectionFooterHeight_ = height;
    reloadData();
}

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
    if (tableHeaderView_)
        tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_)
        addSubview(tableHeaderView_);
    // Only the geometry is dropped. Shown cells stay and get their shifted frames in the next
    // layout pass.
    geometry_.reset();
    setNeedsLayout();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
    if (tableFooterView_)
        tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_)
        addSubview(tableFooterView_);
    geometry_.reset();
    setNeedsLayout();
}

void UITableView::registerCell(std::function<std::shared_ptr<UITableViewCell>()> factory,
                               const std::string& reuseIdentifier) {
    factories_[reuseIdentifier] = std::move(factory);
}

void UITableView::registerNib(const UINib& nib, const std::string& reuseIdentifier) {
    // The factory captures the nib and the identifier by value, since it runs later, whenever the
    // queue for that identifier is empty.
    factories_[reuseIdentifier] = [nib, reuseIdentifier]() -> std::shared_ptr<UITableViewCell> {
        auto views = nib.instantiate(nullptr);
        auto cell = views.empty() ? nullptr : std::dynamic_pointer_cast<UITableViewCell>(views.front());
        if (!cell)
            fatalError(
                "invalid nib registered for identifier (" + reuseIdentifier +
                ") - nib must contain exactly one top level object which must be a UITableViewCell instance");
        return cell;
    };
}

// A waiting cell is preferred, the last one retired first, and it is reset by prepareForReuse
// before it is handed out. Otherwise the registered factory builds a new one. With neither, the
// result is null, and the caller has to create the cell.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier) {
    auto& queue = queues_[reuseIdentifier];
    if (!queue.empty()) {
        auto cell = queue.back();
        queue.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto factory = factories_.find(reuseIdentifier);
    if (factory == factories_.end())
        return nullptr;
    auto cell = factory->second();
    // Stamped here because a factory need not set it. The identifier decides which queue the cell
    // joins when it leaves the screen.
    cell->reuseIdentifier_ = reuseIdentifier;
    return cell;
}

// The strict form: an identifier with no waiting cell and no factory is a fatal error here, not a
// null result.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                                  IndexPath indexPath) {
    (void)indexPath;
    auto cell = dequeueReusableCell(reuseIdentifier);
    if (!cell)
        fatalError("unable to dequeue a cell with identifier " + reuseIdentifier +
                   " - must register a nib or a class for the identifier");
    return cell;
}

// Nothing is asked for rows at this point; the next layout pass or geometry query does that.
// Several setters in a row therefore measure the rows once. The selection is lost, since its path
// may mean another row in the new data.
void UITableView::reloadData() {
    geometry_.reset();
    forgetShownRows();
    selected_.reset();
    reloadSectionIndexTitles();
    setNeedsLayout();
}

std::vector<std::string> UITableView::sectionIndexTitles() const {
    return sectionIndex_ ? sectionIndex_->titles() : std::vector<std::string>{};
}

void UITableView::reloadSectionIndexTitles() {
    UITableViewDataSource* ds = dataSource_.get();
    std::vector<std::string> titles = ds ? ds->sectionIndexTitles(*this) : std::vector<std::string>{};
    // No titles means no strip at all, so the other methods can take a null sectionIndex_ as "no
    // index".
    if (titles.empty()) {
        if (sectionIndex_)
            sectionIndex_->removeFromSuperview();
        sectionIndex_.reset();
        return;
    }
    if (!sectionIndex_) {
        UITableView* table = this; // the index lives inside the table
        sectionIndex_ = std::make_shared<detail::UITableViewIndex>(
            [table](int position) { table->touchSectionIndex(position); });
        addSubview(sectionIndex_);
    }
    sectionIndex_->setTitleColor(sectionIndexColor_.value_or(UIColor::rgb255(0, 122, 255)));
    sectionIndex_->setBackgroundColor(sectionIndexBackgroundColor_);
    sectionIndex_->setTitles(std::move(titles));
    setNeedsLayout();
}

UIButton* UITableView::sectionIndexEntry(std::size_t position) const {
    return sectionIndex_ ? sectionIndex_->entry(position) : nullptr;
}

UIView* UITableView::sectionIndexView() const {
    return sectionIndex_.get();
}

void UITableView::setSectionIndexColor(UIColor color) {
    sectionIndexColor_ = color;
    if (sectionIndex_)
        sectionIndex_->setTitleColor(color);
}

void UITableView::setSectionIndexBackgroundColor(std::optional<UIColor> color) {
    sectionIndexBackgroundColor_ = color;
    if (sectionIndex_)
        sectionIndex_->setBackgroundColor(color);
}

void UITableView::touchSectionIndex(int position) {
    UITableViewDataSource* ds = dataSource_.get();
    const std::vector<std::string> titles = sectionIndexTitles();
    if (!ds || position < 0 || static_cast<std::size_t>(position) >= titles.size())
        return;
    // The data source maps the title to a section, because titles and sections need not match one
    // to one. Its answer is checked against the geometry before use.
    const int section =
        ds->sectionForSectionIndexTitle(*this, titles[static_cast<std::size_t>(position)], position);
    computeGeometryIfNeeded();
    if (section < 0 || static_cast<std::size_t>(section) >= geometry_->size())
        return;
    // Read after the geometry is up to date, since computing it sets the content size. Clamping
    // stops a section near the end from scrolling past it: a header at 900 with a largest offset
    // of 700 scrolls to 700.
    CGPoint min = minimumContentOffset(), max = maximumContentOffset();
    setContentOffset({contentOffset().x,
                      std::clamp((*geometry_)[static_cast<std::size_t>(section)].headerTop, min.y, max.y)},
                     false);
}

void UITableView::layoutSectionIndex() {
    if (!sectionIndex_)
        return;
    // The bounds move with the content offset, so a frame taken from them on every layout pass
    // holds the strip still at the right edge while the rows scroll.
    const CGRect visible = bounds();
    sectionIndex_->setFrame({visible.maxX() - detail::UITableViewIndex::width, visible.minY(),
                             detail::UITableViewIndex::width, visible.height()});
    // Cells added during this pass are newer subviews and would otherwise cover the strip.
    bringSubviewToFront(sectionIndex_.get());
}

int UITableView::numberOfSections() {
    computeGeometryIfNeeded();
    return static_cast<int>(geometry_->size());
}

int UITableView::numberOfRows(int section) {
    computeGeometryIfNeeded();
    if (section < 0 || section >= static_cast<int>(geometry_->size()))
        return 0;
    return static_cast<int>((*geometry_)[static_cast<std::size_t>(section)].rowHeights.size());
}

// The delegate's height for the row wins, then the table's rowHeight_. The automatic value becomes
// 44 in both cases; no cell is measured.
CGFloat UITableView::heightForRow(IndexPath indexPath) {
    if (UITableViewDelegate* d = tableDelegate_.get())
        if (auto h = d->heightForRow(*this, indexPath))
            return *h == automaticDimension ? 44 : *h;
    return rowHeight_ == automaticDimension ? 44 : rowHeight_;
}

// Walks down the table once with y as the running top edge. With a table header of 50, a section
// header of 28 and three rows of 44, the section starts at 50, its rows at 78, 122 and 166, and
// its footer at 210. Negative heights and counts are taken as zero, so the tops never run
// backwards.
void UITableView::computeGeometryIfNeeded() {
    if (geometry_)
        return;
    // Filled in before the callbacks run, so one that asks for the number of sections or rows gets
    // the part measured so far and does not start the computation again.
    geometry_.emplace();
    UITableViewDataSource* ds = dataSource_.get();
    UITableViewDelegate* d = tableDelegate_.get();
    CGFloat width = bounds().width();
    CGFloat y = 0;
    if (tableHeaderView_) {
        tableHeaderView_->setFrame({0, 0, width, tableHeaderView_->frame().height()});
        y = tableHeaderView_->frame().height();
    }
    int sections = ds ? std::max(0, ds->numberOfSections(*this)) : 0;
    for (int s = 0; s < sections; ++s) {
        RowGeometry g;
        g.headerTop = y;
        std::optional<CGFloat> header = d ? d->heightForHeader(*this, s) : std::nullopt;
        // With no height from the delegate, the section gets the default header height only if
        // there is a view or a title to show, and otherwise takes no space.
        if (!header) {
            bool hasHeader = (d && d->viewForHeader(*this, s)) || ds->titleForHeader(*this, s);
            header = hasHeader ? sectionHeaderHeight_ : 0;
        }
        g.headerHeight = std::max<CGFloat>(0, *header);
        y += g.headerHeight;
        int rows = std::max(0, ds->numberOfRows(*this, s));
        for (int r = 0; r < rows; ++r) {
            CGFloat h = std::max<CGFloat>(0, heightForRow({s, r}));
            g.rowTops.push_back(y);
            g.rowHeights.push_back(h);
            y += h;
        }
        g.footerTop = y;
        std::optional<CGFloat> footer = d ? d->heightForFooter(*this, s) : std::nullopt;
        // Footers have no title fallback, so only a view from the delegate gives them the default
        // height.
        if (!footer)
            footer = d && d->viewForFooter(*this, s) ? sectionFooterHeight_ : 0;
        g.footerHeight = std::max<CGFloat>(0, *footer);
        y += g.footerHeight;
        geometry_->push_back(std::move(g));
    }
    if (tableFooterView_) {
        tableFooterView_->setFrame({0, y, width, tableFooterView_->frame().height()});
        y += tableFooterView_->frame().height();
    }
    // The width stored here is also what layoutSubviews compares with the bounds to notice a
    // resize.
    setContentSize({width, y});
}

// A path outside the table gives an empty rectangle at the origin.
CGRect UITableView::rectForRow(IndexPath indexPath) {
    computeGeometryIfNeeded();
    if (indexPath.section < 0 || indexPath.section >= numberOfSections() || indexPath.row() < 0 ||
        indexPath.row() >= numberOfRows(indexPath.section))
        return {};
    const RowGeometry& g = (*geometry_)[static_cast<std::size_t>(indexPath.section)];
    auto r = static_cast<std::size_t>(indexPath.row());
    return {0, g.rowTops[r], bounds().width(), g.rowHeights[r]};
}

// Cells go back to their queues for reuse, but header and footer views are let go and requested
// again.
void UITableView::forgetShownRows() {
    for (auto& [path, cell] : shownRows_) {
        cell->removeFromSuperview();
        queues_[cell->reuseIdentifier()].push_back(cell);
    }
    shownRows_.clear();
    for (auto& [key, view] : shownHeaders_)
        view->removeFromSuperview();
    shownHeaders_.clear();
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    bool widthChanged = contentSize().width != bounds().width();
    // Row heights may depend on the width, so a new width discards both the measurements and the
    // shown cells, and the rows in view are requested afresh.
    if (widthChanged) {
        geometry_.reset();
        forgetShownRows();
    }
    computeGeometryIfNeeded();
    updateVisibleRows();
    layoutSectionIndex();
}

// Works in three steps: collect the frames that meet the visible area, retire what is no longer
// among them, then add what is missing. geometry_ must be filled before the call, as it is read
// without a check.
void UITableView::updateVisibleRows() {
    CGRect visible = bounds();
    CGFloat width = visible.width();
    UITableViewDataSource* ds = dataSource_.get();
    UITableViewDelegate* d = tableDelegate_.get();

    std::map<IndexPath, CGRect> rows;
    // The flag in the key tells the footer (true) from the header (false) of the same section.
    std::map<std::pair<int, bool>, CGRect> headers;
    for (std::size_t s = 0; s < geometry_->size(); ++s) {
        const RowGeometry& g = (*geometry_)[s];
        int section = static_cast<int>(s);
        CGRect header{0, g.headerTop, width, g.headerHeight};
        if (header.intersects(visible))
            headers[{section, false}] = header;
        CGRect footer{0, g.footerTop, width, g.footerHeight};
        if (footer.intersects(visible))
            headers[{section, true}] = footer;
        for (std::size_t r = 0; r < g.rowHeights.size(); ++r) {
            CGRect row{0, g.rowTops[r], width, g.rowHeights[r]};
            if (row.intersects(visible))
                rows[{section, static_cast<int>(r)}] = row;
        }
    }

    // Retiring comes before any request for cells, so a cell that has just left one edge can be
    // reused in the same pass for the row entering at the other.
    for (auto it = shownRows_.begin(); it != shownRows_.end();) {
        if (rows.count(it->first)) {
            ++it;
            continue;
        }
        it->second->removeFromSuperview();
        queues_[it->second->reuseIdentifier()].push_back(it->second);
        it = shownRows_.erase(it);
    }
    for (auto it = shownHeaders_.begin(); it != shownHeaders_.end();) {
        if (headers.count(it->first)) {
            ++it;
            continue;
        }
        it->second->removeFromSuperview();
        it = shownHeaders_.erase(it);
    }
    // With the data source gone, views that moved out of sight are still retired, but nothing new
    // can be requested.
    if (!ds)
        return;
    for (const auto& [path, frame] : rows) {
        auto found = shownRows_.find(path);
        // A row that stays in view keeps its cell and only gets its frame again, in case the
        // geometry has changed.
        if (found != shownRows_.end()) {
            found->second->setFrame(frame);
            continue;
        }
        auto cell = ds->cellForRow(*this, path);
        if (!cell)
            fatalError("the table view's data source returned no cell for section " +
                       std::to_string(path.section) + ", row " + std::to_string(path.row()));
        cell->setFrame(frame);
        // Set both ways, because a reused cell may still carry the state of the row it showed
        // before.
        cell->setSelected(selected_ == path, false);
        // Recorded before willDisplayCell, so a delegate that looks up the cell by its path finds
        // it.
        shownRows_[path] = cell;
        addSubview(cell);
        if (d)
            d->willDisplayCell(*this, *cell, path);
    }
    for (const auto& [key, frame] : headers) {
        auto found = shownHeaders_.find(key);
        if (found != shownHeaders_.end()) {
            found->second->setFrame(frame);
            continue;
        }
        std::shared_ptr<UIView> view;
        if (d)
            view = key.second ? d->viewForFooter(*this, key.first) : d->viewForHeader(*this, key.first);
        // A title is used only for headers, and only when the delegate supplies no view.
        if (!view && !key.second)
            if (auto title = ds->titleForHeader(*this, key.first))
                view = titleHeader(*title);
        // A section with a header or footer height but no view leaves a gap. It is not recorded,
        // so the delegate is asked again on the next layout pass.
        if (!view)
            continue;
        view->setFrame(frame);
        shownHeaders_[key] = view;
        addSubview(view);
    }
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const auto& [path, cell] : shownRows_)
        cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : shownRows_)
        paths.push_back(path);
    return paths;
}

// Null means the row has no cell at the moment, not that the row does not exist.
UITableViewCell* UITableView::cellForRow(IndexPath indexPath) const {
    auto it = shownRows_.find(indexPath);
    return it == shownRows_.end() ? nullptr : it->second.get();
}

std::optional<IndexPath> UITableView::indexPathForCell(const UITableViewCell* cell) const {
    for (const auto& [path, shown] : shownRows_)
        if (shown.get() == cell)
            return path;
    return std::nullopt;
}

std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
    return selected_;
}

// Changes the selection without telling the delegate; userSelectRow does that. A row out of sight
// only has its path stored, and its cell is marked when it is created. Passing no path clears the
// selection.
void UITableView::selectRow(std::optional<IndexPath> indexPath, bool animated) {
    if (selected_)
        if (UITableViewCell* cell = cellForRow(*selected_))
            cell->setSelected(false, animated);
    selected_ = indexPath;
    if (selected_)
        if (UITableViewCell* cell = cellForRow(*selected_))
            cell->setSelected(true, animated);
}

void UITableView::deselectRow(IndexPath indexPath, bool animated) {
    if (selected_ != indexPath)
        return;
    if (UITableViewCell* cell = cellForRow(indexPath))
        cell->setSelected(false, animated);
    selected_.reset();
}

// The path taken by a user's tap. The delegate may refuse before anything changes; then the
// previous row is deselected and reported, and the new one selected and reported. Tapping the
// selected row again skips the deselection but still sends didSelectRow.
void UITableView::userSelectRow(IndexPath indexPath) {
    if (!allowsSelection_ || indexPath.section < 0 || indexPath.section >= numberOfSections() ||
        indexPath.row() < 0 || indexPath.row() >= numberOfRows(indexPath.section))
        return;
    UITableViewDelegate* d = tableDelegate_.get();
    if (d && !d->shouldSelectRow(*this, indexPath))
        return;
    if (selected_ && *selected_ != indexPath) {
        // Copied because deselectRow clears selected_, and the path is still needed for the
        // callback.
        IndexPath previous = *selected_;
        deselectRow(previous, true);
        // Fetched again for each callback, since an earlier one may have replaced or ended the
        // delegate.
        if (UITableViewDelegate* current = tableDelegate_.get())
            current->didDeselectRow(*this, previous);
    }
    selectRow(indexPath, true);
    if (UITableViewDelegate* current = tableDelegate_.get())
        current->didSelectRow(*this, indexPath);
}

void UITableView::scrollToRow(IndexPath indexPath, bool animated) {
    // Comes before the offsets are read, because it may recompute the geometry and with it the
    // content size that limits scrolling.
    CGRect row = rectForRow(indexPath);
    CGPoint min = minimumContentOffset(), max = maximumContentOffset();
    setContentOffset({contentOffset().x, std::clamp(row.minY(), min.y, max.y)}, animated);
}

} // namespace platform
