#pragma once

#include "Classes/UI/ProgramDetail/Rate/RateProtocols.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/RateApi.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// Sends the rating requests through this module's own provider.
class RateInteractor : public RateInteractorInputProtocol {
public:
    NetworkManager<RateApi> provider;

    void rate(std::int64_t id, const std::string& type, const std::string& status) override;
    void getRate(std::int64_t id, const std::string& type) override;
};

} // namespace orvo
