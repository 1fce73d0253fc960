#pragma once

#include "platform/uikit/IndexPath.hpp"
#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UICollectionViewLayout.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScrollView.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class UICollectionView;

class UICollectionViewDataSource : public virtual Object {
public:
    virtual int numberOfSections(UICollectionView& collectionView) { return ((void)collectionView, 1); }
    virtual int numberOfItems(UICollectionView& collectionView, int section) = 0;
    // Returns a cell dequeued from the collection view.
    virtual std::shared_ptr<UICollectionViewCell> cellForItem(UICollectionView& collectionView,
                                                              IndexPath indexPath) = 0;
    virtual std::shared_ptr<UICollectionReusableView>
    viewForSupplementaryElement(UICollectionView& collectionView, const std::string& kind,
                                IndexPath indexPath) {
        (void)collectionView, (void)kind, (void)indexPath;
        return nullptr;
    }
};

// Every operation has the phone's default.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool shouldSelectItem(UICollectionView& collectionView, IndexPath indexPath) {
        return ((void)collectionView, (void)indexPath, true);
    }
    virtual void didSelectItem(UICollectionView& collectionView, IndexPath indexPath) {
        (void)collectionView, (void)indexPath;
    }
    virtual void didDeselectItem(UICollectionView& collectionView, IndexPath indexPath) {
        (void)collectionView, (void)indexPath;
    }
    virtual void willDisplayCell(UICollectionView& collectionView, UICollectionViewCell& cell,
                                 IndexPath indexPath) {
        (void)collectionView, (void)cell, (void)indexPath;
    }
    virtual void didEndDisplayingCell(UICollectionView& collectionView, UICollectionViewCell& cell,
                                      IndexPath indexPath) {
        (void)collectionView, (void)cell, (void)indexPath;
    }
};

// What a flow layout asks its collection view's delegate; nullopt keeps the layout's own value.
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    virtual std::optional<CGSize> sizeForItem(UICollectionView& cv, IndexPath indexPath) {
        return ((void)cv, (void)indexPath, std::nullopt);
    }
    virtual std::optional<UIEdgeInsets> insetForSection(UICollectionView& cv, int section) {
        return ((void)cv, (void)section, std::nullopt);
    }
    virtual std::optional<CGFloat> minimumLineSpacingForSection(UICollectionView& cv, int section) {
        return ((void)cv, (void)section, std::nullopt);
    }
    virtual std::optional<CGFloat> minimumInteritemSpacingForSection(UICollectionView& cv, int section) {
        return ((void)cv, (void)section, std::nullopt);
    }
    virtual std::optional<CGSize> referenceSizeForHeader(UICollectionView& cv, int section) {
        return ((void)cv, (void)section, std::nullopt);
    }
    virtual std::optional<CGSize> referenceSizeForFooter(UICollectionView& cv, int section) {
        return ((void)cv, (void)section, std::nullopt);
    }
};

enum UICollectionViewScrollPosition : unsigned {
    scrollPositionNone = 0,
    scrollPositionTop = 1 << 0,
    scrollPositionCenteredVertically = 1 << 1,
    scrollPositionBottom = 1 << 2,
    scrollPositionLeft = 1 << 3,
    scrollPositionCenteredHorizontally = 1 << 4,
    scrollPositionRight = 1 << 5,
};

// A scrolling grid of cells placed by its layout. Only the elements whose frames meet the visible
// rectangle exist as subviews: at each layout pass the collection view asks the data source for
// the cells that came into view and puts the ones that left into its reuse queue, where a dequeue
// finds them again. Selection by a person goes through the delegate (`userSelectItem`); selection
// from code does not.
class UICollectionView : public UIScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;
    using SupplementaryFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;

    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    explicit UICollectionView(const NSCoder& coder);
    ~UICollectionView() override;

    const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);

    UICollectionViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(UICollectionViewDataSource* dataSource);
    UICollectionViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UICollectionViewDelegate* delegate);

    // Registration: by cell class, by factory or by interface file (whose first top-level view is
    // the cell).
    template <class Cell> void registerClass(const std::string& reuseIdentifier) {
        registerCell([] { return std::make_shared<Cell>(); }, reuseIdentifier);
    }
    void registerCell(CellFactory factory, const std::string& reuseIdentifier);
    void registerNib(const UINib& nib, const std::string& reuseIdentifier);
    template <class View>
    void registerSupplementaryClass(const std::string& kind, const std::string& reuseIdentifier) {
        registerSupplementary([] { return std::make_shared<View>(); }, kind, reuseIdentifier);
    }
    void registerSupplementary(SupplementaryFactory factory, const std::string& kind,
                               const std::string& reuseIdentifier);
    void registerSupplementaryNib(const UINib& nib, const std::string& kind,
                                  const std::string& reuseIdentifier);

    // A reused or new cell. An identifier nothing was registered for is a programming error that
    // stops the program, as on the phone.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                              IndexPath indexPath);
    std::shared_ptr<UICollectionReusableView>
    dequeueReusableSupplementaryView(const std::string& kind, const std::string& reuseIdentifier,
                                     IndexPath indexPath);

    // Data. reloadData forgets the cells on screen and the selection; the next layout pass asks
    // the data source again.
    void reloadData();
    int numberOfSections();
    int numberOfItems(int section);
    // Batch updates: the data source must already answer the new counts; counts that do not add
    // up are a programming error that stops the program, as on the phone.
    void insertItems(const std::vector<IndexPath>& indexPaths);
    void deleteItems(const std::vector<IndexPath>& indexPaths);
    void reloadItems(const std::vector<IndexPath>& indexPaths);
    void moveItem(IndexPath from, IndexPath to);
    void insertSections(const std::vector<int>& sections);
    void deleteSections(const std::vector<int>& sections);
    void reloadSections(const std::vector<int>& sections);
    void moveSection(int from, int to);
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});

    // What is on screen.
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    UICollectionViewCell* cellForItem(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const UICollectionViewCell* cell) const;
    std::optional<IndexPath> indexPathForItem(CGPoint point) const;
    UICollectionReusableView* supplementaryView(const std::string& kind, IndexPath indexPath) const;
    LayoutAttributesPtr layoutAttributesForItem(IndexPath indexPath);

    // Selection.
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    void selectItem(std::optional<IndexPath> indexPath, bool animated, unsigned scrollPosition);
    void deselectItem(IndexPath indexPath, bool animated);
    // A person's tap on the item: should-select, deselection of the previous item (single
    // selection), did-select.
    void userSelectItem(IndexPath indexPath);

    void scrollToItem(IndexPath indexPath, unsigned scrollPosition, bool animated);

    void layoutSubviews() override;

protected:
    CGPoint restingOffset(CGPoint offset, CGPoint velocity) const override;
    void contentOffsetDidChange() override { setNeedsLayout(); }

private:
    struct Shown {
        std::shared_ptr<UICollectionReusableView> view;
        LayoutAttributesPtr attributes;
    };
    using ElementKey = std::pair<std::string, IndexPath>; // kind ("" for cells) and index path

    void setUp(std::shared_ptr<UICollectionViewLayout> layout);
    void loadCountsIfNeeded();
    void prepareLayoutIfNeeded();
    void updateVisibleElements();
    void recycle(const ElementKey& key, Shown shown);
    void forgetShownElements();
    std::shared_ptr<UICollectionReusableView> dequeue(const std::string& kind,
                                                      const std::string& reuseIdentifier);

    std::shared_ptr<UICollectionViewLayout> layout_;
    WeakRef<UICollectionViewDataSource> dataSource_;
    WeakRef<UICollectionViewDelegate> delegate_;
    std::map<std::pair<std::string, std::string>, SupplementaryFactory> factories_; // (kind, id)
    std::map<std::pair<std::string, std::string>, std::vector<std::shared_ptr<UICollectionReusableView>>>
        queues_;
    std::map<ElementKey, Shown> shown_;
    std::optional<std::vector<int>> counts_;
    std::set<IndexPath> selected_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    struct Batch {
        std::optional<std::vector<int>> startCounts; // absent: counts were never loaded
        std::map<int, int> inserted, deleted;        // items per section
        int insertedSections = 0, deletedSections = 0;
        bool sectionsReshaped = false; // a section was moved or reloaded: its count may change
    };
    void update(const std::function<void(Batch&)>& record);
    void finishBatch();
    int batchDepth_ = 0;
    Batch batch_;
};

} // namespace platform
