/*
 * Checks how a collection view makes, reuses and selects cells, how its flow layout places items,
 * and how paging settles a drag. The fixture joins a 390 by 300 view, a flow layout and a
 * registered cell class that counts its instances; a test then passes an Items object to use(),
 * which makes it data source and delegate and runs the first layout. From there a test scrolls,
 * selects or changes the item counts and reads the result from the view, the cell counters and the
 * calls Items recorded. Counts changed in Items have to be followed by a reload or a matching
 * batch update. The death tests cover calls that end the process.
 */
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace platform;

namespace {

class CountingCell : public UICollectionViewCell {
public:
    CountingCell() { ++made; }
    void prepareForReuse() override { ++reused; }
    // Both counters belong to the class and outlive a test, so the fixture's SetUp sets them back
    // to zero.
    static inline int made = 0;
    static inline int reused = 0;
};

// A data source of `counts[s]` items per section and a delegate that records selections.
class Items : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    explicit Items(std::vector<int> counts) : counts(std::move(counts)) {}

    int numberOfSections(UICollectionView&) override { return static_cast<int>(counts.size()); }
    int numberOfItems(UICollectionView&, int section) override {
        return counts[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<UICollectionViewCell> cellForItem(UICollectionView& cv, IndexPath indexPath) override {
        // Counts each request for a cell, whether the cell is new or reused, so it can grow while
        // CountingCell::made stands still.
        ++configured;
        return cv.dequeueReusableCell("cell", indexPath);
    }
    bool shouldSelectItem(UICollectionView&, IndexPath indexPath) override { return indexPath != refused; }
    void didSelectItem(UICollectionView&, IndexPath indexPath) override { selected.push_back(indexPath); }
    void didDeselectItem(UICollectionView&, IndexPath indexPath) override { deselected.push_back(indexPath); }

    // Tests write to this directly to change the data behind the view, which is why the sizes are
    // asked for afresh on each call.
    std::vector<int> counts;
    int configured = 0;
    // The default matches no real item, so everything may be selected until a test sets it.
    IndexPath refused{-1, -1};
    std::vector<IndexPath> selected, deselected;
};

class CollectionView : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        CountingCell::made = CountingCell::reused = 0;
        layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->itemSize = {100, 100};
        cv = std::make_shared<UICollectionView>(CGRect{0, 0, 390, 300}, layout);
        cv->registerClass<CountingCell>("cell");
    }

    // The view gets the address of items, so the object must live as long as the view may ask it
    // for cells or selections.
    void use(Items& items) {
        cv->setDataSource(&items);
        cv->setDelegate(&items);
        cv->layoutIfNeeded();
    }

    // Returns the cells' addresses as a set: equal sets mean the very same objects are shown, in
    // whatever order the view lists them.
    std::set<UICollectionViewCell*> shownCells() const {
        std::set<UICollectionViewCell*> cells;
        for (const auto& c : cv->visibleCells())
            cells.insert(c.get());
        return cells;
    }

    std::shared_ptr<UICollectionViewFlowLayout> layout;
    std::shared_ptr<UICollectionView> cv;
};

TEST_F(CollectionView, MakesOnlyTheCellsInTheViewport) {
    Items items({100});
    use(items);
    // Rows of three 100-point items at y 0, 110, 220 meet the 300-point viewport.
    EXPECT_EQ(items.configured, 9);
    EXPECT_EQ(CountingCell::made, 9);
    EXPECT_EQ(cv->subviews().size(), 9u);
    // A hundred items in rows of three take 34 rows of 110 points, less the spacing after the last
    // row: 34 * 110 - 10 = 3730.
    EXPECT_EQ(cv->contentSize(), (CGSize{390, 34 * 110 - 10}));
    // Item 8 closes the third row; item 9 starts the fourth at y 330, below the viewport, and so
    // has no cell.
    EXPECT_NE(cv->cellForItem({0, 8}), nullptr);
    EXPECT_EQ(cv->cellForItem({0, 9}), nullptr);
}

TEST_F(CollectionView, ScrollingReusesTheCellsThatLeft) {
    Items items({100});
    use(items);
    auto before = shownCells();
    // An offset of 330 is exactly three rows, so items 0 to 8 leave and 9 to 17 come in. The nine
    // old cells serve all nine new items: none is made, each is prepared for reuse once, and the
    // configured count goes from 9 to 18.
    cv->setContentOffset({0, 330});
    cv->layoutIfNeeded();
    EXPECT_EQ(cv->indexPathsForVisibleItems().front(), (IndexPath{0, 9}));
    EXPECT_EQ(cv->indexPathsForVisibleItems().back(), (IndexPath{0, 17}));
    EXPECT_EQ(shownCells(), before);
    EXPECT_EQ(CountingCell::made, 9);
    EXPECT_EQ(CountingCell::reused, 9);
    EXPECT_EQ(items.configured, 18);
}

TEST_F(CollectionView, ReloadAsksTheDataSourceAgainAndForgetsTheSelection) {
    Items items({5});
    use(items);
    cv->selectItem(IndexPath{0, 1}, false, scrollPositionNone);
    // The view learns of the new count through reloadData; the layout after it brings up the cells
    // for the two items left.
    items.counts = {2};
    cv->reloadData();
    cv->layoutIfNeeded();
    EXPECT_EQ(cv->numberOfItems(0), 2);
    EXPECT_EQ(cv->visibleCells().size(), 2u);
    EXPECT_TRUE(cv->indexPathsForSelectedItems().empty());
}

TEST_F(CollectionView, APersonsSelectionGoesThroughTheDelegate) {
    Items items({5});
    use(items);
    items.refused = {0, 3};
    // Item 1 is selected. Item 3 is refused and leaves that selection alone. Item 2 then replaces
    // item 1, which is reported as deselected. Item 42 is beyond the five items and has no effect.
    cv->userSelectItem({0, 1});
    cv->userSelectItem({0, 3});
    cv->userSelectItem({0, 2});
    cv->userSelectItem({0, 42});
    EXPECT_EQ(items.selected, (std::vector<IndexPath>{{0, 1}, {0, 2}}));
    EXPECT_EQ(items.deselected, (std::vector<IndexPath>{{0, 1}}));
    EXPECT_EQ(cv->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 2}}));
    EXPECT_TRUE(cv->cellForItem({0, 2})->isSelected());
    EXPECT_FALSE(cv->cellForItem({0, 1})->isSelected());
    cv->selectItem(IndexPath{0, 4}, false, scrollPositionNone);
    EXPECT_EQ(items.selected.size(), 2u); // selection from code tells nobody
}

// One layout setup and its result: frames[i] is the expected frame of item i in section 0.
struct FlowCase {
    const char* name;
    UICollectionViewScrollDirection direction;
    CGSize bounds;
    std::vector<CGSize> items;
    CGFloat lineSpacing;
    CGFloat interitemSpacing;
    UIEdgeInsets inset;
    std::vector<CGRect> frames;
    CGSize contentSize;
};

// Reuses the CollectionView fixture, so each case starts with a new layout and view from SetUp.
class FlowLayoutCases : public CollectionView, public ::testing::WithParamInterface<FlowCase> {};

// Sizes per item through the flow-layout delegate.
class SizedItems : public Items {
public:
    // The base class is built first, so the size of the parameter is read before the vector is
    // moved into the member.
    explicit SizedItems(std::vector<CGSize> sizes)
        : Items({static_cast<int>(sizes.size())}), sizes(std::move(sizes)) {}
    // A size is given for each item, so the 100 by 100 itemSize from SetUp does not decide these
    // frames.
    std::optional<CGSize> sizeForItem(UICollectionView&, IndexPath indexPath) override {
        return sizes[static_cast<std::size_t>(indexPath.item)];
    }
    std::vector<CGSize> sizes;
};

TEST_P(FlowLayoutCases, PlacesItems) {
    const FlowCase& c = GetParam();
    // The layout's values and the view's bounds are set before use(), which runs the first layout.
    layout->scrollDirection = c.direction;
    layout->minimumLineSpacing = c.lineSpacing;
    layout->minimumInteritemSpacing = c.interitemSpacing;
    layout->sectionInset = c.inset;
    cv->setFrame({{0, 0}, c.bounds});
    SizedItems items(c.items);
    use(items);
    for (std::size_t i = 0; i < c.frames.size(); ++i)
        EXPECT_EQ(cv->layoutAttributesForItem({0, static_cast<int>(i)})->frame(), c.frames[i])
            << "item " << i;
    EXPECT_EQ(cv->contentSize(), c.contentSize);
}

// In the first case 3 * 100 + 2 * 10 fills 320 exactly, so the fourth item wraps to y 60 and is
// expected at x 110. In the second, 300 less the side insets leaves 260; two items of 120 stand 20
// apart at its edges, and the shorter one is centred on the taller: 10 + (80 - 40) / 2 = 30. In
// the third each item fills the height, so each starts a new line and the line spacing separates
// them: 3 * 300 + 2 * 10 = 920.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlowLayoutCases,
    ::testing::Values(FlowCase{"rowsFillTheWidth",
                               UICollectionViewScrollDirection::vertical,
                               {320, 480},
                               {{100, 50}, {100, 50}, {100, 50}, {100, 50}},
                               10,
                               10,
                               {},
                               {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {110, 60, 100, 50}},
                               {320, 110}},
                      FlowCase{"insetsAndTallerNeighbours",
                               UICollectionViewScrollDirection::vertical,
                               {300, 480},
                               {{120, 40}, {120, 80}},
                               5,
                               10,
                               {10, 20, 30, 20},
                               {{20, 30, 120, 40}, {160, 10, 120, 80}},
                               {300, 120}},
                      FlowCase{"horizontalStripSeparatedByLineSpacing",
                               UICollectionViewScrollDirection::horizontal,
                               {375, 200},
                               {{300, 200}, {300, 200}, {300, 200}},
                               10,
                               10,
                               {},
                               {{0, 0, 300, 200}, {310, 0, 300, 200}, {620, 0, 300, 200}},
                               {920, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionView, PagingStopsOnPageBoundaries) {
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->itemSize = {390, 300};
    // Without spacing each item is exactly one page of 390 points, so item edges and page
    // boundaries coincide.
    layout->minimumLineSpacing = 0;
    cv->setPagingEnabled(true);
    Items items({4});
    use(items);
    // 120 points is less than half a page, but the finger leaves with speed, so the view goes on
    // to the next page at 390.
    cv->simulateDrag({120, 0}, {0.5, 0});
    EXPECT_EQ(cv->contentOffset(), (CGPoint{390, 0}));
    // From 390 the drag ends at 290 without speed; the nearest boundary is 390, so the view
    // returns there.
    cv->simulateDrag({-100, 0}, {0, 0});
    EXPECT_EQ(cv->contentOffset(), (CGPoint{390, 0}));
    // The drag reaches far beyond the content and stops at the last page: 4 * 390 - 390 = 1170.
    cv->simulateDrag({5000, 0}, {2, 0});
    EXPECT_EQ(cv->contentOffset(), (CGPoint{1170, 0}));
}

// A swipe of exactly one page lets go while moving: the view decelerates (onto the same offset) and
// tells its delegate, so what follows the page (a page control) hears of it.
TEST_F(CollectionView, ASwipeOfExactlyOnePageEndsDecelerating) {
    struct Decelerations : UIScrollViewDelegate {
        int ended = 0;
        void scrollViewDidEndDecelerating(UIScrollView&) override { ++ended; }
    } delegate;
    auto pager = std::make_shared<UIScrollView>(CGRect{0, 0, 390, 300});
    pager->setPagingEnabled(true);
    pager->setContentSize({390 * 3, 300});
    pager->setDelegate(&delegate);
    // The finger alone already brings the offset to 390, so no distance is left to travel, but the
    // speed at release still has to produce the end call.
    pager->simulateDrag({390, 0}, {1.95, 0});
    EXPECT_EQ(pager->contentOffset(), (CGPoint{390, 0}));
    EXPECT_EQ(delegate.ended, 1);
    pager->simulateDrag({0, 0}, {0, 0});
    EXPECT_EQ(delegate.ended, 1) << "a finger at rest lets go without deceleration";
}

using CollectionViewDeathTest = CollectionView;

TEST_F(CollectionViewDeathTest, DequeueingAnUnregisteredIdentifierStops) {
    // EXPECT_DEATH runs the call in a child process and matches its error output; the fixture
    // registered only "cell".
    EXPECT_DEATH(cv->dequeueReusableCell("missing", {0, 0}),
                 "could not dequeue a view of kind: "
                 "UICollectionElementKindCell with identifier missing");
}

TEST_F(CollectionViewDeathTest, BatchUpdatesWhoseCountsDoNotAddUpStop) {
    Items items({3});
    use(items);
    items.counts = {5};
    // The data source must already hold the new count when this is called: 3 items plus 2 inserted
    // make the 5 it reports.
    cv->insertItems({{0, 3}, {0, 4}});
    EXPECT_EQ(cv->numberOfItems(0), 5);
    items.counts = {7};
    // Here 5 items plus 1 inserted make 6, while the data source says 7, so the update stops the
    // process.
    EXPECT_DEATH(cv->insertItems({{0, 5}}), "invalid number of items in section 0");
}

} // namespace
