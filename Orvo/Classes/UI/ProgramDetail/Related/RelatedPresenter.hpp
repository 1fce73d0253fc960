#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/UI/ProgramDetail/Related/RelatedView.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/RelatedApi.hpp"

#include <cstdint>

namespace orvo {

// The programmes related to a programme (programme id 0: suggestions for the viewer).
class RelatedPresenter : public BasePresenter<RelatedView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<RelatedApi> provider;

    // Status code 0 reaches showRelated; every failure showFailure; every path ends the loading.
    virtual void getRelated(std::int64_t programId);
};

} // namespace orvo
