#pragma once

#include "GraphQL/Fragments/MetaData.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// What one page request of a lineup section brought: its items and the page's meta block, or the
// text to show for a failure.
template <class Item> struct LineupAnswer {
    bool delivered = false;
    std::vector<Item> items;
    std::optional<graphql::MetaData> meta;
    std::string message;

    static LineupAnswer failure(std::string message) {
        LineupAnswer answer;
        answer.message = std::move(message);
        return answer;
    }
};

// Reads a lineup block ({data, meta, status}) of any lineup query: status code 0 delivers the
// block's items, each mapped by `map` (which returns none for an entry it skips); any other code
// fails with the block's "message_client". A block with code 0 and no item list is an empty page.
template <class Item, class Block, class Map>
LineupAnswer<Item> readLineupBlock(const std::optional<Block>& block, Map&& map) {
    if (!block) {
        return LineupAnswer<Item>::failure("Internal Error");
    }
    const auto status = block->status();
    const auto code = status ? status->fragments().statusData().code() : std::nullopt;
    if (code != 0) {
        return LineupAnswer<Item>::failure(
            status ? status->fragments().statusData().message_client().value_or("") : std::string());
    }
    LineupAnswer<Item> answer;
    answer.delivered = true;
    if (const auto meta = block->meta()) {
        answer.meta = meta->fragments().metaData();
    }
    if (const auto data = block->data()) {
        for (const auto& entry : *data) {
            if (!entry) {
                continue;
            }
            if (auto item = map(*entry)) {
                answer.items.push_back(std::move(*item));
            }
        }
    }
    return answer;
}

// The pagination's total_page of a page's meta block; 0 when absent.
inline std::int64_t totalPageOf(const std::optional<graphql::MetaData>& meta) {
    if (!meta) {
        return 0;
    }
    const auto pagination = meta->fragments().paginationData().pagination();
    return pagination ? pagination->total_page().value_or(0) : 0;
}

} // namespace orvo
