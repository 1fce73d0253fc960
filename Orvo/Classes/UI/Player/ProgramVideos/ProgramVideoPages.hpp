#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orvo {

// A list of programme videos as it is shown: the items of the pages that arrived since the list
// last started over, in the order they arrived. A first page, a new search or a new season starts
// it over; a further page is appended; a page that fails leaves it as it was.
template <class Model> struct ProgramVideoPages {
    using Item = typename decltype(Model::data)::value_type::value_type;

    std::vector<Item> items;
    // The page that arrived last (its `meta` holds the image path), none before the first.
    std::optional<Model> latest;
    // The number of the page that arrived last; 0 before the first. The next page is the one after.
    std::int64_t page = 0;

    void startOver() { *this = ProgramVideoPages(); }

    // Takes page `number`: the first page starts the list over, a further page is appended.
    void take(const Model& model, std::int64_t number) {
        if (number <= 1) {
            items.clear();
        }
        if (model.data) {
            items.insert(items.end(), model.data->begin(), model.data->end());
        }
        latest = model;
        page = number;
    }

    bool operator==(const ProgramVideoPages&) const = default;
};

} // namespace orvo
