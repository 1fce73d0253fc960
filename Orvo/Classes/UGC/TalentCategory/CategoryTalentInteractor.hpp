#pragma once

#include "Classes/UGC/TalentCategory/CategoryTalentProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The upload sheet's requests: the categories taking uploads, the join and the upload data.
class CategoryTalentInteractor : public CategoryTalentInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getCategoryList() override;
    void joinCompetition(std::int64_t competitionID) override;
    void postUploadData(std::int64_t competitionID, const std::string& title) override;
};

} // namespace orvo
