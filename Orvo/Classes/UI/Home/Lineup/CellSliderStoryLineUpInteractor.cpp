#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void CellSliderStoryLineUpInteractor::fetchStories(std::int64_t homePageId) {
    const auto weakOutput = output;
    provider.request(HomeApi::storyLineUp{homePageId}, [weakOutput](const kits::http::Result& result) {
        auto target = weakOutput.lock();
        if (!target) {
            return;
        }
        auto outcome = readAnswer<AllStoryModel>(result);
        if (auto* model = outcome.model()) {
            target->storiesLoaded(std::move(*model));
        } else {
            target->storiesUnavailable();
        }
    });
}

} // namespace orvo
