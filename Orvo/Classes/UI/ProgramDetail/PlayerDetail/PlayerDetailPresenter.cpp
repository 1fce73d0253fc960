#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <cstdio>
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

// Hands the page one decoded answer, when the page is still there.
template <class Model>
void hand(PlayerDetailViewProtocol* page, void (PlayerDetailViewProtocol::*shows)(const Model&),
          const Model& model) {
    if (page) {
        (page->*shows)(model);
    }
}

bool refused(const StatusRate& status) {
    if (status.code == 0) {
        return false;
    }
    std::printf("PlayerDetail: rating refused (%lld): %s\n", static_cast<long long>(status.code),
                status.messageClient.c_str());
    return true;
}

// Stores the my-list state and redraws the icon.
void storeBookmark(PlayerDetailViewProtocol* page, const char* state) {
    if (!page) {
        return;
    }
    Defaults::set(DefaultsKeys::isBookmarked, std::string(state));
    page->refreshBookmarkImage();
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

void PlayerDetailPresenter::getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) {
    interactor->getRelated(programId, page, length);
}

void PlayerDetailPresenter::addBookmarkPage(std::int64_t id, const std::string& type) {
    interactor->addBookmarkPage(id, type);
}

void PlayerDetailPresenter::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    interactor->getBookmarkPageBy(id, type);
}

void PlayerDetailPresenter::removeBookmarkPage(std::int64_t id, const std::string& type) {
    interactor->removeBookmarkPage(id, type);
}

void PlayerDetailPresenter::rate(std::int64_t id, const std::string& type, const std::string& status) {
    interactor->rate(id, type, status);
}

void PlayerDetailPresenter::getRate(std::int64_t id, const std::string& type) {
    interactor->getRate(id, type);
}

void PlayerDetailPresenter::fetchProgramDetail(std::int64_t programID) {
    interactor->fetchProgramDetail(programID);
}

void PlayerDetailPresenter::getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page,
                                           std::int64_t length) {
    interactor->getEpisodeList(programID, season, page, length);
}

void PlayerDetailPresenter::getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length) {
    interactor->getExtrasList(programID, page, length);
}

void PlayerDetailPresenter::getClipList(std::int64_t programID, std::int64_t page, std::int64_t length) {
    interactor->getClipList(programID, page, length);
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

void PlayerDetailPresenter::programDetailLoaded(ProgramDetailModel model) {
    hand(view.get(), &PlayerDetailViewProtocol::showProgramInfo, model);
}

void PlayerDetailPresenter::relatedLoaded(RecommendationModel model) {
    hand(view.get(), &PlayerDetailViewProtocol::showRelatedPrograms, model);
}

void PlayerDetailPresenter::rateStatusLoaded(RateModel model) {
    if (!refused(model.status)) {
        hand(view.get(), &PlayerDetailViewProtocol::showRateStatus, model);
    }
}

void PlayerDetailPresenter::rateSent(RateModel model) {
    if (!refused(model.status)) {
        hand(view.get(), &PlayerDetailViewProtocol::showRateResult, model);
    }
}

void PlayerDetailPresenter::bookmarkChecked(CheckMyListModel model) {
    if (model.status.code == 0) {
        storeBookmark(view.get(), "add");
    }
}

void PlayerDetailPresenter::bookmarkChanged(BookmarkChange change, MyListModel model) {
    if (model.status.code == 0) {
        storeBookmark(view.get(), change == BookmarkChange::add ? "add" : "remove");
    }
}

void PlayerDetailPresenter::episodeListLoaded(EpisodeModel model) {
    hand(view.get(), &PlayerDetailViewProtocol::showEpisodeList, model);
}

void PlayerDetailPresenter::extrasListLoaded(ExtrasModel model) {
    hand(view.get(), &PlayerDetailViewProtocol::showExtrasList, model);
}

void PlayerDetailPresenter::clipListLoaded(ClipModel model) {
    hand(view.get(), &PlayerDetailViewProtocol::showClipList, model);
}

void PlayerDetailPresenter::listFailed(PlayerDetailKind kind, const ApiFailure&) {
    if (auto* page = view.get()) {
        page->setTabHidden(kind);
        page->collectTab();
    }
}

} // namespace orvo
