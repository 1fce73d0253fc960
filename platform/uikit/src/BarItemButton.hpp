#pragma once

#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIButton.hpp"

#include <memory>

namespace platform::detail {

// The view a bar shows for an item: its custom view, or a button that performs its action.
std::shared_ptr<UIView> barItemView(const UIBarButtonItemPtr& item, const UIColor& tint);

} // namespace platform::detail
