#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"

#include <cstdint>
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
    bool answered() const { return loaded || extrasLoaded || clipLoaded || failed || link; }
};

} // namespace orvo::testing
