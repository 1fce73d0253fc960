#pragma once

#include "platform/uikit/UIView.hpp"

#include <memory>
#include <vector>

namespace platform {

enum class UILayoutConstraintAxis { horizontal, vertical };
enum class UIStackViewDistribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
enum class UIStackViewAlignment { fill, leading, top, firstBaseline, center, trailing, bottom, lastBaseline };

// Lays its arranged subviews out in a row or a column. Hidden arranged views take no room. With
// `fill`, views keep their intrinsic length along the axis and the last one takes what is left;
// `fillEqually` gives each the same length; `equalSpacing` spreads the remaining room between
// them.
class UIStackView : public UIView {
public:
    explicit UIStackView(const CGRect& frame = {});
    explicit UIStackView(const NSCoder& coder);
    explicit UIStackView(std::vector<std::shared_ptr<UIView>> arrangedSubviews);

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(std::shared_ptr<UIView> view);
    void insertArrangedSubview(std::shared_ptr<UIView> view, std::size_t index);
    // Stops arranging the view; it stays a subview, as on the phone.
    void removeArrangedSubview(const UIView* view);

    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    UIStackViewDistribution distribution() const { return distribution_; }
    void setDistribution(UIStackViewDistribution distribution);
    UIStackViewAlignment alignment() const { return alignment_; }
    void setAlignment(UIStackViewAlignment alignment);

    void layoutSubviews() override;
    CGSize intrinsicContentSize() const override;
    void willRemoveSubview(UIView* subview) override;
    void didChangeHiddenOfSubview(UIView* subview) override;

private:
    std::vector<std::shared_ptr<UIView>> visibleArranged() const;

    std::vector<std::shared_ptr<UIView>> arranged_;
    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    CGFloat spacing_ = 0;
    UIStackViewDistribution distribution_ = UIStackViewDistribution::fill;
    UIStackViewAlignment alignment_ = UIStackViewAlignment::fill;
};

} // namespace platform
