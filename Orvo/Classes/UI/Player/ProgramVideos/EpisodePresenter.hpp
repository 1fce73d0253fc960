#pragma once

#include "Classes/UI/Player/ProgramVideos/EpisodeView.hpp"
#include "Classes/UI/Player/ProgramVideos/ProgramVideoPresenter.hpp"
#include "Core/Network/EpisodeApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// A programme's episodes, an episode's stream link and the episode search, reported to one view.
// Episode pages and search results of code 0 are written into the episode cache first, once per
// episode id.
class EpisodePresenter : public ProgramVideoPresenter<EpisodeModel, EpisodeView> {
public:
    explicit EpisodePresenter(EpisodeView* view);

    NetworkManager<EpisodeApi> provider;

    void getEpisode(std::int64_t programId, std::int64_t season, std::int64_t page, std::int64_t length);
    // No loading step before it; the loading step still ends after the answer.
    void getEpisodeLink(std::int64_t id);
    void searchEpisodeByKeyword(const std::string& keyword, std::int64_t page, std::int64_t length);
};

} // namespace orvo
