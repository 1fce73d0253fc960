#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <string>
#include <vector>

// Small builders the kit's interface files share.
namespace orvo::nibparts {

using Views = std::vector<std::shared_ptr<platform::UIView>>;

template <class V>
std::shared_ptr<V> add(platform::UIView& parent, std::shared_ptr<V> view, const platform::CGRect& frame,
                       const std::string& identifier = {}) {
    view->setFrame(frame);
    if (!identifier.empty())
        view->setAccessibilityIdentifier(identifier);
    parent.addSubview(view);
    return view;
}

std::shared_ptr<platform::UILabel>
label(platform::UIFont font, platform::UIColor color, int lines,
      platform::NSTextAlignment alignment = platform::NSTextAlignment::center);
std::shared_ptr<platform::UIButton> button(const std::string& title, platform::UIColor titleColor,
                                           std::optional<platform::UIColor> background);

// A card of `size` centred in `root`, white with rounded corners unless told otherwise.
std::shared_ptr<platform::UIView> centredCard(platform::UIView& root, platform::CGSize size,
                                              platform::UIColor background = platform::UIColor::white(),
                                              const std::string& identifier = {});

// Pins `view` to all four edges of `parent`.
void pinEdges(platform::UIView& view, platform::UIView& parent);

} // namespace orvo::nibparts
