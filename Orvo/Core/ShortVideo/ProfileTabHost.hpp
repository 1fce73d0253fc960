#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// What the short-video profile editor asks of the section's tab bar after a sign-out.
class ProfileTabHost : public virtual platform::Object {
public:
    virtual ~ProfileTabHost() = default;

    // A fresh own-profile screen in the Profile tab; the tab's navigation stack is dropped.
    virtual void replaceProfileTab() = 0;
};

} // namespace orvo
