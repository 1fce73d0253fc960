#include "kits/listdiff/ListDiff.hpp"

#include "kits/listdiff/ListDiffer.hpp"

namespace kits::listdiff {

ListIndexSetResult listDiff(const ListDiffableList& oldList, const ListDiffableList& newList,
                            ListDiffOption option) {
    // A one-off diff on a local differ, whose result is taken out because diff() returns a
    // reference into it.
    ListDiffer differ;
    differ.diff(oldList, newList, option);
    return differ.takeResult();
}

} // namespace kits::listdiff
