#pragma once

#include "Classes/CustomView/Season/SeasonState.hpp"
#include "Classes/CustomView/Season/SeasonView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/SeasonApi.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>

namespace orvo {

// A programme's seasons, reported to one view: loading, then the seasons or a failure text, then
// the end of loading. The request holds the presenter weakly and its answer comes back here.
class SeasonPresenter : public BasePresenter<SeasonView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<SeasonApi> provider;

    const SeasonState& state() const { return state_; }

    void getSeason(std::int64_t programId);
    void seasonAnswered(ApiOutcome<ProgramSeasonModel> outcome);

private:
    SeasonState state_;
};

} // namespace orvo
