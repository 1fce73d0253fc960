/*
 * Tests the kit's scrolling and paging views by comparing computed geometry with exact numbers.
 * Small data sources feed item counts and cells to the views, a layout pass or reload follows, and
 * then frames, offsets or transforms are read. The views are handed raw pointers to those sources,
 * so each source has to live as long as the view may ask it for anything. Much of the expected
 * geometry is plain arithmetic on the sizes set at the top of a test, so changing one of those
 * means recomputing the results.
 */
#include "Classes/CustomView/AutoMaticHeightCollectionView.hpp"
#include "Classes/CustomView/CubeAttributesAnimator.hpp"
#include "Classes/CustomView/CustomPagingViewController.hpp"
#include "Classes/CustomView/PagerViewCustom.hpp"
#include "Classes/CustomView/PaggedFlowLayout.hpp"
#include "Classes/CustomView/PagingMenuView.hpp"
#include "KitFixture.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/SelectionIndicator.hpp"
#include "platform/uikit/UINib.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace orvo;

namespace {

class Pagers : public KitFixture {};

// Serves collections and tables alike with the same count for every section. Cells are dequeued as
// "cell" and rows as "row", so a test must register a class under that identifier before the view
// asks for one.
class Items : public UICollectionViewDataSource, public UITableViewDataSource {
public:
    explicit Items(int count) : count(count) {}
    int numberOfItems(UICollectionView&, int) override { return count; }
    std::shared_ptr<UICollectionViewCell> cellForItem(UICollectionView& view, IndexPath path) override {
        return view.dequeueReusableCell("cell", path);
    }
    int numberOfRows(UITableView&, int) override { return count; }
    std::shared_ptr<UITableViewCell> cellForRow(UITableView& view, IndexPath path) override {
        return view.dequeueReusableCell("row", path);
    }
    int count;
};

// A strip of `count` items 300 wide, 10 apart, in a collection view 375 wide.
struct Strip {
    explicit Strip(int count) : items(count) {
        layout->itemSize = {300, 200};
        layout->minimumLineSpacing = 10;
        view = std::make_shared<UICollectionView>(CGRect{0, 0, 375, 200}, layout);
        view->registerClass<UICollectionViewCell>("cell");
        // The view gets the address of this object's own member, so a copied Strip would share a
        // view that still points into the original.
        view->setDataSource(&items);
    }
    // A drag of `drag` from where the strip rests, let go with velocity `v`; the strip comes to
    // rest where the layout says.
    CGFloat fling(CGFloat drag, CGFloat v) {
        // The drag is measured from the last resting place, not from the current offset. The
        // view's offset is left where the drag ended, and only `rest` takes the layout's answer,
        // so successive calls behave like successive gestures.
        view->setContentOffset({rest + drag, 0});
        rest = layout->targetContentOffset(view->contentOffset(), {v, 0}).x;
        return rest;
    }
    // Starts at 0 although the first item rests at -37.5. The first fling, with no drag and no
    // velocity, brings the two into line.
    CGFloat rest = 0;
    Items items;
    std::shared_ptr<PaggedFlowLayout> layout = std::make_shared<PaggedFlowLayout>();
    std::shared_ptr<UICollectionView> view;
};

TEST_F(Pagers, FlingsStopOnOneItemCentred) {
    Strip strip(3);
    // Item n starts at 310n and has its middle at 310n + 150. Putting that in the middle of a view
    // 375 wide means subtracting 187.5, so the resting offsets are 310n - 37.5: -37.5, 272.5 and
    // 582.5. The calls below build on each other, since each one drags from where the previous one
    // stopped.
    EXPECT_EQ(strip.fling(0, 0), -37.5) << "zero velocity returns to the item";
    EXPECT_EQ(strip.fling(50, 3), 272.5);
    EXPECT_EQ(strip.fling(80, 30), 582.5) << "one item per fling however fast";
    EXPECT_EQ(strip.fling(40, 2), 582.5) << "a fling past the last item keeps it";
    EXPECT_EQ(strip.fling(-60, -2), 272.5);
    // The strip rests at 272.5 and is dragged to 292.5, but the velocity points back. The page
    // stays at the second item instead of dropping to the first.
    EXPECT_EQ(strip.fling(20, -2), 272.5) << "a fling against the drag springs back";
    EXPECT_EQ(strip.fling(-40, -2), -37.5);
    EXPECT_EQ(strip.fling(-40, -2), -37.5) << "a fling before the first item keeps it";
}

TEST_F(Pagers, FlingWithoutItemsOrDataSourceStaysPut) {
    Strip empty(0);
    // With no items there is no next page to go to, so a velocity of 3 still gives the first
    // item's offset and leaves the page at 0.
    EXPECT_EQ(empty.fling(50, 3), -37.5);
    EXPECT_EQ(empty.layout->currentPage, 0);
    PaggedFlowLayout detached;
    // A layout without a collection view has no width to centre in. It answers with the zero
    // point, not with the proposed {120, 30}.
    EXPECT_EQ(detached.targetContentOffset({120, 30}, {2, 0}), (CGPoint{0, 0}));
}

TEST_F(Pagers, SelfSizingCollectionGrowsButOnlyShrinksWhenAsked) {
    // Both settings go through the same steps. Content growing from 100 to 120 is followed either
    // way, while content shrinking to 60 is followed only when isDynamicSizeRequired is set.
    for (bool dynamic : {false, true}) {
        UIView container({0, 0, 375, 600});
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->itemSize = {375, 120};
        auto list = std::make_shared<AutoMaticHeightCollectionView>(CGRect{0, 0, 375, 100}, layout);
        list->isDynamicSizeRequired = dynamic;
        list->registerClass<UICollectionViewCell>("cell");
        Items items(1);
        list->setDataSource(&items);
        // Otherwise the initial frame would be turned into constraints that fix the height at 100.
        // No height constraint is added below, so the list's intrinsic size is what decides it.
        list->setTranslatesAutoresizingMaskIntoConstraints(false);
        container.addSubview(list);
        NSLayoutConstraint::activate({list->topAnchor().constraint(container.topAnchor()),
                                      list->leadingAnchor().constraint(container.leadingAnchor()),
                                      list->widthAnchor().constraint(375)});
        // The list learns its content height while laying itself out, and the container can use
        // that height only in a later pass. Repeating the pair lets the two settle.
        for (int pass = 0; pass < 3; ++pass)
            container.layoutIfNeeded(), list->layoutIfNeeded();
        EXPECT_EQ(list->frame().height(), 120) << "grows to its content";
        layout->itemSize = {375, 60};
        list->reloadData();
        for (int pass = 0; pass < 3; ++pass)
            container.layoutIfNeeded(), list->layoutIfNeeded();
        EXPECT_EQ(list->frame().height(), dynamic ? 60 : 120) << dynamic;
    }
}

TEST_F(Pagers, SelfSizingTableReportsItsContentHeightAfterReload) {
    AutomaticHeightTableView table(CGRect{0, 0, 375, 50});
    table.registerClass<UITableViewCell>("row");
    table.setRowHeight(44);
    Items rows(4);
    table.setDataSource(&rows);
    table.reloadData();
    EXPECT_EQ(table.intrinsicContentSize().height, 4 * 44);
}

TEST_F(Pagers, CubeTurnsHalfAPageByHalfTheAngle) {
    UICollectionView list({0, 0, 375, 600}, std::make_shared<UICollectionViewFlowLayout>());
    UIView content({0, 0, 375, 600});
    content.addSubview(std::make_shared<UIView>(CGRect{0, 0, 10, 10}));
    // The arguments are the perspective term and the angle for a whole page, here 15 degrees. An
    // offset of 0.5 should therefore turn the content by 7.5 degrees, which is M_PI / 24.
    CubeAttributesAnimator cube(-0.01, M_PI / 12);
    AnimatedCollectionViewLayoutAttributes attributes;
    attributes.contentView = &content;
    attributes.scrollDirection = UICollectionViewScrollDirection::horizontal;
    attributes.middleOffset = 0.5;
    cube.animate(list, attributes);
    CATransform3D expected = CATransform3D::identity();
    // The perspective term goes in before the rotation. Matrix products depend on order, so
    // setting m34 afterwards would give a different transform from the one expected.
    expected.m34 = -0.01;
    expected = expected.rotated(M_PI / 24, 0, 1, 0);
    EXPECT_EQ(content.layer()->transform(), expected);
    // A horizontal page with a positive offset turns about its left edge, so the anchor is {0,
    // 0.5}.
    EXPECT_EQ(content.layer()->anchorPoint(), (CGPoint{0, 0.5}));
    EXPECT_TRUE(content.subviews().front()->isUserInteractionEnabled()) << "touches back once finished";

    // The same content view is used again, so the anchor seen below is the one left by the
    // previous call. Only the transform is reset at a full page's distance.
    attributes.middleOffset = -1;
    cube.animate(list, attributes);
    EXPECT_TRUE(content.layer()->transform().isIdentity());
    EXPECT_EQ(content.layer()->anchorPoint(), (CGPoint{0, 0.5})) << "a full page away: no anchor move";

    attributes.scrollDirection = UICollectionViewScrollDirection::vertical;
    // Scrolling vertically with a negative offset hinges the page on the middle of its bottom
    // edge, hence {0.5, 1}.
    attributes.middleOffset = -0.25;
    cube.animate(list, attributes);
    EXPECT_EQ(content.layer()->anchorPoint(), (CGPoint{0.5, 1}));
}

TEST_F(Pagers, PagerFromANibGetsItsPageControlBelowIt) {
    // The factory uses the NSCoder constructor, as loading from an interface file would. That is
    // the path which creates the page control; the default constructor checked at the end leaves
    // it null.
    UINib::registerNib("PagerViewCustom", [](Object*) {
        return std::vector<std::shared_ptr<UIView>>{
            std::make_shared<PagerViewCustom>(NSCoder{{0, 0, 300, 200}})};
    });
    auto pager = std::dynamic_pointer_cast<PagerViewCustom>(UINib("PagerViewCustom").instantiate().front());
    UINib::unregisterNib("PagerViewCustom");
    ASSERT_NE(pager->pageControlCustom, nullptr);
    // The pager is 300 by 200, so x is half its width and y is 24 below its bottom edge.
    EXPECT_EQ(pager->pageControlCustom->frame(), (CGRect{150, 224, 34, 120}));
    pager->numberOfItems = [] { return 2; };
    pager->pageAt = [](int) { return std::make_shared<UIView>(); };
    pager->reloadData();
    ASSERT_EQ(pager->pages().size(), 2u);
    // No layout call stands between reloadData and this check, so the reload itself must place the
    // pages. The second one begins a full page width, 300, to the right.
    EXPECT_EQ(pager->pages()[1]->frame(), (CGRect{300, 0, 300, 200})) << "laid out in the same turn";
    EXPECT_EQ(PagerViewCustom().pageControlCustom, nullptr) << "none for a pager made in code";
}

TEST_F(Pagers, PagingViewPutsTheMenuOverThePages) {
    PagingOptions options;
    options.menuItemSize = {100, 40};
    options.menuInsets = {4, 0, 4, 0};
    auto pager = std::make_shared<CustomPagingViewController>(options);
    show(pager);
    auto* view = dynamic_cast<CustomPagingView*>(pager->view().get());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->menuHeightConstraint, nullptr);
    EXPECT_TRUE(view->menuHeightConstraint->isActive());
    view->layoutIfNeeded();
    UIEdgeInsets safe = view->safeAreaInsets();
    // The menu is as tall as an item plus its top and bottom insets: 40 + 4 + 4 = 48. It starts
    // below the top safe area, and the pages take what is left of the 844 point height down to the
    // bottom safe area.
    EXPECT_EQ(pager->collectionView()->frame(), (CGRect{0, safe.top, 390, 48}));
    EXPECT_EQ(pager->pageViewController()->view()->frame().origin.y, safe.top + 48);
    EXPECT_EQ(pager->pageViewController()->view()->frame().height(), 844 - safe.top - safe.bottom - 48);
}

// A menu of numbered items: each item's cell and an empty page.
class NumberCell : public PagingCell<ImageItem> {
public:
    using PagingCell<ImageItem>::PagingCell;
    // Records what the menu passes in instead of drawing it, so that a test can read the item and
    // the selected state back from the cell.
    void setPagingItem(const ImageItem& item, bool selected, const PagingOptions&) override {
        number = item.genreId;
        chosen = selected;
    }
    // No item carries -1, so this value shows a cell that was never given one.
    int number = -1;
    bool chosen = false;
};

class Numbers : public PagingViewControllerDataSource<ImageItem> {
public:
    std::size_t numberOfViewControllers(PagingViewController<ImageItem>&) override { return 3; }
    std::shared_ptr<UIViewController> viewControllerAt(PagingViewController<ImageItem>&,
                                                       std::size_t) override {
        return std::make_shared<UIViewController>();
    }
    ImageItem pagingItemAt(PagingViewController<ImageItem>&, std::size_t index) override {
        // The last field is ten times the index. A cell showing 10 must therefore have received
        // the item at index 1, and not merely the index itself.
        return ImageItem{static_cast<int>(index), std::nullopt, std::nullopt, static_cast<int>(index) * 10};
    }
};

// The menu's indicator lies under the selected cell and its border along the menu's bottom, each
// only when its options show it.
TEST_F(Pagers, PagingMenuDrawsItsIndicatorAndBorderWhenAsked) {
    UINib::registerNib("NumberCell", [](Object*) {
        return std::vector<std::shared_ptr<UIView>>{std::make_shared<NumberCell>()};
    });
    const struct {
        const char* name;
        bool indicator, border;
    } cases[] = {{"both", true, true}, {"the indicator alone", true, false}, {"neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PagingOptions options;
        options.menuItemNib = "NumberCell";
        options.menuItemSize = {100, 40};
        options.menuItemSpacing = 10;
        options.menuInsets = {5, 0, 5, 0};
        options.indicatorOptions = {c.indicator, 3};
        // The indicator and the border have no accessor here, so each gets a colour of its own and
        // is looked up by it among the collection view's subviews below.
        options.indicatorColor = UIColor::red();
        options.borderOptions = {c.border, 1};
        options.borderColor = UIColor::blue();
        auto pager = std::make_shared<CustomPagingViewController>(options);
        Numbers numbers;
        pager->dataSource = &numbers;
        show(pager);
        pager->reloadData();
        // Moving the selection off the first item makes the indicator's x position depend on the
        // item width and the spacing.
        pager->collectionView()->userSelectItem({0, 1});
        auto* chosen = dynamic_cast<NumberCell*>(pager->collectionView()->cellForItem({0, 1}));
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->number, 10);
        EXPECT_TRUE(chosen->chosen);
        const UIView* indicator = nullptr;
        const UIView* border = nullptr;
        for (const auto& sub : pager->collectionView()->subviews()) {
            if (sub->backgroundColor() == UIColor::red()) {
                indicator = sub.get();
            } else if (sub->backgroundColor() == UIColor::blue()) {
                border = sub.get();
            }
        }
        EXPECT_EQ(indicator != nullptr, c.indicator);
        EXPECT_EQ(border != nullptr, c.border);
        if (indicator) {
            // The second item begins at 100 + 10 = 110. The menu is 40 + 5 + 5 = 50 tall, so an
            // indicator 3 high sits at 47 and, below, a border 1 high sits at 49.
            EXPECT_EQ(indicator->frame(), (CGRect{110, 47, 100, 3})) << "under the second cell";
        }
        if (border) {
            EXPECT_EQ(border->frame().origin.y, 49);
            EXPECT_EQ(border->frame().height(), 1);
        }
    }
    UINib::unregisterNib("NumberCell");
}

// The tab strip marks the tab of the page shown from its first layout on: the indicator lies
// under that tab, as wide as it, and the tab is the selected one, before any tap and after one.
TEST_F(Pagers, PagingMenuMarksTheTabShownFromItsFirstLayout) {
    // Neither start is the middle tab, so the later tap on tab 1 is a real change of page in both
    // runs.
    for (std::size_t start : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(start);
        auto host = std::make_shared<UIViewController>();
        show(host);
        auto menu = std::make_shared<PagingMenuView>(PagingMenuOptions{});
        menu->setFrame({0, 0, 390, 400});
        host->view()->addSubview(menu);
        std::vector<std::shared_ptr<UIViewController>> pages;
        for (int i = 0; i < 3; ++i)
            pages.push_back(std::make_shared<UIViewController>());
        menu->build(*host, {"Program", "Episode", "Clips"}, pages, start);
        window->layoutIfNeeded();
        const UIView* indicator = nullptr;
        for (const auto& sub : menu->subviews())
            if (sub->accessibilityIdentifier() == kSelectionIndicatorIdentifier)
                indicator = sub.get();
        ASSERT_NE(indicator, nullptr);
        // The first round checks the starting tab with no tap at all, and the second taps the
        // middle tab and checks again.
        for (std::size_t shown : {start, std::size_t{1}}) {
            if (shown != start)
                menu->tabs()[shown]->sendActions(touchUpInside);
            window->layoutIfNeeded();
            // The tab's bounds are converted because the indicator is a direct subview of the
            // menu, while a tab may lie in a container with its own origin. For tab 2 the result
            // starts at 260.
            const CGRect tab = menu->tabs()[shown]->convert(menu->tabs()[shown]->bounds(), menu.get());
            EXPECT_EQ(indicator->frame(), (CGRect{tab.origin.x, 43, tab.size.width, 2})) << "shown " << shown;
            // Three tabs share the menu's width of 390 equally.
            EXPECT_EQ(tab.size.width, 130);
            for (std::size_t i = 0; i < menu->tabs().size(); ++i)
                EXPECT_EQ(menu->tabs()[i]->isSelected(), i == shown) << "tab " << i;
        }
    }
}

} // namespace
