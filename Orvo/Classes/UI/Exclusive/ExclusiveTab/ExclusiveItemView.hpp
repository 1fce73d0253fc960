#pragma once

#include "Classes/UI/Exclusive/Model/ExclusiveDataModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <vector>

namespace orvo {

// What the item presenter tells a tab page besides the course of its request.
class ExclusiveItemView : public BaseView {
public:
    // The rows after a page came (code 0): every row of the pages so far.
    virtual void drawRows(const std::vector<ExclusiveDataModel>& rows) = 0;
    // The service's end-of-list mark (code 1).
    virtual void didReachLastPage() = 0;
};

} // namespace orvo
