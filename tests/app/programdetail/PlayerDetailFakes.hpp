#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"

#include <cstdint>
#include <optional>
#include <string>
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
    void showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) override { shown.push_back(state); }
};

// An interactor that records what it is asked and sends nothing.
struct FakePlayerDetailInteractor : PlayerDetailInteractorInputProtocol {
    std::vector<std::int64_t> episodesAsked;
    void getEpisode(std::int64_t id) override { episodesAsked.push_back(id); }
};

// A presenter stand-in that records the interactor's answers.
struct RecordingPlayerDetailOutput : PlayerDetailInteractorOutputProtocol {
    std::optional<EpisodeDetailModel> loaded;
    std::optional<ApiFailure> failed;
    void episodeDetailLoaded(EpisodeDetailModel model) override { loaded = std::move(model); }
    void episodeDetailFailed(const ApiFailure& failure) override { failed = failure; }
    bool answered() const { return loaded || failed; }
};

} // namespace orvo::testing
