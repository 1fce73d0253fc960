/*
 * Checks that a section controller can get a typed cell whose nib and reuse identifier carry the
 * name of the cell's class. A one-item data source gives a list adapter a section, and laying out
 * the list makes that section dequeue its cell. The second test covers the two ways this ends the
 * program: a section that is in no list, and a nib that builds another class.
 */
#include "Extension/Extension+ListSectionController.hpp"

#include "kits/listdiff/ListAdapter.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UINib.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

using namespace kits::listdiff;
using namespace platform;

namespace {

// The class name is part of the test: it must equal the nib name, the reuse identifier and the
// name in the failure message. The inherited constructors let the nib build it with a frame.
class SquareMiniColCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
};
class OtherCell : public UICollectionViewCell {};

// The fixed identifier is enough because the list holds a single item; two of them would clash.
class Item : public ListDiffable {
public:
    DiffIdentifier diffIdentifier() const override { return 1; }
    bool isEqualToDiffableObject(const ListDiffable&) const override { return true; }
};

class Section : public ListSectionController {
public:
    CGSize sizeForItem(int) override { return {100, 50}; }
    // Runs when the list asks for a cell during layout, and keeps the result so that the test can
    // inspect it.
    std::shared_ptr<UICollectionViewCell> cellForItem(int index) override {
        cell = orvo::dequeueCell<SquareMiniColCell>(*this, index);
        return cell;
    }
    std::shared_ptr<SquareMiniColCell> cell;
};

class OneItem : public ListAdapterDataSource {
public:
    ListDiffableList objects(ListAdapter&) override { return {std::make_shared<Item>()}; }
    ListSectionControllerPtr sectionControllerFor(ListAdapter&, const ListDiffablePtr&) override {
        return section;
    }
    // One section is handed out for every request, so the test knows which object holds the cell.
    std::shared_ptr<Section> section = std::make_shared<Section>();
};

class DequeueCell : public support::UIKitFixture {};

TEST_F(DequeueCell, DequeuesTheCellFromTheNibNamedAfterItsClass) {
    // Nibs are registered by name outside this test's own objects, hence the matching removal at
    // the end.
    UINib::registerNib("SquareMiniColCell", [](Object*) {
        return std::vector<std::shared_ptr<UIView>>{
            std::make_shared<SquareMiniColCell>(CGRect{0, 0, 100, 50})};
    });
    auto list = std::make_shared<UICollectionView>(CGRect{0, 0, 390, 400},
                                                   std::make_shared<UICollectionViewFlowLayout>());
    ListAdapter adapter(nullptr, nullptr);
    OneItem source;
    adapter.setDataSource(&source);
    adapter.setCollectionView(list.get());
    // The cell is requested during this layout, so the data source and the list must both be
    // connected by now.
    list->layoutIfNeeded();
    ASSERT_NE(source.section->cell, nullptr);
    EXPECT_EQ(source.section->cell->reuseIdentifier(), "SquareMiniColCell");
    // Same address, so the list shows the very cell that the section received.
    EXPECT_EQ(list->cellForItem({0, 0}), source.section->cell.get());
    UINib::unregisterNib("SquareMiniColCell");
}

// The statement inside EXPECT_DEATH runs in a child process, so the nib registered there does not
// reach the other tests and needs no removal.
TEST_F(DequeueCell, WithoutAListOrWithAnotherClassTheProgramStops) {
    Section outside;
    EXPECT_DEATH(orvo::dequeueCell<SquareMiniColCell>(outside, 0), "Can't create SquareMiniColCell");
    EXPECT_DEATH(
        {
            UINib::registerNib("SquareMiniColCell", [](Object*) {
                // The nib is found under the right name but yields an OtherCell, so the failure
                // comes from the class and not from a missing nib.
                return std::vector<std::shared_ptr<UIView>>{std::make_shared<OtherCell>()};
            });
            auto list = std::make_shared<UICollectionView>(CGRect{0, 0, 390, 400},
                                                           std::make_shared<UICollectionViewFlowLayout>());
            ListAdapter adapter(nullptr, nullptr);
            OneItem source;
            adapter.setDataSource(&source);
            adapter.setCollectionView(list.get());
            list->layoutIfNeeded();
        },
        "Can't create SquareMiniColCell");
}

} // namespace
