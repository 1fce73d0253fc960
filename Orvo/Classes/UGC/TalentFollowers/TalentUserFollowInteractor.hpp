#pragma once

#include "Classes/UGC/TalentFollowers/TalentUserFollowProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The follower and following requests; the provider is this module's own.
class TalentUserFollowInteractor : public TalentUserFollowInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getFollowers(std::int64_t userID, std::int64_t page, std::int64_t length) override;
    void getFollowings(std::int64_t userID, std::int64_t page, std::int64_t length) override;
};

} // namespace orvo
