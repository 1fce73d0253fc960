#pragma once

#include <compare>

namespace platform {

// A position in a sectioned list: `item` for collection views, `row` for table views.
struct IndexPath {
    int section = 0;
    int item = 0;

    static IndexPath forItem(int item, int section) { return {section, item}; }
    static IndexPath forRow(int row, int section) { return {section, row}; }
    int row() const { return item; }

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
};

} // namespace platform
