#pragma once

#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// A centred indicator on a view while its content (typically an image) loads. Nothing happens
// unless it is enabled for the view; show and hide do their work on the main queue, in order.
bool isLoadingIndicatorEnabled(const platform::UIView& view);
void setLoadingIndicatorEnabled(platform::UIView& view, bool enabled);
// The large white style unless another was chosen.
platform::UIActivityIndicatorViewStyle loadingIndicatorStyle(const platform::UIView& view);
void setLoadingIndicatorStyle(platform::UIView& view, platform::UIActivityIndicatorViewStyle style);
// The stored indicator, or a new one in the large white style (not stored) when there is none.
std::shared_ptr<platform::UIActivityIndicatorView> loadingIndicator(const platform::UIView& view);
// Centres the indicator in the view, makes it hide when stopped and stores it.
void setLoadingIndicator(platform::UIView& view,
                         std::shared_ptr<platform::UIActivityIndicatorView> indicator);

// Black background and a new spinning indicator.
void showLoadingIndicator(platform::UIView& view);
// White background; every indicator among the direct subviews stops.
void hideLoadingIndicator(platform::UIView& view);

} // namespace orvo
