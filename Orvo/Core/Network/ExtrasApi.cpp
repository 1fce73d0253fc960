#include "Core/Network/ExtrasApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

struct ExtrasAddress {
    std::string operator()(const ExtrasApi::getExtras& c) const {
        return appendingQueryItems(restBaseV1() + "/program/" + std::to_string(c.programId) + "/extra",
                                   {{"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const ExtrasApi::getExtrasLink& c) const {
        return restBaseV1() + "/extra/" + std::to_string(c.id) + "/url";
    }
    // The keyword is encoded as the value of "q": typed text never adds an item to the query.
    std::string operator()(const ExtrasApi::searchExtraByKeyword& c) const {
        return appendingQueryItems(restBaseV1() + "/search/extra",
                                   {{"page", c.page}, {"length", c.length}, {"q", c.keyword}});
    }
};

} // namespace

ApiEndpoint ExtrasApi::endpoint() const {
    return ApiEndpoint::get(std::visit(ExtrasAddress{}, value), "", AuthorizationRule::token);
}

} // namespace orvo
