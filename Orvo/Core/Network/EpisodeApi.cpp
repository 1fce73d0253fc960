#include "Core/Network/EpisodeApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

struct EpisodeAddress {
    std::string operator()(const EpisodeApi::getEpisode& c) const {
        return appendingQueryItems(restBaseV1() + "/program/" + std::to_string(c.programId) + "/episode",
                                   {{"season", c.season}, {"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const EpisodeApi::getEpisodeLink& c) const {
        return restBaseV1() + "/episode/" + std::to_string(c.id) + "/url";
    }
    // The keyword is encoded as the value of "q": typed text never adds an item to the query.
    std::string operator()(const EpisodeApi::searchEpisodeByKeyword& c) const {
        return appendingQueryItems(restBaseV1() + "/search/episode",
                                   {{"page", c.page}, {"length", c.length}, {"q", c.keyword}});
    }
};

} // namespace

ApiEndpoint EpisodeApi::endpoint() const {
    return ApiEndpoint::get(std::visit(EpisodeAddress{}, value), "", AuthorizationRule::token);
}

} // namespace orvo
