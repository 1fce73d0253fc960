#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/CustomView/Season/SeasonView.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/SeasonApi.hpp"

#include <cstdint>

namespace orvo {

// A programme's seasons, reported to one view: loading, then the seasons or a failure text, then
// the end of loading.
class SeasonPresenter : public BasePresenter<SeasonView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<SeasonApi> provider;

    void getSeason(std::int64_t programId);
};

} // namespace orvo
