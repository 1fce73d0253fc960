#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UICollectionViewLayoutAttributes.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class UICollectionView;

// Places the elements of a collection view. The collection view calls prepare() before it asks for
// attributes after the layout was invalidated (a data reload, invalidateLayout, or a layout pass
// for bounds that shouldInvalidateLayout accepts).
class UICollectionViewLayout : public virtual Object {
public:
    ~UICollectionViewLayout() override = default;

    UICollectionView* collectionView() const { return collectionView_.get(); }

    virtual void prepare() {}
    virtual CGSize collectionViewContentSize() const { return {}; }
    virtual std::vector<LayoutAttributesPtr> layoutAttributesForElements(const CGRect& rect) const {
        (void)rect;
        return {};
    }
    virtual LayoutAttributesPtr layoutAttributesForItem(IndexPath indexPath) const {
        (void)indexPath;
        return nullptr;
    }
    virtual LayoutAttributesPtr layoutAttributesForSupplementaryView(const std::string& kind,
                                                                     IndexPath indexPath) const {
        (void)kind, (void)indexPath;
        return nullptr;
    }
    // Where a fling that would stop at `proposed` with `velocity` stops instead.
    virtual CGPoint targetContentOffset(CGPoint proposed, CGPoint velocity) {
        (void)velocity;
        return proposed;
    }
    virtual bool shouldInvalidateLayout(const CGRect& newBounds) const {
        (void)newBounds;
        return false;
    }
    void invalidateLayout();
    bool needsPrepare() const { return needsPrepare_; }

private:
    friend class UICollectionView;
    WeakRef<UICollectionView> collectionView_;
    bool needsPrepare_ = true;
};

} // namespace platform
