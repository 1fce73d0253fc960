#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/MyListApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/RelatedApi.hpp"

#include <cstdint>

namespace orvo {

// The requests of the player detail page; each provider is this module's own.
class PlayerDetailInteractor : public PlayerDetailInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<MyListApi> providerBookmark;
    NetworkManager<RelatedApi> providerRelated;

    void getEpisode(std::int64_t id) override;
    void getExtras(std::int64_t id) override;
    void getClip(std::int64_t id) override;
    void getLink(PlayerDetailKind kind, std::int64_t id) override;
};

} // namespace orvo
