#pragma once

#include "App/Routing/PushNavigationWithType.hpp"
#include "kits/listdiff/ListDiffable.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>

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

    // The horizontal and vertical lineups: a section whose lineup gave nothing leaves the home list;
    // their cards push on the home page's navigation controller and open web links.
    virtual void removeEmptySection(const kits::listdiff::ListDiffable& section) = 0;
    virtual void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool animated) = 0;
    virtual void openWebLink(const std::string& link, std::int64_t mandatoryLogin,
                             const std::string& displayType) = 0;
    // Through the home router (nothing without the home presenter or its router).
    virtual void pushNavigationWithType(ContentTapItem item) = 0;
};

} // namespace orvo
