#pragma once

#include "platform/uikit/UICollectionViewLayout.hpp"

#include <map>
#include <vector>

namespace platform {

enum class UICollectionViewScrollDirection { vertical, horizontal };

// Lines of items, one section after another, with optional section headers and footers. In a
// vertical layout a line is a row across the width: items are spread so the line fills the width
// (a line with one item is centred), separated by at least the inter-item spacing; lines are
// separated by the line spacing. A horizontal layout does the same with columns. Sizes, insets
// and spacings come from the collection view's flow-layout delegate when it gives them.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    static constexpr const char* elementKindSectionHeader = "UICollectionElementKindSectionHeader";
    static constexpr const char* elementKindSectionFooter = "UICollectionElementKindSectionFooter";

    UICollectionViewScrollDirection scrollDirection = UICollectionViewScrollDirection::vertical;
    CGSize itemSize{50, 50};
    CGFloat minimumLineSpacing = 10;
    CGFloat minimumInteritemSpacing = 10;
    UIEdgeInsets sectionInset;
    CGSize headerReferenceSize;
    CGSize footerReferenceSize;

    void prepare() override;
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<LayoutAttributesPtr> layoutAttributesForElements(const CGRect& rect) const override;
    LayoutAttributesPtr layoutAttributesForItem(IndexPath indexPath) const override;
    LayoutAttributesPtr layoutAttributesForSupplementaryView(const std::string& kind,
                                                             IndexPath indexPath) const override;
    bool shouldInvalidateLayout(const CGRect& newBounds) const override;

private:
    CGSize sizeForItem(IndexPath indexPath) const;
    UIEdgeInsets insetForSection(int section) const;
    CGFloat lineSpacingForSection(int section) const;
    CGFloat interitemSpacingForSection(int section) const;
    CGSize headerSizeForSection(int section) const;
    CGSize footerSizeForSection(int section) const;
    CGFloat placeSection(int section, CGFloat start, CGFloat crossLength);

    std::vector<LayoutAttributesPtr> cells_;
    std::map<IndexPath, LayoutAttributesPtr> cellsByPath_;
    std::vector<LayoutAttributesPtr> supplementary_;
    CGSize contentSize_;
    CGSize preparedFor_;
};

} // namespace platform
