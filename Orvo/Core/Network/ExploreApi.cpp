/*
 * Turns each explore case into a GET whose full address, query included, is built here by a
 * visitor and handed over as the base URL with an empty path. The three recommendation cases share
 * one path and differ only in their query items, and the two genre cases share genrePath.
 */
#include "Core/Network/ExploreApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

// Genre 7 with category "film" gives "<v1 base>/search/7/film"; the callers add the query items.
std::string genrePath(std::int64_t genre, const std::string& category) {
    return restBaseV1() + "/search/" + std::to_string(genre) + "/" + category;
}

// Every value goes into the query as one value: a typed keyword never adds an item or a fragment.
struct ExploreAddress {
    std::string operator()(const ExploreApi::recommendation& c) const {
        return appendingQueryItems(restBaseV1() + "/recommendation",
                                   {{"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const ExploreApi::recommendationByOrder& c) const {
        return appendingQueryItems(restBaseV1() + "/recommendation", {{"order", c.orderBy}});
    }
    // The sort text goes out as "dir", while the order case above uses "order"; swapping the two
    // keys would still compile.
    std::string operator()(const ExploreApi::recommendationBySort& c) const {
        return appendingQueryItems(restBaseV1() + "/recommendation", {{"dir", c.sortBy}});
    }
    std::string operator()(const ExploreApi::searchGenreCategory& c) const {
        return appendingQueryItems(genrePath(c.genre, c.category), {{"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const ExploreApi::searchGenreCategoryByOrder& c) const {
        return appendingQueryItems(genrePath(c.genre, c.category), {{"order", c.orderBy}});
    }
    std::string operator()(const ExploreApi::searchProgramByKeyword& c) const {
        return appendingQueryItems(restBaseV1() + "/search/program",
                                   {{"page", c.page}, {"length", c.length}, {"q", c.keyword}});
    }
};

} // namespace

ApiEndpoint ExploreApi::endpoint() const {
    return ApiEndpoint::get(std::visit(ExploreAddress{}, value), "", AuthorizationRule::token);
}

} // namespace orvo
