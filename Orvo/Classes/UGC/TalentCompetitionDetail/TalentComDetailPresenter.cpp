#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"

#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"

#include <utility>

namespace orvo {

std::optional<std::int64_t> TalentComDetailPresenter::pageCompetitionId() const {
    if (competitionId)
        return competitionId;
    if (competition)
        return competition->id;
    return std::nullopt;
}

void TalentComDetailPresenter::loadData() {
    if (auto* page = view.get())
        page->showLoading(true);
    if (!interactor)
        return;
    if (competitionId) {
        interactor->getCompetitionDetail(*competitionId);
        interactor->getVideos(*competitionId, 0, kVideoPageLength, false);
        interactor->getLeaderboard(*competitionId);
    } else if (competition) {
        interactor->getCompetitionDetail(competition->id);
        interactor->getPinnedVideos(competition->id);
        if (competition->leaderboard)
            interactor->getLeaderboard(competition->id);
    }
}

void TalentComDetailPresenter::loadFirstVideos() {
    if (interactor && competition)
        interactor->getVideos(competition->id, 1, kVideoPageLength, false);
}

void TalentComDetailPresenter::loadMoreVideos(std::int64_t page) {
    const auto id = pageCompetitionId();
    if (!interactor || !id)
        return;
    if (auto* screen = view.get())
        screen->showLoadMoreLoading(true);
    interactor->getVideos(*id, page, kVideoPageLength, true);
}

void TalentComDetailPresenter::openVideo(std::vector<VideoTalentEntityModel> list, std::int64_t videoID,
                                         std::int64_t index) {
    if (router)
        router->pushVideoFeed(std::move(list), videoID, index);
}

void TalentComDetailPresenter::joinCompetition(std::int64_t id) {
    if (interactor)
        interactor->joinCompetition(id);
}

void TalentComDetailPresenter::postUploadData(std::int64_t id, const std::string& videoTitle) {
    if (interactor)
        interactor->postUploadData(id, videoTitle);
}

void TalentComDetailPresenter::didGetCompetitionDetail(TalentComDetailEntity answer) {
    detail = std::move(answer);
    if (auto* page = view.get()) {
        page->showLoading(false);
        page->showDetail(detail->data);
    }
    if (competitionId && detail->data.isLeaderboard && interactor)
        interactor->getLeaderboard(*competitionId);
}

void TalentComDetailPresenter::didGetVideos(VideoTalentEntity answer) {
    videos = answer;
    if (auto* page = view.get()) {
        page->showLoading(false);
        page->showVideos(std::move(answer));
    }
}

void TalentComDetailPresenter::didGetMoreVideos(VideoTalentEntity answer) {
    if (auto* page = view.get()) {
        page->showLoadMoreLoading(false);
        page->appendVideos(std::move(answer));
    }
}

void TalentComDetailPresenter::didGetLeaderboard(TalentLeaderEntity answer) {
    contestants = std::move(answer);
    if (auto* page = view.get())
        page->showLeaderboard(contestants->data);
}

void TalentComDetailPresenter::didGetPinnedVideos(PinnedVideoTalentEntity answer) {
    pinnedVideos = answer;
    if (auto* page = view.get()) {
        page->showLoading(false);
        page->showPinnedVideos(std::move(answer));
    }
}

void TalentComDetailPresenter::didJoinCompetition(std::int64_t code) {
    if (auto* page = view.get()) {
        page->showLoading(false);
        page->showJoinResult(code);
    }
}

void TalentComDetailPresenter::didPostUploadData(CategoryTalentPostEntity answer) {
    if (auto* page = view.get()) {
        page->showLoading(false);
        page->startUpload(std::move(answer));
    }
}

void TalentComDetailPresenter::didFail(const std::string& message) {
    if (auto* page = view.get()) {
        page->showLoading(false);
        page->showError(message);
    }
}

void TalentComDetailPresenter::didFailMoreVideos(const std::string& message) {
    if (auto* page = view.get()) {
        page->showLoadMoreLoading(false);
        page->showLoadMoreError(message);
    }
}

} // namespace orvo
