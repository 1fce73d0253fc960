#pragma once

#include "kits/listdiff/ListCollectionContext.hpp"
#include "kits/listdiff/ListDiffable.hpp"
#include "kits/listdiff/ListSupplementaryViewSource.hpp"

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

#include <memory>

namespace kits::listdiff {

// One section of a list adapter's collection view, showing one object of the list. The adapter
// makes one for each object (through its data source) and keeps it while the object's identifier
// stays in the list; every new version of the object reaches it through didUpdateToObject.
class ListSectionController : public virtual platform::Object {
public:
    ~ListSectionController() override = default;

    virtual int numberOfItems() { return 1; }
    virtual platform::CGSize sizeForItem(int index) {
        (void)index;
        return {};
    }
    // A cell dequeued through the collection context.
    virtual std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) = 0;
    virtual void didUpdateToObject(const ListDiffablePtr& object) { (void)object; }
    virtual void didSelectItem(int index) { (void)index; }
    virtual void didDeselectItem(int index) { (void)index; }
    // The cell of the item is about to be shown, or has left the screen.
    virtual void willDisplayCell(platform::UICollectionViewCell& cell, int index) { (void)cell, (void)index; }
    virtual void didEndDisplayingCell(platform::UICollectionViewCell& cell, int index) {
        (void)cell, (void)index;
    }

    // Set by the adapter while it holds the section controller; nullptr outside a list.
    ListCollectionContext* collectionContext() const { return context_; }
    platform::UIViewController* viewController() const {
        return context_ ? context_->viewController() : nullptr;
    }
    // The section this controller shows, -1 outside a list.
    int section() const { return context_ ? context_->sectionForSectionController(*this) : -1; }

    platform::UIEdgeInsets inset;
    platform::CGFloat minimumLineSpacing = 0;
    platform::CGFloat minimumInteritemSpacing = 0;
    // Headers and footers; often the section controller itself.
    platform::WeakRef<ListSupplementaryViewSource> supplementaryViewSource;

private:
    friend class ListAdapter;
    ListCollectionContext* context_ = nullptr;
};

using ListSectionControllerPtr = std::shared_ptr<ListSectionController>;

} // namespace kits::listdiff
