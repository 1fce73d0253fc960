#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// How the my-list detail screen reaches the My List screen that opened it.
class MyListViewProtocol : public virtual platform::Object {
public:
    // Asks for the list of programmes again (after a bookmark was removed).
    virtual void refreshMyList() = 0;
};

} // namespace orvo
