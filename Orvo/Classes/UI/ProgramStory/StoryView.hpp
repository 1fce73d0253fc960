#pragma once

#include "Classes/UI/ProgramStory/Model/StoryProgramModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// A programme-story page: what the story request tells it.
class StoryView : public BaseView {
public:
    // A story answer with status code 0.
    virtual void showStoryProgram(const StoryProgramModel& model) = 0;
};

} // namespace orvo
