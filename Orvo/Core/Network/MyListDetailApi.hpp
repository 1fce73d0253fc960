#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The items of one of the user's bookmark lists, by page and in an order. GETs on the v1 base
// that build their whole address as the base URL.
struct MyListDetailApi : EndpointTarget<MyListDetailApi> {
    using Integer = std::int64_t;

    struct getListBookmarkById {
        Integer id = 0;
    };
    struct getListBookmarkIdByPage {
        Integer id = 0, page = 0, length = 0;
    };
    struct getListBookmarkByOrder {
        Integer id = 0, page = 0, length = 0;
        std::string dir, order;
    };
    struct getListBookmarkByLatest {
        Integer id = 0, page = 0, length = 0;
        std::string order;
    };
    struct getMyListDetail {
        Integer id = 0, page = 0, length = 0;
    };

    using Case = std::variant<getListBookmarkById, getListBookmarkIdByPage, getListBookmarkByOrder,
                              getListBookmarkByLatest, getMyListDetail>;

    Case value;

    template <CaseOf<Case> C> MyListDetailApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
