#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {

// A detail answer as the service sends it, and the record it decodes to.
inline constexpr const char* kEpisodeDetailBody =
    R"({"data":{"id":42,"program_id":7,"title":"Episode 3","portrait_image":"p.jpg",)"
    R"("landscape_image":"l.jpg","summary":"The third one.","season":1,"episode":3,"is_download":0,)"
    R"("share_link":"https://orvo.example/e/42"},"meta":{},)"
    R"("status":{"code":0,"message_client":"","message_server":""}})";

inline EpisodeDetailModel episodeDetail() {
    EpisodeDetailModel model;
    model.data = {
        42,          7, "Episode 3", "p.jpg", "l.jpg", "The third one.", 1, 3, 0, "https://orvo.example/e/42",
        std::nullopt};
    return model;
}

// A page that records every state it is asked to show.
struct FakePlayerDetailPage : PlayerDetailViewProtocol {
    std::vector<LoadState<EpisodeDetailModel>> shown;
    std::vector<LoadState<ExtrasDetailModel>> extrasShown;
    std::vector<LoadState<ClipDetailModel>> clipsShown;
    std::vector<std::pair<PlayerDetailKind, GetLinkModel>> links;
    void showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) override { shown.push_back(state); }
    void showExtrasDetail(const LoadState<ExtrasDetailModel>& state) override {
        extrasShown.push_back(state);
    }
    void showClipDetail(const LoadState<ClipDetailModel>& state) override { clipsShown.push_back(state); }
    void showLink(PlayerDetailKind kind, const GetLinkModel& link) override {
        links.emplace_back(kind, link);
    }
    // Every other call, in order, as one line each.
    std::vector<std::string> calls;
    void showProgramInfo(const ProgramDetailModel&) override { calls.push_back("programme"); }
    void showRelatedPrograms(const RecommendationModel&) override { calls.push_back("related"); }
    void showEpisodeList(const EpisodeModel&) override { calls.push_back("episodes"); }
    void showExtrasList(const ExtrasModel&) override { calls.push_back("extras"); }
    void showClipList(const ClipModel&) override { calls.push_back("clips"); }
    void setTabHidden(PlayerDetailKind kind) override {
        calls.push_back("hide " + std::to_string(static_cast<int>(kind)));
    }
    void collectTab() override { calls.push_back("collect"); }
    void showRateStatus(const RateModel& model) override {
        calls.push_back("rate status " + firstRating(model));
    }
    void showRateResult(const RateModel& model) override {
        calls.push_back("rate result " + firstRating(model));
    }
    void refreshBookmarkImage() override { calls.push_back("bookmark icon"); }

    static std::string firstRating(const RateModel& model) {
        return model.data && !model.data->empty() ? model.data->front().status.value_or("-") : "-";
    }
};

// An interactor that records what it is asked and sends nothing.
struct FakePlayerDetailInteractor : PlayerDetailInteractorInputProtocol {
    std::vector<std::int64_t> episodesAsked;
    std::vector<std::string> asked;
    void getEpisode(std::int64_t id) override { episodesAsked.push_back(id); }
    void getExtras(std::int64_t id) override { asked.push_back("extra " + std::to_string(id)); }
    void getClip(std::int64_t id) override { asked.push_back("clip " + std::to_string(id)); }
    void getLink(PlayerDetailKind kind, std::int64_t id) override {
        asked.push_back("link " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(id));
    }
    void getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) override {
        asked.push_back("related " + numbers({programId, page, length}));
    }
    void addBookmarkPage(std::int64_t id, const std::string& type) override {
        asked.push_back("add " + std::to_string(id) + " " + type);
    }
    void getBookmarkPageBy(std::int64_t id, const std::string& type) override {
        asked.push_back("bookmark " + std::to_string(id) + " " + type);
    }
    void removeBookmarkPage(std::int64_t id, const std::string& type) override {
        asked.push_back("remove " + std::to_string(id) + " " + type);
    }
    void rate(std::int64_t id, const std::string& type, const std::string& status) override {
        asked.push_back("rate " + std::to_string(id) + " " + type + " " + status);
    }
    void getRate(std::int64_t id, const std::string& type) override {
        asked.push_back("get rate " + std::to_string(id) + " " + type);
    }
    void fetchProgramDetail(std::int64_t programID) override {
        asked.push_back("programme " + std::to_string(programID));
    }
    void getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page,
                        std::int64_t length) override {
        asked.push_back("episodes " + numbers({programID, season, page, length}));
    }
    void getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length) override {
        asked.push_back("extras " + numbers({programID, page, length}));
    }
    void getClipList(std::int64_t programID, std::int64_t page, std::int64_t length) override {
        asked.push_back("clips " + numbers({programID, page, length}));
    }

    static std::string numbers(std::initializer_list<std::int64_t> values) {
        std::string text;
        for (const auto value : values) {
            text += (text.empty() ? "" : " ") + std::to_string(value);
        }
        return text;
    }
};

// A presenter stand-in that records the interactor's answers.
struct RecordingPlayerDetailOutput : PlayerDetailInteractorOutputProtocol {
    std::optional<EpisodeDetailModel> loaded;
    std::optional<ExtrasDetailModel> extrasLoaded;
    std::optional<ClipDetailModel> clipLoaded;
    std::optional<ApiFailure> failed;
    std::optional<std::pair<PlayerDetailKind, GetLinkModel>> link;
    void episodeDetailLoaded(EpisodeDetailModel model) override { loaded = std::move(model); }
    void extrasDetailLoaded(ExtrasDetailModel model) override { extrasLoaded = std::move(model); }
    void clipDetailLoaded(ClipDetailModel model) override { clipLoaded = std::move(model); }
    void episodeDetailFailed(const ApiFailure& failure) override { failed = failure; }
    void extrasDetailFailed(const ApiFailure& failure) override { failed = failure; }
    void clipDetailFailed(const ApiFailure& failure) override { failed = failure; }
    void linkLoaded(PlayerDetailKind kind, GetLinkModel model) override {
        link.emplace(kind, std::move(model));
    }
    // Every other answer, in order, as one line each.
    std::vector<std::string> others;
    void programDetailLoaded(ProgramDetailModel) override { others.push_back("programme"); }
    void relatedLoaded(RecommendationModel) override { others.push_back("related"); }
    void rateStatusLoaded(RateModel) override { others.push_back("rate status"); }
    void rateSent(RateModel) override { others.push_back("rate sent"); }
    void bookmarkChecked(CheckMyListModel) override { others.push_back("bookmark checked"); }
    void bookmarkChanged(BookmarkChange change, MyListModel) override {
        others.push_back(change == BookmarkChange::add ? "added" : "removed");
    }
    void episodeListLoaded(EpisodeModel) override { others.push_back("episodes"); }
    void extrasListLoaded(ExtrasModel) override { others.push_back("extras"); }
    void clipListLoaded(ClipModel) override { others.push_back("clips"); }
    void listFailed(PlayerDetailKind kind, const ApiFailure& failure) override {
        others.push_back("list failed " + std::to_string(static_cast<int>(kind)) + " " + failure.message);
    }
    bool answered() const {
        return loaded || extrasLoaded || clipLoaded || failed || link || !others.empty();
    }
};

} // namespace orvo::testing
