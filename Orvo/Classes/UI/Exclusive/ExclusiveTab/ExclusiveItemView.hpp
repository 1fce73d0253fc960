#pragma once

#include "Classes/UI/Exclusive/Model/ExclusiveModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the item presenter tells a tab page besides the course of its request.
class ExclusiveItemView : public BaseView {
public:
    // A page of items (code 0).
    virtual void didGetExclusiveItem(const ExclusiveModel& model) = 0;
    // The service's end-of-list mark (code 1).
    virtual void didReachLastPage() = 0;
};

} // namespace orvo
