#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include <utility>

namespace orvo {

void PlayerDetailPresenter::getEpisode(std::int64_t id) {
    if (auto* page = view.get()) {
        page->showEpisodeDetail(LoadState<EpisodeDetailModel>::loading());
    }
    interactor->getEpisode(id);
}

void PlayerDetailPresenter::episodeDetailLoaded(EpisodeDetailModel model) {
    if (auto* page = view.get()) {
        page->showEpisodeDetail(LoadState<EpisodeDetailModel>::loaded(std::move(model)));
    }
}

void PlayerDetailPresenter::episodeDetailFailed(const ApiFailure& failure) {
    if (auto* page = view.get()) {
        page->showEpisodeDetail(LoadState<EpisodeDetailModel>::failed(failure.message));
    }
}

} // namespace orvo
