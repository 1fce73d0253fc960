#pragma once

#include "Classes/UGC/TalentHome/HomeTalentProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The short-video home's requests: the competition tabs and a competition's sections.
class HomeTalentInteractor : public HomeTalentInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getHome(std::int64_t page, std::int64_t length) override;
    void getHomeCompetition(std::int64_t competitionId, std::int64_t page, std::int64_t length,
                            std::uint64_t generation) override;
};

} // namespace orvo
