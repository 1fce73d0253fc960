#pragma once

#include "App/Introduction/IntroductionModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <vector>

namespace orvo {

// The introduction screen as its presenter sees it.
class IntroductionView : public BaseView {
public:
    // The pages arrived: show them.
    virtual void showIntro(std::vector<IntroductionDataModel> pages) = 0;
};

} // namespace orvo
