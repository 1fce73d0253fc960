/*
 * Requests one home page's stories and routes the decoded outcome to the presenter's
 * storiesAnswered, through the weakly held output.
 */
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void CellSliderStoryLineUpInteractor::fetchStories(std::int64_t homePageId) {
    provider.request(
        HomeApi::storyLineUp{homePageId},
        deliver<AllStoryModel>(output, &CellSliderStoryLineUpInteractorOutputProtocol::storiesAnswered));
}

} // namespace orvo
