#pragma once

#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>

namespace orvo {

// What the episode presenter reports besides the loading steps and failures of BaseView.
class EpisodeView : public virtual BaseView {
public:
    // A page of a programme's episodes with status code 0.
    virtual void showEpisode(const EpisodeModel& model) = 0;
    // An episode's stream link with status code 0.
    virtual void showEpisodeLink(const GetLinkModel& link) = 0;
    // Nothing to show: a list that does not decode, a refused link, a search without results.
    virtual void showEpisodeEmpty() = 0;
    // A page of search results with status code 0, and the page number that was asked for.
    virtual void showSearchEpisode(const EpisodeModel& model, std::int64_t page) = 0;
};

} // namespace orvo
