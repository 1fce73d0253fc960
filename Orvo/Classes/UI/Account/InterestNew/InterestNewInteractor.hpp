#pragma once

#include "Classes/UI/Account/InterestNew/InterestNewProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The interest picker's requests; the provider is this module's own.
class InterestNewInteractor : public InterestNewInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getGenre() override;
    void saveInterest(const std::vector<std::int64_t>& ids) override;
    void getUserProfile() override;
    void postTokenNews(const std::string& hostToken) override;
};

} // namespace orvo
