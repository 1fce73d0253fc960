#pragma once

#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

class LandscapeLargeCollectionCellEntity;

// The home page as its lineup sections reach it: the sign-in pop-up, the toast, the item routing
// (with the home page's router, category flag and web-page delegate) and a new diff of its list.
class HomeNewSectionControllerDelegate : public virtual platform::Object {
public:
    virtual ~HomeNewSectionControllerDelegate() = default;

    virtual void showPopUpMessage(const std::string& message) = 0;
    // A two-second toast on the home page.
    virtual void showSectionToast(const std::string& message) = 0;
    // Routes a tapped item (nothing happens without the home presenter or its router).
    virtual void openLineupItem(const LandscapeLargeCollectionCellEntity& item) = 0;
    virtual void updateList() = 0;
};

} // namespace orvo
