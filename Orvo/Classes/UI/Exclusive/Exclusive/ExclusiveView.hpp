#pragma once

#include "Core/Network/Models/CategoryListModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <vector>

namespace orvo {

// What the category presenter tells the exclusive screen besides the course of its request.
class ExclusiveView : public BaseView {
public:
    // The categories of a good answer (code 0), in the service's order.
    virtual void didGetCategory(const std::vector<CategoryListModel>& categories) = 0;
    // The request failed in transport: no answer came.
    virtual void didFailGetCategory() = 0;
};

} // namespace orvo
