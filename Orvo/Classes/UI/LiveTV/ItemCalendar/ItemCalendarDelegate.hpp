#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// Told by the date and season list after the user picked an entry (stored already).
class ItemCalendarDelegate : public virtual platform::Object {
public:
    virtual ~ItemCalendarDelegate() = default;

    virtual void didSelectCalendarItem() = 0;
};

} // namespace orvo
