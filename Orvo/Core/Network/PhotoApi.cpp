#include "Core/Network/PhotoApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

// The keyword is the value of "q": typed text never adds an item to the query.
struct PhotoAddress {
    std::string operator()(const PhotoApi::getPhoto& c) const {
        return appendingQueryItems(restBaseV1() + "/program/" + std::to_string(c.programId) + "/photo",
                                   {{"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const PhotoApi::searchPhotoByKeyword& c) const {
        return appendingQueryItems(restBaseV1() + "/search/photo",
                                   {{"page", c.page}, {"length", c.length}, {"q", c.keyword}});
    }
};

} // namespace

ApiEndpoint PhotoApi::endpoint() const {
    return ApiEndpoint::get(std::visit(PhotoAddress{}, value), "", AuthorizationRule::token);
}

} // namespace orvo
