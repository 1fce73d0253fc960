#pragma once

#include "Classes/UI/ProgramStory/StoryView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/StoryApi.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>

namespace orvo {

// A programme-story page's one request: the programme's stories.
class StoryPresenter : public BasePresenter<StoryView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<StoryApi> provider;

    // GET v1 /story/{programId}: loading on, then the answer (code 0) or a failure text
    // ("Internal Error" when it does not decode, the client message for another code), loading off.
    void getStoryProgram(std::int64_t programId);
    void storyProgramAnswered(ApiOutcome<StoryProgramModel> outcome);
};

} // namespace orvo
