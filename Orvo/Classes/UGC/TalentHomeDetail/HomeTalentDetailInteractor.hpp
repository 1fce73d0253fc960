#pragma once

#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The category page's request: one page of a home category's videos.
class HomeTalentDetailInteractor : public HomeTalentDetailInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getHomeDetailVideos(std::int64_t competitionID, std::int64_t categoryID, std::int64_t page,
                             std::int64_t length) override;
};

} // namespace orvo
