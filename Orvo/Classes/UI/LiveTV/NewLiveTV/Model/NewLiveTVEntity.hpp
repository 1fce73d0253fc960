#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEntityModel.hpp"

#include <optional>

namespace orvo {

// The presenter's wrapper of a schedule answer, which nothing fills.
struct NewLiveTVEntity {
    std::optional<NewLiveTVEntityModel> data;
};

} // namespace orvo
