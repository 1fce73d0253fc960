#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/IGHomeViewModel.hpp"
#include "platform/foundation/RunLoop.hpp"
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

// What a tap on a story row does: the row opens the viewer at `row` one main-queue turn later,
// unless it is gone by then.
template <class Row> void openStoryLater(Row& strip, int row) {
    platform::WeakRef<Row> self(&strip);
    platform::RunLoop::main().async([self, row] {
        if (auto* target = self.get()) {
            target->openStory(row);
        }
    });
}

} // namespace orvo
