#pragma once

#include "Core/Network/Models/ProgramSeasonModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the season presenter reports besides the loading steps and failures of BaseView.
class SeasonView : public virtual BaseView {
public:
    // A programme's seasons with status code 0, with or without a list.
    virtual void showSeason(const ProgramSeasonModel& model) = 0;
};

} // namespace orvo
