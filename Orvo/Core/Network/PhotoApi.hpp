#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// A programme's photo cards and the photo search, signed with the stored token when there is one.
struct PhotoApi : EndpointTarget<PhotoApi> {
    struct getPhoto {
        std::int64_t programId = 0, page = 0, length = 0;
    };
    struct searchPhotoByKeyword {
        std::string keyword;
        std::int64_t page = 0, length = 0;
    };

    using Case = std::variant<getPhoto, searchPhotoByKeyword>;

    Case value;

    template <CaseOf<Case> C> PhotoApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
