#pragma once

#include "Classes/UI/Player/ProgramVideos/ExtrasView.hpp"
#include "Classes/UI/Player/ProgramVideos/ProgramVideoPresenter.hpp"
#include "Core/Network/ExtrasApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// A programme's extras, an extra's stream link and the extras search, reported to one view.
class ExtrasPresenter : public ProgramVideoPresenter<ExtrasModel, ExtrasView> {
public:
    explicit ExtrasPresenter(ExtrasView* view);

    NetworkManager<ExtrasApi> provider;

    void getExtras(std::int64_t programId, std::int64_t page, std::int64_t length);
    // No loading step before it; the loading step still ends after the answer.
    void getExtrasLink(std::int64_t id);
    void searchExtraByKeyword(const std::string& keyword, std::int64_t page, std::int64_t length);
};

} // namespace orvo
