#include "Classes/UI/ProgramStory/StoryPresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"

namespace orvo {

void StoryPresenter::getStoryProgram(std::int64_t programId) {
    if (auto* page = view()) {
        page->startLoading();
    }
    const platform::WeakRef<StoryView> weakView(view());
    provider.request(StoryApi::storyProgram{programId}, [weakView](const kits::http::Result& result) {
        auto* page = weakView.get();
        if (!page) {
            return;
        }
        if (const auto* error = result.error()) {
            page->showFailure(clientFailure(*error).message);
        } else if (auto model = ResponseParser::shared().decode<StoryProgramModel>(*result.response());
                   !model) {
            page->showFailure(kInternalError);
        } else if (model->status.code != 0) {
            page->showFailure(model->status.messageClient);
        } else {
            page->showStoryProgram(*model);
        }
        page->finishLoading();
    });
}

} // namespace orvo
