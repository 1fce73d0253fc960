#pragma once

#include "platform/uikit/UICollectionViewLayoutAttributes.hpp"
#include "platform/uikit/UIView.hpp"

#include <string>

namespace platform {

// A view a collection view reuses: supplementary views (headers, footers) and, through
// UICollectionViewCell, cells.
class UICollectionReusableView : public UIView {
public:
    using UIView::UIView;

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Called before a dequeue hands the view out again.
    virtual void prepareForReuse() {}
    // Takes the geometry of its layout attributes; subclasses may read more from them.
    virtual void apply(const UICollectionViewLayoutAttributes& attributes);

protected:
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

private:
    friend class UICollectionView;
    friend class UITableView;
    std::string reuseIdentifier_;
};

} // namespace platform
