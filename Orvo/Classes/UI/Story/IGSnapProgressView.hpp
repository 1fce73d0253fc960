#pragma once

#include "Classes/UI/Story/Model/IGStory.hpp"
#include "platform/uikit/UIView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The growing bar of one snap. `start` grows it linearly to the holder's width; `pause` and
// `resume` freeze and continue it through its layer's timing.
class IGSnapProgressView : public platform::UIView {
public:
    // The story identifier, the snap index and whether the bar was cut short.
    using Completion = std::function<void(const std::string&, int, bool)>;

    using platform::UIView::UIView;

    std::optional<std::string> story_identifier;
    std::optional<int> snapIndex;
    std::weak_ptr<IGStory> story;

    void start(double duration, const platform::UIView& holder, Completion completion);
    void pause();
    void resume();
};

} // namespace orvo
