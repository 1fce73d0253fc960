#pragma once

#include "platform/uikit/IndexPath.hpp"
#include "platform/uikit/Transform.hpp"

#include <memory>
#include <string>

namespace platform {

enum class UICollectionElementCategory { cell, supplementaryView, decorationView };

// Where and how one element of a collection view is shown. Layouts that carry more per element
// subclass it and override copy() and isEqual().
class UICollectionViewLayoutAttributes {
public:
    virtual ~UICollectionViewLayoutAttributes() = default;

    static std::shared_ptr<UICollectionViewLayoutAttributes> forCell(IndexPath indexPath);
    static std::shared_ptr<UICollectionViewLayoutAttributes> forSupplementaryView(std::string kind,
                                                                                  IndexPath indexPath);

    CGRect frame() const { return {{center.x - size.width / 2, center.y - size.height / 2}, size}; }
    void setFrame(const CGRect& frame) {
        size = frame.size;
        center = frame.center();
    }

    IndexPath indexPath;
    UICollectionElementCategory category = UICollectionElementCategory::cell;
    // The kind of a supplementary view (a header or footer kind).
    std::string elementKind;
    CGPoint center;
    CGSize size;
    CATransform3D transform3D;
    CGFloat alpha = 1;
    int zIndex = 0;
    bool hidden = false;

    // A copy of the same dynamic type.
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> copy() const;
    virtual bool isEqual(const UICollectionViewLayoutAttributes& other) const;

protected:
    void copyBaseInto(UICollectionViewLayoutAttributes& target) const { target = *this; }
};

using LayoutAttributesPtr = std::shared_ptr<UICollectionViewLayoutAttributes>;

} // namespace platform
