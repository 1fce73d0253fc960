/*
 * Runs a list adapter against a collection view and checks what reaches the screen, the section
 * controllers and the recorded batches. Each test puts rows into the data source, attaches the
 * view, then swaps the rows and asks for an update; the adapter diffs old against new and the cell
 * texts show the outcome. The rows, controllers and data source here record what they receive, so
 * a test can tell a kept controller from a new one and a delivered object from a skipped one.
 * Replacing the rows alone changes nothing on screen until the adapter is told.
 */
#include "kits/listdiff/ListAdapter.hpp"

#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace kits::listdiff;
using namespace platform;

namespace {

// A row of the list: an id and a title; a new title is an update.
class Row : public ListDiffable {
public:
    Row(int id, std::string title, int items = 1) : id(id), title(std::move(title)), items(items) {}
    DiffIdentifier diffIdentifier() const override { return id; }
    // Leaves the id out, since identity is compared through diffIdentifier. An object of another
    // type fails the cast and counts as different.
    bool isEqualToDiffableObject(const ListDiffable& other) const override {
        auto* row = dynamic_cast<const Row*>(&other);
        return row && row->title == title && row->items == items;
    }
    int id;
    std::string title;
    int items;
};

class TitleCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
};

class TitleHeader : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
    std::string title;
};

// Shows a row as `items` cells of its title, under a header when asked.
class RowSection : public ListSectionController, public ListSupplementaryViewSource {
public:
    // The section is its own supplementary source even without a header; supportedElementKinds
    // then returns an empty list, which is what turns the header off.
    explicit RowSection(bool header) : header_(header) { supplementaryViewSource = this; }

    // Zero cells until the first didUpdateToObject has set the row.
    int numberOfItems() override { return row ? row->items : 0; }
    CGSize sizeForItem(int) override { return {collectionContext()->containerSize().width, 40}; }
    // The nib name has to match the one registered in SetUp. The text carries the item index, so a
    // row "one" with two items gives "one#0" and "one#1", the strings shownTitles returns.
    std::shared_ptr<UICollectionViewCell> cellForItem(int index) override {
        auto cell = std::dynamic_pointer_cast<TitleCell>(
            collectionContext()->dequeueReusableCellFromNib("TitleCell", *this, index));
        cell->label->setText(row->title + "#" + std::to_string(index));
        return cell;
    }
    // Counts deliveries, the first one included: a controller that has been given its object once
    // stands at 1, and a second object for the same identifier takes it to 2.
    void didUpdateToObject(const ListDiffablePtr& object) override {
        row = std::dynamic_pointer_cast<const Row>(object);
        ++updates;
    }
    void didSelectItem(int index) override { selected.push_back(index); }

    std::vector<std::string> supportedElementKinds() const override {
        if (!header_)
            return {};
        return {UICollectionViewFlowLayout::elementKindSectionHeader};
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElement(const std::string& kind,
                                                                          int index) override {
        auto view = std::dynamic_pointer_cast<TitleHeader>(
            collectionContext()->dequeueReusableSupplementaryViewFromNib(kind, "TitleHeader", *this, index));
        view->title = "header " + row->title;
        return view;
    }
    CGSize sizeForSupplementaryView(const std::string&, int) override {
        return {collectionContext()->containerSize().width, 20};
    }

    std::shared_ptr<const Row> row;
    int updates = 0;
    std::vector<int> selected;

private:
    bool header_;
};

// Data source that hands out whatever list currently holds and remembers the controller made for
// each id. withHeaders is read when a controller is made, so it has to be set before the adapter
// first asks for one.
class Rows : public ListAdapterDataSource {
public:
    ListDiffableList objects(ListAdapter&) override { return list; }
    ListSectionControllerPtr sectionControllerFor(ListAdapter&, const ListDiffablePtr& object) override {
        auto section = std::make_shared<RowSection>(withHeaders);
        // Keyed by row id: asking again for the same id overwrites the entry. The static cast
        // relies on the list holding Row objects and nothing else.
        made[std::static_pointer_cast<const Row>(object)->id] = section;
        return section;
    }
    ListDiffableList list;
    bool withHeaders = false;
    std::map<int, std::shared_ptr<RowSection>> made; // kept alive to look at after removal
};

class ListAdapterTest : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        // Cells and headers come from these factories, so the casts in RowSection and shownTitles
        // depend on the types made here.
        UINib::registerNib("TitleCell", [](Object*) {
            return std::vector<std::shared_ptr<UIView>>{std::make_shared<TitleCell>(CGRect{0, 0, 100, 40})};
        });
        UINib::registerNib("TitleHeader", [](Object*) {
            return std::vector<std::shared_ptr<UIView>>{std::make_shared<TitleHeader>(CGRect{0, 0, 100, 20})};
        });
        collectionView = std::make_shared<UICollectionView>(CGRect{0, 0, 390, 800},
                                                            std::make_shared<UICollectionViewFlowLayout>());
        adapter = std::make_shared<ListAdapter>(std::make_shared<ListAdapterUpdater>(), nullptr);
    }

    void TearDown() override {
        // The adapter goes first, while its data source, the collection view and the nibs still
        // exist.
        adapter.reset();
        UINib::unregisterNib("TitleCell");
        UINib::unregisterNib("TitleHeader");
        UIKitFixture::TearDown();
    }

    // Replaces the data source's list and nothing more; the adapter learns of it from start() or
    // performUpdates().
    void show(std::vector<std::shared_ptr<Row>> rows) { rows_.list.assign(rows.begin(), rows.end()); }

    // Call show() first: the rows present now make up the first fill. The data source is set
    // before the view, so the view has content as soon as it is attached, and the layout pass then
    // creates the cells.
    void start() {
        adapter->setDataSource(&rows_);
        adapter->setCollectionView(collectionView.get());
        collectionView->layoutIfNeeded();
    }

    // The texts of the cells on screen, top to bottom.
    std::vector<std::string> shownTitles() {
        // Cells appear during layout, so pending layout must run before the visible ones are read.
        collectionView->layoutIfNeeded();
        std::vector<std::pair<IndexPath, std::string>> shown;
        // Covers visible cells only. The view is 800 high and a row 40, so lists meant to be
        // compared in full have to stay within 20 cells, fewer with headers.
        for (IndexPath path : collectionView->indexPathsForVisibleItems())
            shown.emplace_back(path,
                               static_cast<TitleCell*>(collectionView->cellForItem(path))->label->text());
        // Visible paths come in no fixed order. The pairs sort by index path first, which gives
        // section order and then item order.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> titles;
        for (auto& [path, title] : shown)
            titles.push_back(title);
        return titles;
    }

    // Declared before the adapter, which is given a plain pointer to it: members are destroyed in
    // reverse order, so the data source outlives its user.
    Rows rows_;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<ListAdapter> adapter;
};

auto row(int id, std::string title, int items = 1) {
    return std::make_shared<Row>(id, std::move(title), items);
}

TEST_F(ListAdapterTest, FirstFillShowsOneSectionPerObject) {
    show({row(1, "one", 2), row(2, "two")});
    start();
    EXPECT_EQ(collectionView->numberOfSections(), 2);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"one#0", "one#1", "two#0"}));
    // The first fill is a single reload, not a batch of inserts.
    EXPECT_EQ(adapter->updater()->reloadCount(), 1);
}

TEST_F(ListAdapterTest, PerformUpdatesAppliesTheDiffAsOneBatch) {
    show({row(1, "one"), row(2, "two"), row(3, "three"), row(4, "four")});
    start();
    // Taken before the update, to check afterwards that id 3 still has the same controller.
    RowSection* kept = rows_.made[3].get();
    // 2 goes, 5 comes, 4 moves to the front, 3 gets a new title and two items.
    show({row(4, "four"), row(1, "one"), row(3, "THREE", 2), row(5, "five")});
    // Read right after performUpdates returns, so the completion has to run before the call ends.
    bool finished = false;
    adapter->performUpdates(false, [&](bool done) { finished = done; });
    EXPECT_TRUE(finished);

    ASSERT_EQ(adapter->updater()->batches().size(), 1u);
    const ListBatchUpdates& batch = adapter->updater()->batches().back();
    // 3 shifted and changed: the batch deletes and inserts it rather than moving a reload.
    EXPECT_EQ(batch.deletedSections, (std::vector<int>{1, 2}));
    EXPECT_EQ(batch.insertedSections, (std::vector<int>{2, 3}));
    // Old order 1, 2, 3, 4 and new order 4, 1, 3, 5. Row 3 stands at index 2 in both, but removing
    // row 2 would leave it at 1, so it counts as moved; being changed as well, it adds 2 to both
    // deletes and inserts. Rows 4 and 1 are unchanged and stay plain moves, 3 to 0 and 0 to 1.
    EXPECT_EQ(batch.movedSections, (std::vector<ListMoveIndex>{{3, 0}, {0, 1}}));
    EXPECT_TRUE(batch.reloadedSections.empty());

    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"four#0", "one#0", "THREE#0", "THREE#1", "five#0"}));
    EXPECT_EQ(adapter->sectionControllerForSection(2), kept)
        << "a staying identifier keeps its section controller";
    // Once for the first fill and once for the new title.
    EXPECT_EQ(kept->updates, 2);
    EXPECT_EQ(kept->section(), 2);
    EXPECT_EQ(rows_.made[2]->collectionContext(), nullptr) << "a removed section leaves the list";
    EXPECT_EQ(rows_.made[2].use_count(), 1) << "and the adapter lets go of its controller";
}

TEST_F(ListAdapterTest, UnchangedObjectsMakeAnEmptyBatchAndKeepTheCells) {
    show({row(1, "one"), row(2, "two")});
    start();
    show({row(1, "one"), row(2, "two")});
    adapter->performUpdates(false);
    ASSERT_EQ(adapter->updater()->batches().size(), 1u);
    // An update without changes still records a batch, an empty one.
    EXPECT_EQ(adapter->updater()->batches().back(), ListBatchUpdates{});
    EXPECT_EQ(rows_.made[1]->updates, 2) << "a new object of the same identity reaches its controller";
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"one#0", "two#0"}));
}

TEST_F(ListAdapterTest, AnUpdateInPlaceReloadsItsSection) {
    show({row(1, "one"), row(2, "two")});
    start();
    show({row(1, "one"), row(2, "TWO", 3)});
    adapter->performUpdates(false);
    // The last field holds the reloads. Row 2 changed but kept index 1, so its section reloads in
    // place, without a delete and an insert, even though it grows from one item to three.
    EXPECT_EQ(adapter->updater()->batches().back(), (ListBatchUpdates{{}, {}, {}, {1}}));
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"one#0", "TWO#0", "TWO#1", "TWO#2"}));
}

TEST_F(ListAdapterTest, DuplicateIdentifiersShowOnce) {
    show({row(1, "one"), row(1, "again"), row(2, "two")});
    start();
    // The first occurrence wins: "again" repeats id 1 and is dropped before it gets a section.
    EXPECT_EQ(adapter->objects().size(), 2u);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"one#0", "two#0"}));
}

TEST_F(ListAdapterTest, AnUpdateDropsRepeatsAndLeavesTheSameObjectAlone) {
    const std::shared_ptr<Row> one = row(1, "one");
    show({one, row(2, "two")});
    start();
    // Five entries shrink to three: the second 3 and the second 1 are dropped, leaving three, one,
    // two. The insert at 0 alone accounts for the shift of the other two, so neither is a move.
    show({row(3, "three"), one, row(3, "again"), row(2, "two"), row(1, "once more")});
    adapter->performUpdates(false);
    EXPECT_EQ(adapter->updater()->batches().back().insertedSections, std::vector<int>{0});
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"three#0", "one#0", "two#0"}));
    EXPECT_EQ(rows_.made[1]->updates, 1) << "the very object it shows does not reach its controller again";
    // Row 2 has equal content but is a new object, so it is delivered again, unlike row 1, whose
    // pointer is the same.
    EXPECT_EQ(rows_.made[2]->updates, 2);
    // Its section index follows the shift from 0 to 1 although no object was delivered to it.
    EXPECT_EQ(rows_.made[1]->section(), 1);
    EXPECT_EQ(rows_.made[2]->section(), 2);
}

TEST_F(ListAdapterTest, EmptyingAndRefillingTheList) {
    show({row(1, "one"), row(2, "two")});
    start();
    show({});
    adapter->performUpdates(false);
    EXPECT_EQ(collectionView->numberOfSections(), 0);
    EXPECT_TRUE(shownTitles().empty());
    show({row(7, "seven")});
    adapter->performUpdates(false);
    // Refilling an emptied list goes through a batch insert rather than a reload like the first
    // fill.
    EXPECT_EQ(adapter->updater()->batches().back().insertedSections, std::vector<int>{0});
    EXPECT_EQ(shownTitles(), std::vector<std::string>{"seven#0"});
}

TEST_F(ListAdapterTest, AListUpdatedAllSessionKeepsOnlyItsLatestBatches) {
    show({row(1, "one")});
    start();
    // Well past the number of batches kept, so old ones must have been dropped by the end.
    const std::size_t updates = 3 * ListAdapterUpdater::kKeptBatches;
    for (std::size_t i = 1; i <= updates; ++i) {
        // Each round brings a new id in second place. The first round only inserts it; each later
        // one deletes the previous row at 1 and inserts the new one at 1, which is the batch
        // expected below.
        show({row(1, "one"), row(static_cast<int>(i + 1), "row " + std::to_string(i))});
        adapter->performUpdates(false);
    }
    const auto& batches = adapter->updater()->batches();
    EXPECT_EQ(batches.size(), ListAdapterUpdater::kKeptBatches);
    EXPECT_EQ(batches.back(), (ListBatchUpdates{{1}, {1}, {}, {}})) << "the latest batch is kept";
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"one#0", "row " + std::to_string(updates) + "#0"}));
}

TEST_F(ListAdapterTest, HeadersSizesAndSelectionGoThroughTheSectionController) {
    rows_.withHeaders = true;
    show({row(1, "one"), row(2, "two", 2)});
    start();
    auto* header = dynamic_cast<TitleHeader*>(
        collectionView->supplementaryView(UICollectionViewFlowLayout::elementKindSectionHeader, {1, 0}));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->title, "header two");
    // Header 20 + cell 40, then header 20: the second section's first cell starts at 80.
    EXPECT_EQ(collectionView->cellForItem({1, 0})->frame(), (CGRect{0, 80, 390, 40}));
    collectionView->userSelectItem({1, 1});
    // The controller gets the item index within its own section, not the index path.
    EXPECT_EQ(rows_.made[2]->selected, std::vector<int>{1});
}

TEST_F(ListAdapterTest, WithoutACollectionViewUpdatesOnlyTheModel) {
    show({row(1, "one")});
    adapter->setDataSource(&rows_);
    show({row(1, "one"), row(2, "two")});
    // Starts true, so the check fails both when the completion reports success and when it never
    // runs.
    bool updated = true;
    adapter->performUpdates(false, [&](bool done) { updated = done; });
    EXPECT_FALSE(updated);
    EXPECT_EQ(adapter->objects().size(), 2u);
    // The new row gets a controller and a section index even though there is no view to show it.
    EXPECT_EQ(rows_.made[2]->section(), 1);
}

// An outer list reuses the cell whose nested list this adapter drew: another adapter has taken the
// collection view. An update queued before then must not apply this adapter's diff to the other's
// sections (the batch's counts would not add up and the app would abort), and handing the view
// back shows this adapter's rows again.
TEST_F(ListAdapterTest, AnAdapterWhoseViewWasTakenUpdatesOnlyItsObjects) {
    show({row(1, "one"), row(2, "two")});
    start();
    // Declared before the adapter that points to it, so it is destroyed after it.
    Rows otherRows;
    otherRows.list = {row(7, "seven"), row(8, "eight"), row(9, "nine")};
    ListAdapter other(std::make_shared<ListAdapterUpdater>(), nullptr);
    other.setDataSource(&otherRows);
    other.setCollectionView(collectionView.get());
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"seven#0", "eight#0", "nine#0"}));

    // The first list has three rows, as many as the other adapter shows, so a mix-up would not
    // show in the section count, only in the titles. The second has one row, where the count would
    // differ too.
    for (const auto& list : {std::vector<std::shared_ptr<Row>>{row(1, "one"), row(2, "two"), row(3, "three")},
                             std::vector<std::shared_ptr<Row>>{row(3, "three")}}) {
        show(list);
        bool updatedView = true;
        adapter->performUpdates(false, [&](bool done) { updatedView = done; });
        EXPECT_FALSE(updatedView);
        EXPECT_EQ(adapter->objects().size(), list.size());
        EXPECT_EQ(collectionView->numberOfSections(), 3);
        EXPECT_EQ(shownTitles(), (std::vector<std::string>{"seven#0", "eight#0", "nine#0"}))
            << "the other adapter's rows stay as they were";
    }

    // Taking the view back shows the latest objects, row 3 alone, with no performUpdates in
    // between; the update after it reaches the view again.
    adapter->setCollectionView(collectionView.get());
    EXPECT_EQ(shownTitles(), std::vector<std::string>{"three#0"});
    show({row(3, "three"), row(4, "four")});
    adapter->performUpdates(false);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"three#0", "four#0"}));
    // The roles are now reversed: the other adapter has lost the view, and its update must leave
    // these rows alone.
    other.performUpdates(false);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"three#0", "four#0"}));
}

} // namespace
