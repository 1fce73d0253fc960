/*
 * Runs the programme page's requests and answers: viewLoaded() sends the first batch through the
 * interactor, and each answer returns to its own method here. A loaded detail sends four probes,
 * whose answers meet in probeAnswered() until the tabs are decided. Detail, related and probe
 * answers update state_ even when the page is gone, while rating and my-list answers are dropped
 * without it. open() has to run before viewLoaded(), which takes the programme id from the stored
 * input.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"

#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailHeader.hpp"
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
        // Only a failure is logged. An empty list or a non-zero status code gives the same default
        // result without a message.
        if (const ApiFailure* failure = outcome.failure()) {
            std::printf("ProgramDetail: probe found nothing: %s\n", failure->message.c_str());
        }
        return {};
    }
    // A list with ids 41 and 42 gives {true, 41}.
    return {true, model->data->front().id};
}

} // namespace

void ProgramDetailPresenter::open(ProgramDetailInput input) {
    state_.input = input;
}

void ProgramDetailPresenter::viewLoaded() {
    const std::int64_t programId = state_.input.programId;
    getProgramDetail(programId);
    getRelated(programId);
    // The three stored keys carry no programme id, so values left by another programme would
    // otherwise be read as this one's.
    Defaults::set(DefaultsKeys::isProgramRated, std::string());
    getRate(programId, "program");
    getBookmarkPageBy(programId, "program");
    Defaults::set(DefaultsKeys::isBookmarked, std::string());
    Defaults::set(DefaultsKeys::selectedSeason, std::string());
}

void ProgramDetailPresenter::rateChanged() {
    // A missing stored value reads as "", the same as a rating not yet known.
    state_.rateStatus = Defaults::get(DefaultsKeys::isProgramRated).value_or("");
    if (auto* page = view.get()) {
        page->showRate(state_.rateStatus);
    }
}

void ProgramDetailPresenter::seasonChosen(std::int64_t season) {
    state_.selectedSeason = season;
}

bool ProgramDetailPresenter::isMovie() const {
    // The header alone is not enough: getProgramDetail() sets the detail back to loading but
    // leaves the header of an earlier answer in place.
    return state_.detail.value() && state_.header.isMovie();
}

void ProgramDetailPresenter::getProgramDetail(std::int64_t programId) {
    state_.detail = LoadState<ProgramDetailModel>::loading();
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
    // The answers may come in any order, because probeAnswered() counts them instead of relying on
    // a sequence.
    interactor->probeEpisodes(programId);
    interactor->probeExtras(programId);
    interactor->probeClips(programId);
    interactor->probePhotos(programId);
}

void ProgramDetailPresenter::programDetailAnswered(ApiOutcome<ProgramDetailModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        state_.detail = LoadState<ProgramDetailModel>::failed(failure->message);
    } else {
        // An outcome without a failure is relied on to hold a model. The model is moved out here,
        // so the header below is built from the state's value and not from the outcome.
        state_.detail = LoadState<ProgramDetailModel>::loaded(std::move(*outcome.model()));
        state_.header = ProgramDetailHeader::from(*state_.detail.value());
        if (isMovie()) {
            state_.probes.hide(ProgramTab::episode);
        }
    }
    // Looked up after the state is written, so state() is right even if no page is left to draw
    // it.
    auto* page = view.get();
    if (!page) {
        return;
    }
    page->showProgramDetail(state_.detail);
    // The page may have gone while it drew.
    if (state_.detail.value() && view.get()) {
        probeTabs(state_.input.programId);
    }
}

void ProgramDetailPresenter::relatedAnswered(ApiOutcome<RecommendationModel> outcome) {
    if (!outcome.model()) {
        return;
    }
    state_.related = *outcome.model();
    if (auto* page = view.get()) {
        page->showRelated(*state_.related);
    }
}

void ProgramDetailPresenter::rateAnswered(ApiOutcome<RateModel> outcome) {
    auto* page = view.get();
    const RateModel* model = outcome.model();
    if (!page || !model || model->status.code != 0) {
        return;
    }
    // Code 0 with an empty list, or a first item without a status, gives "" and so clears the
    // rating; a first item with "LIKE" gives "LIKE".
    const std::string status =
        model->data && !model->data->empty() ? model->data->front().status.value_or("") : "";
    Defaults::set(DefaultsKeys::isProgramRated, status);
    state_.rateStatus = status;
    page->showRate(status);
}

void ProgramDetailPresenter::bookmarkChecked(ApiOutcome<CheckMyListModel> outcome) {
    auto* page = view.get();
    // The presence of a model is the whole test, its contents are not read. A failure leaves the
    // stored value and the state as they were.
    if (page && outcome.model()) {
        Defaults::set(DefaultsKeys::isBookmarked, std::string("add"));
        state_.bookmarkState = "add";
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
        state_.bookmarkState = state;
        page->showBookmark(state);
        return;
    }
    // Reached only without a model, so a failure is relied on to be there. A removal that meets an
    // expired session does not ask for a login.
    if (change == ProgramBookmarkChange::add && outcome.failure()->isSessionExpired()) {
        page->showLoginRequired();
    }
}

void ProgramDetailPresenter::probeAnswered(ProgramTab tab, const ProgramProbeResult& result) {
    if (tab == ProgramTab::episode) {
        // Set before the tabs are shown, so the id is in place even when this is the deciding
        // answer. A film keeps it too, since only its tab is hidden.
        state_.firstEpisode = result.found ? result.firstId : std::nullopt;
        if (isMovie()) {
            state_.probes.hide(ProgramTab::episode);
        }
    }
    // A film's episode answer is recorded like the others, so hiding the tab does not hold up the
    // count.
    const bool complete = state_.probes.record(tab, result.found);
    std::printf("ProgramDetail: tab answers %zu\n", state_.probes.count());
    if (!complete || state_.tabsDecided) {
        return;
    }
    // Loading the detail again sends the probes again; this flag keeps their answers from showing
    // the tabs a second time.
    state_.tabsDecided = true;
    state_.tabs = state_.probes.tabs();
    if (auto* page = view.get()) {
        page->showTabs(state_.tabs);
    }
}

void ProgramDetailPresenter::episodeProbeAnswered(ApiOutcome<EpisodeModel> outcome) {
    probeAnswered(ProgramTab::episode, probeResult(outcome));
}

void ProgramDetailPresenter::extrasProbeAnswered(ApiOutcome<ExtrasModel> outcome) {
    // Only the found flag matters for extras, clips and photos; probeAnswered() uses the first id
    // for episodes alone.
    probeAnswered(ProgramTab::extras, probeResult(outcome));
}

void ProgramDetailPresenter::clipProbeAnswered(ApiOutcome<ClipModel> outcome) {
    probeAnswered(ProgramTab::clips, probeResult(outcome));
}

void ProgramDetailPresenter::photoProbeAnswered(ApiOutcome<PhotoModel> outcome) {
    probeAnswered(ProgramTab::photos, probeResult(outcome));
}

} // namespace orvo
