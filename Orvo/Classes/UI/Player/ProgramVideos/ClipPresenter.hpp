#pragma once

#include "Classes/UI/Player/ProgramVideos/ClipView.hpp"
#include "Classes/UI/Player/ProgramVideos/ProgramVideoPresenter.hpp"
#include "Core/Network/ClipApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// A programme's clips, a clip's stream link and the clip search, reported to one view.
class ClipPresenter : public ProgramVideoPresenter<ClipModel, ClipView> {
public:
    explicit ClipPresenter(ClipView* view);

    NetworkManager<ClipApi> provider;

    void getClip(std::int64_t programId, std::int64_t page, std::int64_t length);
    // No loading step before it; the loading step still ends after the answer.
    void getClipLink(std::int64_t id);
    void searchClipByKeyword(const std::string& keyword, std::int64_t page, std::int64_t length);
};

} // namespace orvo
