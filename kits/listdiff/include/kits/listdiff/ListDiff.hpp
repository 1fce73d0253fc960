#pragma once

#include "kits/listdiff/ListDiffable.hpp"
#include "kits/listdiff/ListIndexSetResult.hpp"

namespace kits::listdiff {

// How two objects with the same identifier are compared.
enum class ListDiffOption {
    equality,           // isEqualToDiffableObject (the same pointer is always equal)
    pointerPersonality, // only the same pointer is equal
};

// The changes from `oldList` to `newList`, in time linear in their lengths (Paul Heckel's
// algorithm, "A technique for isolating differences between files", 1978). An identifier found
// several times pairs its occurrences in order: the first old one with the first new one, and
// so on; extra old occurrences are deletes, extra new ones inserts.
ListIndexSetResult listDiff(const ListDiffableList& oldList, const ListDiffableList& newList,
                            ListDiffOption option = ListDiffOption::equality);

} // namespace kits::listdiff
