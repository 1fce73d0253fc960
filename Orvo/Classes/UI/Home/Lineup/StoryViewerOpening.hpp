#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/IGHomeViewModel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>

namespace orvo {

class IGStoryPreviewController;

// Opens the story viewer as every story row does: the view model's stories, deep-copied, shown
// full screen from `host` at story `index`, with `opener` hearing back. `prepare` sets what the
// opener hands over besides. None (and nothing shown) when no story could be built or copied.
std::shared_ptr<IGStoryPreviewController>
presentStoryViewer(IGHomeViewModel& viewModel, platform::UIViewController* host, int index,
                   HandlerDelegate* opener, const std::function<void(IGStoryPreviewController&)>& prepare);

} // namespace orvo
