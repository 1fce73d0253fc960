/*
 * Adds a line layer placed once from the view's current size: a view 44 high with thickness 1 gets
 * it at y 43. Call it after layout, and once, since each call adds another layer.
 */
#include "Extension/UIView+BottomBorder.hpp"

#include "platform/uikit/CALayer.hpp"

#include <memory>

namespace orvo {

void addBottomBorder(platform::UIView& view, platform::UIColor colour, double thickness) {
    const auto frame = view.frame();
    auto border = std::make_shared<platform::CALayer>();
    border->setBackgroundColor(colour);
    border->setFrame({0, frame.size.height - thickness, frame.size.width, thickness});
    view.layer()->addSublayer(border);
    view.layer()->setMasksToBounds(true);
}

} // namespace orvo
