#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The user's bookmark list ("my list"): whether one item is in it, adding and removing an item.
// `type` is the content kind word ("program", "episode", "extra", "clip").
struct MyListApi : EndpointTarget<MyListApi> {
    // GET /bookmark/{id}/{type}; the type is one encoded path segment.
    struct getBookmarkPageBy {
        std::int64_t id = 0;
        std::string type;
    };
    // POST /bookmark with the JSON body {"id", "type"}.
    struct addBookmarkPage {
        std::int64_t id = 0;
        std::string type;
    };
    // DELETE /bookmark with "id" and "type" in the query.
    struct removeBookmarkPage {
        std::int64_t id = 0;
        std::string type;
    };

    using Case = std::variant<getBookmarkPageBy, addBookmarkPage, removeBookmarkPage>;

    Case value;

    template <CaseOf<Case> C> MyListApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
