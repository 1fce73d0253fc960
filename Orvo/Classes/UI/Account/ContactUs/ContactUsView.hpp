#pragma once

#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// The contact form as its presenter sees it.
class ContactUsView : public BaseView {
public:
    // The service accepted the message.
    virtual void contactUsSent() = 0;
};

} // namespace orvo
