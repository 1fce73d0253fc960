#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class UIView;
class UILayoutGuide;

enum class NSLayoutAttribute {
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY,
    none
};
enum class NSLayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

// One side of a constraint: a view, or a view's layout guide.
struct LayoutItem {
    UIView* view = nullptr;
    UILayoutGuide* guide = nullptr;

    LayoutItem() = default;
    LayoutItem(UIView* v) : view(v) {}
    LayoutItem(UILayoutGuide* g);
    bool isGuide() const { return guide != nullptr; }
    bool operator==(const LayoutItem&) const = default;
};

// first.attribute (relation) second.attribute x multiplier + constant. A constraint starts
// inactive; activating it requires both items in one view tree (a programming error otherwise,
// as on the phone). Removing a view from its superview deactivates the constraints that tie its
// subtree to the views outside it.
//
// The layout pass resolves the common cases: edges, sizes, centres and spacing, equalities first
// by priority, then intrinsic content sizes, then inequalities taken as equalities for what is
// still open; whatever stays undetermined keeps its current frame.
class NSLayoutConstraint : public Object, public std::enable_shared_from_this<NSLayoutConstraint> {
public:
    static constexpr float required = 1000;
    static constexpr float defaultHigh = 750;
    static constexpr float defaultLow = 250;

    NSLayoutConstraint(LayoutItem first, NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
                       std::optional<LayoutItem> second, NSLayoutAttribute secondAttribute,
                       CGFloat multiplier, CGFloat constant);
    ~NSLayoutConstraint() override;

    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    bool isActive() const { return active_; }
    void setActive(bool active);

    CGFloat constant() const { return constant_; }
    // Changing the constant lays the views out again at the next layout pass.
    void setConstant(CGFloat constant);
    CGFloat multiplier() const { return multiplier_; }
    float priority() const { return priority_; }
    void setPriority(float priority) { priority_ = priority; }
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    const LayoutItem& firstItem() const { return first_; }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    const std::optional<LayoutItem>& secondItem() const { return second_; }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }

    // Whether the constraint names this view or one of its guides.
    bool involves(const UIView* view) const;

private:
    friend class UIView;
    void markViewsForLayout();
    void detachFromViews();

    LayoutItem first_;
    NSLayoutAttribute firstAttribute_;
    NSLayoutRelation relation_;
    std::optional<LayoutItem> second_;
    NSLayoutAttribute secondAttribute_;
    CGFloat multiplier_;
    CGFloat constant_;
    float priority_ = required;
    std::string identifier_;
    bool active_ = false;
};

using ConstraintPtr = std::shared_ptr<NSLayoutConstraint>;

} // namespace platform
