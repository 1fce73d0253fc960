/*
 * Declares the class that carries the programme page's network requests behind the input protocol.
 * The methods return nothing; answers go to the output, which is not declared here and so comes
 * from the base class. There is one provider for each API type, and a new request belongs with the
 * provider of its endpoint's type.
 */
#pragma once

#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/ClipApi.hpp"
#include "Core/Network/EpisodeApi.hpp"
#include "Core/Network/ExtrasApi.hpp"
#include "Core/Network/MyListApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/ProgramDetailApi.hpp"
#include "Core/Network/RelatedApi.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The requests of the programme page; each provider is this module's own.
class ProgramDetailInteractor : public ProgramDetailInteractorInputProtocol {
public:
    NetworkManager<ProgramDetailApi> provider;
    NetworkManager<RelatedApi> providerRelated;
    // Shared by getRate, rate and probePhotos, whose endpoints all belong to ApiConstant.
    NetworkManager<ApiConstant> providerContent;
    // Serves the bookmark check as well as adding and removing.
    NetworkManager<MyListApi> providerBookmark;
    NetworkManager<EpisodeApi> providerEpisode;
    NetworkManager<ExtrasApi> providerExtras;
    NetworkManager<ClipApi> providerClip;

    void getProgramDetail(std::int64_t programId) override;
    void getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) override;
    void getRate(std::int64_t id, const std::string& type) override;
    void rate(std::int64_t id, const std::string& type, const std::string& status) override;
    void getBookmarkPageBy(std::int64_t id, const std::string& type) override;
    void addBookmarkPage(std::int64_t id, const std::string& type) override;
    void removeBookmarkPage(std::int64_t id, const std::string& type) override;
    // The four probes ask for a few items at most, to find out what the programme offers.
    void probeEpisodes(std::int64_t programId) override;
    void probeExtras(std::int64_t programId) override;
    void probeClips(std::int64_t programId) override;
    void probePhotos(std::int64_t programId) override;
};

} // namespace orvo
