#pragma once

#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The requests of a competition's detail page; it keeps no state of its own.
class TalentComDetailInteractor : public TalentComDetailInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getCompetitionDetail(std::int64_t competitionId) override;
    void getVideos(std::int64_t competitionId, std::int64_t page, std::int64_t length,
                   bool isLoadMore) override;
    void getLeaderboard(std::int64_t competitionId) override;
    void joinCompetition(std::int64_t competitionId) override;
    void postUploadData(std::int64_t competitionId, const std::string& videoTitle) override;
    void getPinnedVideos(std::int64_t competitionId) override;
};

} // namespace orvo
