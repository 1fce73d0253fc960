#pragma once

#include "Classes/UI/ProgramDetail/Related/RelatedState.hpp"
#include "Classes/UI/ProgramDetail/Related/RelatedView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/RelatedApi.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>

namespace orvo {

// The programmes related to a programme (programme id 0: suggestions for the viewer). The view
// keeps the presenter; the presenter's request holds the presenter weakly and its answer comes
// back here, so an answer after the view has gone is dropped.
class RelatedPresenter : public BasePresenter<RelatedView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<RelatedApi> provider;

    const RelatedState& state() const { return state_; }

    // Status code 0 reaches showRelated; every failure showFailure; every path ends the loading.
    virtual void getRelated(std::int64_t programId);
    void relatedAnswered(ApiOutcome<RecommendationModel> outcome);

private:
    RelatedState state_;
};

} // namespace orvo
