#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The explore lists and the programme search: the viewer's recommendations ("For You"), the items
// of one genre in one category, and the programmes that match a keyword. Every case is a whole
// address below the v1 base, signed with the stored token when there is one.
struct ExploreApi : EndpointTarget<ExploreApi> {
    struct recommendation {
        std::int64_t page = 0, length = 0;
    };
    struct recommendationByOrder {
        std::string orderBy;
    };
    struct recommendationBySort {
        std::string sortBy;
    };
    struct searchGenreCategory {
        std::int64_t genre = 0;
        std::string category;
        std::int64_t page = 0, length = 0;
    };
    struct searchGenreCategoryByOrder {
        std::int64_t genre = 0;
        std::string category, orderBy;
    };
    struct searchProgramByKeyword {
        std::string keyword;
        std::int64_t page = 0, length = 0;
    };

    using Case = std::variant<recommendation, recommendationByOrder, recommendationBySort,
                              searchGenreCategory, searchGenreCategoryByOrder, searchProgramByKeyword>;

    Case value;

    template <CaseOf<Case> C> ExploreApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
