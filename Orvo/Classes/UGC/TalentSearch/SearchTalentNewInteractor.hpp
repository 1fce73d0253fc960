#pragma once

#include "Classes/UGC/TalentSearch/SearchTalentNewProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The search's requests to the short-video service and the device's search history. Every answer
// that decodes is passed on whatever its status says; the screen judges it.
class SearchTalentNewInteractor : public SearchTalentNewInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void searchUser(const std::string& query, std::int64_t page, std::int64_t length,
                    bool isLoadMore) override;
    void searchVideo(const std::string& query, std::int64_t page, std::int64_t length,
                     bool isLoadMore) override;
    void getHistory() override;
    void saveHistory(const std::vector<SearchHistoryEntry>& entries) override;
    void followUser(std::int64_t userId) override;
    void unfollowUser(std::int64_t userId) override;
};

} // namespace orvo
