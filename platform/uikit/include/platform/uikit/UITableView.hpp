#pragma once

#include "platform/uikit/IndexPath.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class UIButton;
class UITableView;

namespace detail {
class UITableViewIndex;
} // namespace detail

class UITableViewDataSource : public virtual Object {
public:
    virtual int numberOfSections(UITableView& tableView) { return ((void)tableView, 1); }
    virtual int numberOfRows(UITableView& tableView, int section) = 0;
    virtual std::shared_ptr<UITableViewCell> cellForRow(UITableView& tableView, IndexPath indexPath) = 0;
    virtual std::optional<std::string> titleForHeader(UITableView& tableView, int section) {
        return ((void)tableView, (void)section, std::nullopt);
    }
    // The section index along the right edge; none when empty.
    virtual std::vector<std::string> sectionIndexTitles(UITableView& tableView) {
        return ((void)tableView, std::vector<std::string>{});
    }
    // The section a touch on the index entry at `index` scrolls to; by default the entry's position.
    virtual int sectionForSectionIndexTitle(UITableView& tableView, const std::string& title, int index) {
        return ((void)tableView, (void)title, index);
    }
};

// Every operation has the phone's default; nullopt heights use the table's own.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    virtual std::optional<CGFloat> heightForRow(UITableView& tableView, IndexPath indexPath) {
        return ((void)tableView, (void)indexPath, std::nullopt);
    }
    virtual std::optional<CGFloat> heightForHeader(UITableView& tableView, int section) {
        return ((void)tableView, (void)section, std::nullopt);
    }
    virtual std::optional<CGFloat> heightForFooter(UITableView& tableView, int section) {
        return ((void)tableView, (void)section, std::nullopt);
    }
    virtual std::shared_ptr<UIView> viewForHeader(UITableView& tableView, int section) {
        return ((void)tableView, (void)section, nullptr);
    }
    virtual std::shared_ptr<UIView> viewForFooter(UITableView& tableView, int section) {
        return ((void)tableView, (void)section, nullptr);
    }
    virtual bool shouldSelectRow(UITableView& tableView, IndexPath indexPath) {
        return ((void)tableView, (void)indexPath, true);
    }
    virtual void didSelectRow(UITableView& tableView, IndexPath indexPath) {
        (void)tableView, (void)indexPath;
    }
    virtual void didDeselectRow(UITableView& tableView, IndexPath indexPath) {
        (void)tableView, (void)indexPath;
    }
    virtual void willDisplayCell(UITableView& tableView, UITableViewCell& cell, IndexPath indexPath) {
        (void)tableView, (void)cell, (void)indexPath;
    }
};

enum class UITableViewStyle { plain, grouped, insetGrouped };
enum class UITableViewCellSeparatorStyle { none, singleLine };

// A scrolling column of rows in sections, with optional section headers and footers and a table
// header and footer view. As in the collection view, only the rows in the visible rectangle exist
// as subviews, and rows that leave it are reused.
class UITableView : public UIScrollView {
public:
    static constexpr CGFloat automaticDimension = -1;

    explicit UITableView(const CGRect& frame = {}, UITableViewStyle style = UITableViewStyle::plain);
    explicit UITableView(const NSCoder& coder);
    ~UITableView() override;

    UITableViewStyle style() const { return style_; }
    UITableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(UITableViewDataSource* dataSource);
    UITableViewDelegate* delegate() const { return tableDelegate_.get(); }
    void setDelegate(UITableViewDelegate* delegate);

    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height);
    CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(CGFloat height) { estimatedRowHeight_ = height; }
    CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(CGFloat height);
    CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(CGFloat height);
    UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(UITableViewCellSeparatorStyle style) { separatorStyle_ = style; }
    const std::shared_ptr<UIView>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<UIView> view);
    const std::shared_ptr<UIView>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<UIView> view);

    template <class Cell> void registerClass(const std::string& reuseIdentifier) {
        registerCell([reuseIdentifier] { return std::make_shared<Cell>(); }, reuseIdentifier);
    }
    void registerCell(std::function<std::shared_ptr<UITableViewCell>()> factory,
                      const std::string& reuseIdentifier);
    void registerNib(const UINib& nib, const std::string& reuseIdentifier);
    // A reused or registered cell, or nullptr when nothing is queued or registered.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier);
    // A reused or new cell; an identifier nothing was registered for stops the program.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                         IndexPath indexPath);

    void reloadData();
    int numberOfSections();
    int numberOfRows(int section);
    CGRect rectForRow(IndexPath indexPath);

    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    UITableViewCell* cellForRow(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const UITableViewCell* cell) const;

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    std::optional<IndexPath> indexPathForSelectedRow() const;
    void selectRow(std::optional<IndexPath> indexPath, bool animated);
    void deselectRow(IndexPath indexPath, bool animated);
    // A person's tap on the row: should-select, then did-select.
    void userSelectRow(IndexPath indexPath);
    void scrollToRow(IndexPath indexPath, bool animated);

    // The section index (the data source's titles, read again on every reload), fixed along the
    // right edge while the rows scroll; a touch on an entry scrolls the section it names to the top.
    std::vector<std::string> sectionIndexTitles() const;
    void reloadSectionIndexTitles();
    // The index entry at `position`, a button (nullptr when there is none).
    UIButton* sectionIndexEntry(std::size_t position) const;
    // The index column itself (its class name is "UITableViewIndex"), or nullptr without titles.
    UIView* sectionIndexView() const;
    void setSectionIndexColor(UIColor color);
    void setSectionIndexBackgroundColor(std::optional<UIColor> color);
    // A person touches the index entry at `position`.
    void touchSectionIndex(int position);

    void layoutSubviews() override;
    CGSize intrinsicContentSize() const override { return UIView::intrinsicContentSize(); }

protected:
    void contentOffsetDidChange() override { setNeedsLayout(); }

private:
    struct RowGeometry {
        std::vector<CGFloat> rowTops;
        std::vector<CGFloat> rowHeights;
        CGFloat headerTop = 0, headerHeight = 0, footerTop = 0, footerHeight = 0;
    };

    void setUp();
    void computeGeometryIfNeeded();
    void updateVisibleRows();
    void forgetShownRows();
    CGFloat heightForRow(IndexPath indexPath);
    void layoutSectionIndex();

    UITableViewStyle style_ = UITableViewStyle::plain;
    WeakRef<UITableViewDataSource> dataSource_;
    WeakRef<UITableViewDelegate> tableDelegate_;
    CGFloat rowHeight_ = 44;
    CGFloat estimatedRowHeight_ = 0;
    CGFloat sectionHeaderHeight_ = 28;
    CGFloat sectionFooterHeight_ = 28;
    UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyle::singleLine;
    std::shared_ptr<UIView> tableHeaderView_;
    std::shared_ptr<UIView> tableFooterView_;
    std::map<std::string, std::function<std::shared_ptr<UITableViewCell>()>> factories_;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> queues_;
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> shownRows_;
    std::map<std::pair<int, bool>, std::shared_ptr<UIView>> shownHeaders_; // (section, isFooter)
    std::optional<std::vector<RowGeometry>> geometry_;
    std::optional<IndexPath> selected_;
    bool allowsSelection_ = true;
    std::shared_ptr<detail::UITableViewIndex> sectionIndex_;
    std::optional<UIColor> sectionIndexColor_;
    std::optional<UIColor> sectionIndexBackgroundColor_;
};

} // namespace platform
