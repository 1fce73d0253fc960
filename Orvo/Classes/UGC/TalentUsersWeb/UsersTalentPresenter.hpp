#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentProtocols.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class UsersTalentRouter;

// The web profile's presenter: it opens the short-video feed the page asks for.
class UsersTalentPresenter
    : public ModulePresenter<UsersTalentViewProtocol, UsersTalentInteractorInputProtocol, UsersTalentRouter>,
      public UsersTalentInteractorOutputProtocol {
public:
    // Pushes the feed (no preloaded videos, no cluster name, bottom bar hidden) on the router's
    // screen; nothing without a router or a screen in a navigation controller.
    void openVideoTalent(std::int64_t videoID, std::int64_t categoryID, std::int64_t videoIndex,
                         const std::string& videoType);
};

} // namespace orvo
