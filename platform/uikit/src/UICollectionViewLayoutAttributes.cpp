/*
 * Builds and compares the attribute objects that describe where and how a collection view element
 * appears, and applies them to reusable views. Also sets up cells, which keep a content view, and
 * optionally a background view beneath it, stretched to their bounds.
 */
#include "platform/uikit/UICollectionViewLayoutAttributes.hpp"

#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

namespace platform {

std::shared_ptr<UICollectionViewLayoutAttributes>
UICollectionViewLayoutAttributes::forCell(IndexPath indexPath) {
    auto attributes = std::make_shared<UICollectionViewLayoutAttributes>();
    attributes->indexPath = indexPath;
    return attributes;
}

std::shared_ptr<UICollectionViewLayoutAttributes>
UICollectionViewLayoutAttributes::forSupplementaryView(std::string kind, IndexPath indexPath) {
    // Starts from the cell form and then overrides the category and kind, so the index path is set
    // in one place.
    auto attributes = forCell(indexPath);
    attributes->category = UICollectionElementCategory::supplementaryView;
    attributes->elementKind = std::move(kind);
    return attributes;
}

std::shared_ptr<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::copy() const {
    return std::make_shared<UICollectionViewLayoutAttributes>(*this);
}

// Compares by value, so two separately built objects with the same settings are equal.
bool UICollectionViewLayoutAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    return indexPath == other.indexPath && category == other.category && elementKind == other.elementKind &&
           center == other.center && size == other.size && transform3D == other.transform3D &&
           alpha == other.alpha && zIndex == other.zIndex && hidden == other.hidden;
}

void UICollectionReusableView::apply(const UICollectionViewLayoutAttributes& attributes) {
    // The old transform must go first: a reused view may still carry one, and setting a frame
    // under a non-identity transform would give the wrong bounds. The new transform is applied
    // only once the frame is in place.
    setTransform(CGAffineTransform::identity());
    setFrame(attributes.frame());
    if (!attributes.transform3D.isIdentity())
        layer()->setTransform(attributes.transform3D);
    setAlpha(attributes.alpha);
    setHidden(attributes.hidden);
}

UICollectionViewCell::UICollectionViewCell(const CGRect& frame) : UICollectionReusableView(frame) {
    setUp();
}

UICollectionViewCell::UICollectionViewCell(const NSCoder& coder) : UICollectionReusableView(coder) {
    setUp();
}

// Both constructors need this, because layoutSubviews() uses the content view without a null
// check.
void UICollectionViewCell::setUp() {
    contentView_ = std::make_shared<UIView>(CGRect{{0, 0}, bounds().size});
    addSubview(contentView_);
}

void UICollectionViewCell::setBackgroundView(std::shared_ptr<UIView> view) {
    if (backgroundView_)
        backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    // Index 0 puts the background behind the content view. Passing null just removes the old one.
    if (backgroundView_)
        insertSubview(backgroundView_, std::size_t{0});
    // The new background gets its frame in the next layout pass, not here.
    setNeedsLayout();
}

void UICollectionViewCell::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    contentView_->setFrame({{0, 0}, bounds().size});
    if (backgroundView_)
        backgroundView_->setFrame({{0, 0}, bounds().size});
}

} // namespace platform
