/*
 * Adds a content view, a replaceable background view and two state flags to a reusable view. The
 * flag setters are virtual so that a subclass can restyle itself on a change; the base versions
 * only store the value.
 */
#pragma once

#include "platform/uikit/UICollectionReusableView.hpp"

#include <memory>

namespace platform {

// A cell: content goes into contentView, which fills the cell.
class UICollectionViewCell : public UICollectionReusableView {
public:
    explicit UICollectionViewCell(const CGRect& frame = {});
    explicit UICollectionViewCell(const NSCoder& coder);

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<UIView> view);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    // Leaves the flags and both views untouched, so content set for the previous item stays unless
    // a subclass clears it here.
    void prepareForReuse() override {}
    void layoutSubviews() override;

private:
    void setUp();

    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UIView> backgroundView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

} // namespace platform
