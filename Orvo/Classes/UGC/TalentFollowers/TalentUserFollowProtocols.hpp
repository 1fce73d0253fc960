#pragma once

#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class TalentUserFollowInteractorOutputProtocol;

// What a follower or following list shows. The presenter holds the page weakly.
class TalentUserFollowViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentUserFollowViewProtocol() = default;

    virtual void showFollowListLoading(bool isLoading) = 0;
    // A decoded answer, whatever its status says; the page judges it.
    virtual void showFollowersResult(const UserSearchTalentNewEntity& answer) = 0;
    virtual void showFollowingsResult(const UserSearchTalentNewEntity& answer) = 0;
    // A request that failed, in transport or in decoding ("Internal Error").
    virtual void showFollowListFailure(const std::string& message) = 0;
};

// The list's request. The interactor holds the presenter weakly.
class TalentUserFollowInteractorInputProtocol {
public:
    virtual ~TalentUserFollowInteractorInputProtocol() = default;

    std::weak_ptr<TalentUserFollowInteractorOutputProtocol> output;

    // GET /user/user-followers and /user/user-following with user_id, page and length.
    virtual void getFollowers(std::int64_t userID, std::int64_t page, std::int64_t length) = 0;
    virtual void getFollowings(std::int64_t userID, std::int64_t page, std::int64_t length) = 0;
};

class TalentUserFollowInteractorOutputProtocol {
public:
    virtual ~TalentUserFollowInteractorOutputProtocol() = default;

    virtual void followListLoaded(bool isFollowers, UserSearchTalentNewEntity answer) = 0;
    virtual void followListFailed(const std::string& message) = 0;
};

} // namespace orvo
