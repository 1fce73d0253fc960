#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// Related programmes of the page: the service answers one list (page and length are not sent).
constexpr std::int64_t kRelatedPage = 1;
constexpr std::int64_t kRelatedLength = 10;

// What a probe's answer says of its list.
template <class Model> ProgramProbeResult probeResult(const ApiOutcome<Model>& outcome) {
    const Model* model = outcome.model();
    if (!model || model->status.code != 0 || !model->data || model->data->empty()) {
        if (const ApiFailure* failure = outcome.failure()) {
            std::printf("ProgramDetail: probe found nothing: %s\n", failure->message.c_str());
        }
        return {};
    }
    return {true, model->data->front().id};
}

} // namespace

void ProgramDetailPresenter::getProgramDetail(std::int64_t programId) {
    if (auto* page = view.get()) {
        page->showProgramDetail(LoadState<ProgramDetailModel>::loading());
    }
    interactor->getProgramDetail(programId);
}

void ProgramDetailPresenter::getRelated(std::int64_t programId) {
    interactor->getRelated(programId, kRelatedPage, kRelatedLength);
}

void ProgramDetailPresenter::getRate(std::int64_t id, const std::string& type) {
    interactor->getRate(id, type);
}

void ProgramDetailPresenter::rate(std::int64_t id, const std::string& type, const std::string& status) {
    interactor->rate(id, type, status);
}

void ProgramDetailPresenter::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    interactor->getBookmarkPageBy(id, type);
}

void ProgramDetailPresenter::addBookmarkPage(std::int64_t id, const std::string& type) {
    interactor->addBookmarkPage(id, type);
}

void ProgramDetailPresenter::removeBookmarkPage(std::int64_t id, const std::string& type) {
    interactor->removeBookmarkPage(id, type);
}

void ProgramDetailPresenter::probeTabs(std::int64_t programId) {
    interactor->probeEpisodes(programId);
    interactor->probeExtras(programId);
    interactor->probeClips(programId);
    interactor->probePhotos(programId);
}

void ProgramDetailPresenter::programDetailAnswered(ApiOutcome<ProgramDetailModel> outcome) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    if (const ApiFailure* failure = outcome.failure()) {
        page->showProgramDetail(LoadState<ProgramDetailModel>::failed(failure->message));
        return;
    }
    page->showProgramDetail(LoadState<ProgramDetailModel>::loaded(std::move(*outcome.model())));
}

void ProgramDetailPresenter::relatedAnswered(ApiOutcome<RecommendationModel> outcome) {
    if (auto* page = view.get(); page && outcome.model()) {
        page->showRelated(*outcome.model());
    }
}

void ProgramDetailPresenter::rateAnswered(ApiOutcome<RateModel> outcome) {
    auto* page = view.get();
    const RateModel* model = outcome.model();
    if (!page || !model || model->status.code != 0) {
        return;
    }
    const std::string status =
        model->data && !model->data->empty() ? model->data->front().status.value_or("") : "";
    Defaults::set(DefaultsKeys::isProgramRated, status);
    page->showRate(status);
}

void ProgramDetailPresenter::bookmarkChecked(ApiOutcome<CheckMyListModel> outcome) {
    auto* page = view.get();
    if (page && outcome.model()) {
        Defaults::set(DefaultsKeys::isBookmarked, std::string("add"));
        page->showBookmark("add");
    }
}

void ProgramDetailPresenter::bookmarkChanged(ProgramBookmarkChange change, ApiOutcome<MyListModel> outcome) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    if (outcome.model()) {
        const std::string state = change == ProgramBookmarkChange::add ? "add" : "remove";
        Defaults::set(DefaultsKeys::isBookmarked, state);
        page->showBookmark(state);
        return;
    }
    if (change == ProgramBookmarkChange::add && outcome.failure()->isSessionExpired()) {
        page->showLoginRequired();
    }
}

void ProgramDetailPresenter::episodeProbeAnswered(ApiOutcome<EpisodeModel> outcome) {
    if (auto* page = view.get()) {
        page->showProbe(ProgramTab::episode, probeResult(outcome));
    }
}

void ProgramDetailPresenter::extrasProbeAnswered(ApiOutcome<ExtrasModel> outcome) {
    if (auto* page = view.get()) {
        page->showProbe(ProgramTab::extras, probeResult(outcome));
    }
}

void ProgramDetailPresenter::clipProbeAnswered(ApiOutcome<ClipModel> outcome) {
    if (auto* page = view.get()) {
        page->showProbe(ProgramTab::clips, probeResult(outcome));
    }
}

void ProgramDetailPresenter::photoProbeAnswered(ApiOutcome<PhotoModel> outcome) {
    if (auto* page = view.get()) {
        page->showProbe(ProgramTab::photos, probeResult(outcome));
    }
}

} // namespace orvo
