#pragma once

#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UITableView.hpp"

namespace orvo {

// A collection view as large as its content, for Auto Layout inside a scroll view or a cell. It
// grows with its content; with isDynamicSizeRequired it also shrinks and follows width changes.
class AutoMaticHeightCollectionView : public platform::UICollectionView {
public:
    using platform::UICollectionView::UICollectionView;

    platform::CGSize intrinsicContentSize() const override { return contentSize(); }
    void layoutSubviews() override;

    bool isDynamicSizeRequired = false;
};

// A table view as high as its content.
class AutomaticHeightTableView : public platform::UITableView {
public:
    using platform::UITableView::UITableView;

    platform::CGSize intrinsicContentSize() const override;
    void setContentSize(platform::CGSize size) override;
    void reloadData();
};

} // namespace orvo
