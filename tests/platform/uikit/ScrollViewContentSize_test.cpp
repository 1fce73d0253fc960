// Content that gets shorter brings an offset past its new end back within reach, as on the phone:
// a list reloaded with fewer rows shows its end, not the blank space below it.
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITableView.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// Counts the scroll callbacks, so that a test can tell an offset that was moved from one that was
// left alone.
struct Scrolls : UIScrollViewDelegate {
    int heard = 0;
    void scrollViewDidScroll(UIScrollView&) override { ++heard; }
};

TEST(ScrollViewContentSize, AnOffsetPastTheNewEndComesBackWithinReach) {
    struct Case {
        const char* name;
        UIEdgeInsets inset;
        CGPoint offset;
        CGSize content;
        CGPoint expected;
    };
    // A 300 x 300 view scrolled within 1000 x 1000 points of content, then given `content`.
    const Case cases[] = {
        {"shorter content: its end", {}, {0, 700}, {300, 500}, {0, 200}},
        {"shorter than the view: the top", {}, {0, 700}, {300, 120}, {0, 0}},
        {"shorter with insets: the end past the bottom inset",
         {20, 0, 30, 0},
         {0, 700},
         {300, 500},
         {0, 230}},
        {"shorter than the view with insets: minus the top inset",
         {20, 0, 30, 0},
         {0, 700},
         {300, 100},
         {0, -20}},
        {"narrower content: its end", {}, {650, 0}, {400, 300}, {100, 0}},
        {"longer content: the offset stays", {}, {0, 700}, {300, 2000}, {0, 700}},
        {"an offset still within reach stays", {}, {0, 150}, {300, 500}, {0, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scrolls delegate;
        auto view = std::make_shared<UIScrollView>(CGRect{0, 0, 300, 300});
        // The inset, the large content and the starting offset all go in before the delegate does,
        // so the count covers only what the final change of size causes.
        view->setContentInset(c.inset);
        view->setContentSize({1000, 1000});
        view->setContentOffset(c.offset);
        view->setDelegate(&delegate);
        // The furthest offset is content minus view plus the bottom inset: 500 - 300 + 30 = 230.
        // With 100 points of content that gives -170, which lies before the start, so the start
        // wins: minus the top inset, -20.
        view->setContentSize(c.content);
        EXPECT_EQ(view->contentOffset(), c.expected);
        EXPECT_EQ(delegate.heard, c.expected == c.offset ? 0 : 1) << "a moved offset is a scroll";
    }
}

// The lists keep their content size themselves: a reload with fewer rows shows what is left.
class ShorterList : public support::UIKitFixture,
                    public UITableViewDataSource,
                    public UICollectionViewDataSource {
public:
    int numberOfRows(UITableView&, int) override { return count; }
    std::shared_ptr<UITableViewCell> cellForRow(UITableView& table, IndexPath path) override {
        return table.dequeueReusableCell("row", path);
    }
    int numberOfItems(UICollectionView&, int) override { return count; }
    std::shared_ptr<UICollectionViewCell> cellForItem(UICollectionView& grid, IndexPath path) override {
        return grid.dequeueReusableCell("cell", path);
    }

    // Both lists report this as their length; a test lowers it and then calls reloadData to make
    // the list shorter.
    int count = 100;
};

TEST_F(ShorterList, ATableScrolledDownShowsItsRemainingRowsAfterAReload) {
    auto shared = std::make_shared<UITableView>(CGRect{0, 0, 390, 300});
    UITableView& table = *shared;
    table.registerClass<UITableViewCell>("row");
    table.setRowHeight(50);
    table.setDataSource(this);
    table.layoutIfNeeded();
    // 100 rows of 50 points make 5000, so the last reachable offset is 4700 and 4000 is a valid
    // place to start from.
    table.setContentOffset({0, 4000});
    table.layoutIfNeeded();
    count = 3;
    table.reloadData();
    table.layoutIfNeeded();
    // Three rows take 150 points, less than the 300 of the view, so the only offset left is the
    // top and all three rows show.
    EXPECT_EQ(table.contentOffset().y, 0);
    EXPECT_EQ(table.visibleCells().size(), 3u);
}

TEST_F(ShorterList, AGridScrolledDownShowsItsRemainingItemsAfterAReload) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // Three items and two gaps of 10 take 320 of the 390 points; a fourth item would need 430, so
    // each full row holds three.
    layout->itemSize = {100, 100};
    auto shared = std::make_shared<UICollectionView>(CGRect{0, 0, 390, 300}, layout);
    UICollectionView& grid = *shared;
    grid.registerClass<UICollectionViewCell>("cell");
    grid.setDataSource(this);
    grid.layoutIfNeeded();
    // 100 items fill 34 rows, 34 * 100 + 33 * 10 = 3730 points, so the end lies at 3430 and 3000
    // is within reach.
    grid.setContentOffset({0, 3000});
    grid.layoutIfNeeded();
    count = 7; // three rows of three: 100 + 10 + 100 + 10 + 100 points
    grid.reloadData();
    grid.layoutIfNeeded();
    // The 320 points of content overrun the view by 20. The first row is then cut by 20 points but
    // still in sight, so all seven items count as visible.
    EXPECT_EQ(grid.contentOffset().y, 20);
    EXPECT_EQ(grid.visibleCells().size(), 7u);
}

} // namespace
