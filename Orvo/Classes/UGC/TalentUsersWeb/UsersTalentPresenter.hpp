#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentProtocols.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentState.hpp"
#include "ScreenKit/Base/WebPageLoadListener.hpp"
#include "kits/http/Error.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class UsersTalentRouter;

// The web profile's presenter: decides the profile page's address as the page comes on screen,
// keeps how its load goes (UsersTalentState) and tells the page what to draw; opens the
// short-video feed the page asks for. Holds the page weakly.
class UsersTalentPresenter
    : public ModulePresenter<UsersTalentViewProtocol, UsersTalentInteractorInputProtocol, UsersTalentRouter>,
      public UsersTalentInteractorOutputProtocol,
      public WebPageLoadListener {
public:
    const UsersTalentState& state() const { return state_; }

    // The profile page's address for the stored session: "<site>/profile?platform=ios&header=0&
    // footer=0&token=…", the token being the stored "loginNew" when a profile is stored, else the
    // stored "token".
    static std::string profileAddress();

    // The page comes on screen: the profile page for the session stored now (nothing when the
    // address forms no URL).
    void pageAppearing();
    // A pull to refresh: the page shown, again.
    void reloadPulled();
    void pageFinished() override;
    void pageFailed(const kits::http::Error& error) override;

    // Pushes the feed (no preloaded videos, no cluster name, bottom bar hidden) on the router's
    // screen; nothing without a router or a screen in a navigation controller.
    void openVideoTalent(std::int64_t videoID, std::int64_t categoryID, std::int64_t videoIndex,
                         const std::string& videoType);

private:
    void draw();

    UsersTalentState state_;
};

} // namespace orvo
