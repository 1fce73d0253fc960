/*
 * Declares the network side of the own profile: calls return nothing, and answers go to the output
 * protocol.
 */
#pragma once

#include "Classes/UGC/TalentUsersNew/UsersTalentNewProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/EditProfileImageApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The six requests of the own profile; each provider is this module's own.
class UsersTalentNewInteractor : public UsersTalentNewInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;
    // Separate from provider because a NetworkManager is typed by one request family.
    NetworkManager<EditProfileImageApi> providerImage;

    void getMyProfile() override;
    // The presenter counts pages from 1; isLoadMore comes back with the answer and does not alter
    // the request.
    void myVideos(std::int64_t page, std::int64_t length, bool isLoadMore) override;
    void myCompetitions(std::int64_t page, std::int64_t length, bool isLoadMore) override;
    void myTasks(std::int64_t page, std::int64_t length, bool isLoadMore) override;
    void taskChecker() override;
    void uploadProfileImage(const std::string& jpegData) override;
};

} // namespace orvo
