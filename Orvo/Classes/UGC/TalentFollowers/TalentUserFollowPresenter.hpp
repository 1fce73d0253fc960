#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowProtocols.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

class TalentUserFollowRouter;

// Asks for a creator's followers or followings and hands the answer to the list.
class TalentUserFollowPresenter
    : public ModulePresenter<TalentUserFollowViewProtocol, TalentUserFollowInteractorInputProtocol,
                             TalentUserFollowRouter>,
      public TalentUserFollowInteractorOutputProtocol {
public:
    std::optional<std::int64_t> userID;
    std::optional<bool> isFollowers;

    // The whole list in one request (page 0, length 0). Without a user id or a list kind nothing
    // can be asked: the loading ends and the list stays empty.
    void loadFollowList();

    void followListLoaded(bool isFollowers, UserSearchTalentNewEntity answer) override;
    void followListFailed(const std::string& message) override;
};

} // namespace orvo
