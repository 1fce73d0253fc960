#include "Core/Network/ClipApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

struct ClipAddress {
    std::string operator()(const ClipApi::getClip& c) const {
        return appendingQueryItems(restBaseV1() + "/program/" + std::to_string(c.programId) + "/clip",
                                   {{"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const ClipApi::getClipLink& c) const {
        return restBaseV1() + "/clip/" + std::to_string(c.id) + "/url";
    }
    // The keyword is encoded as the value of "q": typed text never adds an item to the query.
    std::string operator()(const ClipApi::searchClipByKeyword& c) const {
        return appendingQueryItems(restBaseV1() + "/search/clip",
                                   {{"page", c.page}, {"length", c.length}, {"q", c.keyword}});
    }
};

} // namespace

ApiEndpoint ClipApi::endpoint() const {
    return ApiEndpoint::get(std::visit(ClipAddress{}, value), "", AuthorizationRule::token);
}

} // namespace orvo
