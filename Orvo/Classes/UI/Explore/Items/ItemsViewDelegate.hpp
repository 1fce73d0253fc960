#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What an item grid tells its host about its size.
class ItemsViewDelegate : public virtual platform::Object {
public:
    ~ItemsViewDelegate() override = default;

    // The grid's content height, once its items are laid out.
    virtual void updateContentHeight(double height) = 0;
};

} // namespace orvo
