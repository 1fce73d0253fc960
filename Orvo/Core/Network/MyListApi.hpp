#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The viewer's bookmarks ("my list"): the bookmarked programmes, one programme's bookmarked items,
// whether one item is bookmarked, adding and removing one, and every bookmarked id at once.
// `type` is the content kind word ("program", "episode", "extra", "clip"). Every case goes to the
// version-1 base and is signed with the stored token.
struct MyListApi : EndpointTarget<MyListApi> {
    using Integer = std::int64_t;

    // GET /bookmark with "page" and "length" (sent by nothing).
    struct getBookmarkPage {
        Integer page = 0, length = 0;
    };
    // GET /bookmark/{id}/{type}; the type is one encoded path segment.
    struct getBookmarkPageBy {
        Integer id = 0;
        std::string type;
    };
    // GET /bookmark/{id}: a programme's bookmarked episodes, extras and clips.
    struct getBookmarkPageById {
        Integer id = 0;
    };
    // POST /bookmark with the JSON body {"id", "type"}.
    struct addBookmarkPage {
        Integer id = 0;
        std::string type;
    };
    // DELETE /bookmark with "id" and "type" in the query.
    struct removeBookmarkPage {
        Integer id = 0;
        std::string type;
    };
    // GET /listbookmark with "page", "length", "order" and "dir" (sent by nothing).
    struct getListBookmark {
        Integer page = 0, length = 0;
        std::string order, dir;
    };
    // GET /bookmark with "page", "length", "dir" and "order", each under its own key.
    struct getBookmarkByOrder {
        Integer page = 0, length = 0;
        std::string dir, order;
    };
    // GET /bookmark with "page", "length" and "order".
    struct getBookmarkByLatest {
        Integer page = 0, length = 0;
        std::string order;
    };
    // GET /bookmark: the bookmarked programmes.
    struct getBookmark {};
    // GET /bookmarks: every bookmarked id, with rating and history lists.
    struct getAllBookmark {};

    using Case = std::variant<getBookmarkPage, getBookmarkPageBy, getBookmarkPageById, addBookmarkPage,
                              removeBookmarkPage, getListBookmark, getBookmarkByOrder, getBookmarkByLatest,
                              getBookmark, getAllBookmark>;

    Case value;

    template <CaseOf<Case> C> MyListApi(C c) : value(std::move(c)) {}

    ApiEndpoint endpoint() const;
};

} // namespace orvo
