#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

class TalentUserFollowViewController;

// Builds the follower or following list, and opens a listed creator's profile.
class TalentUserFollowRouter : public ModuleRouter<TalentUserFollowViewController> {
public:
    // The module for `userID`'s followers (true) or followings (false); its callers push it. An
    // unset user id gives a list that asks for nothing.
    static std::shared_ptr<TalentUserFollowViewController> createModule(std::optional<std::int64_t> userID,
                                                                        bool isFollowers);

    // The creator's profile, pushed with the bottom bar hidden.
    void openProfile(std::int64_t userID);
};

} // namespace orvo
