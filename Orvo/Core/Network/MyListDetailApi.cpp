/*
 * Builds the GET for the items of one bookmark list. A visitor turns the stored case into a
 * complete address, query included, and endpoint() signs it under the token rule. All the cases
 * share the address made by list() and differ only in the query items added to it.
 */
#include "Core/Network/MyListDetailApi.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"

#include <string>

namespace orvo {

namespace {

// For id 5 the address ends in "/listbookmark/5"; the id is not checked, so the default 0 gives
// "/listbookmark/0".
std::string list(MyListDetailApi::Integer id) {
    return restBaseV1() + "/listbookmark/" + std::to_string(id);
}

// One call operator per case: std::visit needs all of them, so a new alternative must get its own
// here.
struct MyListDetailAddress {
    std::string operator()(const MyListDetailApi::getListBookmarkById& c) const { return list(c.id); }
    std::string operator()(const MyListDetailApi::getListBookmarkIdByPage& c) const {
        return appendingQueryItems(list(c.id), {{"page", c.page}, {"length", c.length}});
    }
    std::string operator()(const MyListDetailApi::getListBookmarkByOrder& c) const {
        return appendingQueryItems(
            list(c.id), {{"page", c.page}, {"length", c.length}, {"dir", c.dir}, {"order", c.order}});
    }
    std::string operator()(const MyListDetailApi::getListBookmarkByLatest& c) const {
        return appendingQueryItems(list(c.id), {{"page", c.page}, {"length", c.length}, {"order", c.order}});
    }
    // Gives the same address as getListBookmarkIdByPage for equal fields, so a change to one of
    // them parts the two.
    std::string operator()(const MyListDetailApi::getMyListDetail& c) const {
        return appendingQueryItems(list(c.id), {{"page", c.page}, {"length", c.length}});
    }
};

} // namespace

ApiEndpoint MyListDetailApi::endpoint() const {
    // The path argument is empty because the address already ends in its query; a path added after
    // that would land inside the query.
    return ApiEndpoint::get(std::visit(MyListDetailAddress{}, value), "", AuthorizationRule::token);
}

} // namespace orvo
