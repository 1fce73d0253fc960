#pragma once

#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the related-programmes presenter reports besides the loading steps and failures.
class RelatedView : public virtual BaseView {
public:
    // The related programmes answered status code 0.
    virtual void showRelated(const RecommendationModel& model) = 0;
};

} // namespace orvo
