/*
 * Requests a programme's stories and passes the outcome to the page; the answer is bound to a weak
 * reference to the presenter, so a pending request does not rely on the page staying open.
 */
#include "Classes/UI/ProgramStory/StoryPresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"

namespace orvo {

void StoryPresenter::getStoryProgram(std::int64_t programId) {
    if (auto* page = view()) {
        page->startLoading();
    }
    provider.request(StoryApi::storyProgram{programId},
                     deliver<StoryProgramModel>(platform::WeakRef<StoryPresenter>(this),
                                                &StoryPresenter::storyProgramAnswered));
}

void StoryPresenter::storyProgramAnswered(ApiOutcome<StoryProgramModel> outcome) {
    showAnswer(*this, outcome, &StoryView::showStoryProgram);
}

} // namespace orvo
