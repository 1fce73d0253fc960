/*
 * Declares the sender of a creator profile's requests; the calls return nothing, and results
 * arrive later through the output protocol.
 */
#pragma once

#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>

namespace orvo {

// The five requests of a creator's profile; the provider is this module's own.
class OtherUsersTalentInteractor : public OtherUsersTalentInteractorInputProtocol {
public:
    // Held by value, so it lives exactly as long as the interactor.
    NetworkManager<ApiConstant> provider;

    void followUser(std::int64_t userID) override;
    void unfollowUser(std::int64_t userID) override;
    void getUserProfile(std::int64_t userID) override;
    // `page` and `length` go out unchanged; the caller does the page arithmetic.
    void getUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length, bool isLoadMore) override;
    void getUserCompetitions(std::int64_t userID, std::int64_t page, std::int64_t length,
                             bool isLoadMore) override;
};

} // namespace orvo
