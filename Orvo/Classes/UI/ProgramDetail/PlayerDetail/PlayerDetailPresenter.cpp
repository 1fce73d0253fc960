#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include <utility>

namespace orvo {

namespace {

// Hands the page one state of a detail, when the page is still there.
template <class Model>
void show(PlayerDetailViewProtocol* page, void (PlayerDetailViewProtocol::*shows)(const LoadState<Model>&),
          LoadState<Model> state) {
    if (page) {
        (page->*shows)(state);
    }
}

} // namespace

void PlayerDetailPresenter::getEpisode(std::int64_t id) {
    show(view.get(), &PlayerDetailViewProtocol::showEpisodeDetail, LoadState<EpisodeDetailModel>::loading());
    interactor->getEpisode(id);
}

void PlayerDetailPresenter::getExtras(std::int64_t id) {
    show(view.get(), &PlayerDetailViewProtocol::showExtrasDetail, LoadState<ExtrasDetailModel>::loading());
    interactor->getExtras(id);
}

void PlayerDetailPresenter::getClip(std::int64_t id) {
    show(view.get(), &PlayerDetailViewProtocol::showClipDetail, LoadState<ClipDetailModel>::loading());
    interactor->getClip(id);
}

void PlayerDetailPresenter::getLink(PlayerDetailKind kind, std::int64_t id) {
    interactor->getLink(kind, id);
}

void PlayerDetailPresenter::episodeDetailLoaded(EpisodeDetailModel model) {
    show(view.get(), &PlayerDetailViewProtocol::showEpisodeDetail,
         LoadState<EpisodeDetailModel>::loaded(std::move(model)));
}

void PlayerDetailPresenter::extrasDetailLoaded(ExtrasDetailModel model) {
    show(view.get(), &PlayerDetailViewProtocol::showExtrasDetail,
         LoadState<ExtrasDetailModel>::loaded(std::move(model)));
}

void PlayerDetailPresenter::clipDetailLoaded(ClipDetailModel model) {
    show(view.get(), &PlayerDetailViewProtocol::showClipDetail,
         LoadState<ClipDetailModel>::loaded(std::move(model)));
}

void PlayerDetailPresenter::episodeDetailFailed(const ApiFailure& failure) {
    show(view.get(), &PlayerDetailViewProtocol::showEpisodeDetail,
         LoadState<EpisodeDetailModel>::failed(failure.message));
}

void PlayerDetailPresenter::extrasDetailFailed(const ApiFailure& failure) {
    show(view.get(), &PlayerDetailViewProtocol::showExtrasDetail,
         LoadState<ExtrasDetailModel>::failed(failure.message));
}

void PlayerDetailPresenter::clipDetailFailed(const ApiFailure& failure) {
    show(view.get(), &PlayerDetailViewProtocol::showClipDetail,
         LoadState<ClipDetailModel>::failed(failure.message));
}

void PlayerDetailPresenter::linkLoaded(PlayerDetailKind kind, GetLinkModel link) {
    if (auto* page = view.get()) {
        page->showLink(kind, link);
    }
}

} // namespace orvo
