/*
 * Declares the network side of the player detail page. Callers use it through the input protocol;
 * the requests return nothing, and their answers go to the callbacks of the output protocol. Each
 * request goes through the provider typed for its API.
 */
#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/MyListApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/RelatedApi.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The sixteen requests of the player detail page; each provider is this module's own.
class PlayerDetailInteractor : public PlayerDetailInteractorInputProtocol {
public:
    // A manager is typed by one API, so bookmark and related requests cannot go through this one
    // and have their own below.
    NetworkManager<ApiConstant> provider;
    NetworkManager<MyListApi> providerBookmark;
    NetworkManager<RelatedApi> providerRelated;

    void getEpisode(std::int64_t id) override;
    void getExtras(std::int64_t id) override;
    void getClip(std::int64_t id) override;
    // One method covers the links of all three kinds, while their details and lists have a method
    // each.
    void getLink(PlayerDetailKind kind, std::int64_t id) override;
    void getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) override;
    void addBookmarkPage(std::int64_t id, const std::string& type) override;
    void getBookmarkPageBy(std::int64_t id, const std::string& type) override;
    void removeBookmarkPage(std::int64_t id, const std::string& type) override;
    void rate(std::int64_t id, const std::string& type, const std::string& status) override;
    void getRate(std::int64_t id, const std::string& type) override;
    void fetchProgramDetail(std::int64_t programID) override;
    // The only list request that takes a season; extras and clips are paged by programme alone.
    void getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page,
                        std::int64_t length) override;
    void getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length) override;
    void getClipList(std::int64_t programID, std::int64_t page, std::int64_t length) override;
};

} // namespace orvo
