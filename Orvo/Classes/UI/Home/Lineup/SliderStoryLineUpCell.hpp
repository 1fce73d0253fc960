#pragma once

#include "Classes/UI/Home/Lineup/SliderStoryCell.hpp"

#include <memory>

namespace orvo {

// One avatar of the story line-up strip: as the home strip's, on a dark rounded tile.
class SliderStoryLineUpCell : public SliderStoryCell {
public:
    using SliderStoryCell::SliderStoryCell;

    static constexpr const char* kReuseIdentifier = "SliderStoryLineUpCell";

    static std::shared_ptr<SliderStoryLineUpCell> make(platform::CGSize size);
};

} // namespace orvo
