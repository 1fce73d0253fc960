#pragma once

#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class TalentUserFollowInteractorOutputProtocol;
struct TalentUserFollowState;

// What a follower or following list shows. The presenter holds the page weakly.
class TalentUserFollowViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentUserFollowViewProtocol() = default;

    virtual void drawFollowList(const TalentUserFollowState& state) = 0;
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

    // A decoded answer, whatever its status says; a transport failure or a body that does not
    // decode ("Internal Error") fails.
    virtual void followListAnswered(bool isFollowers, ApiOutcome<UserSearchTalentNewEntity> outcome) = 0;
};

} // namespace orvo
