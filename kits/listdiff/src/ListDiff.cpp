#include "kits/listdiff/ListDiff.hpp"

#include "kits/listdiff/BlockArray.hpp"

#include <algorithm>
#include <array>

namespace kits::listdiff {
namespace {

constexpr int notFound = -1;
constexpr int paired = -2; // an old position's mark once a new one pairs with it

// How many objects' identifiers are taken before they are numbered: their slots in the index are
// fetched together, so the misses of a large list overlap instead of following one another.
constexpr int blockSize = 16;

// Calls `visit(position, number)` for every object of `list`, last to first when `backwards`, with
// the number `index` gives its identifier.
template <class Visit>
void visitObjects(IdentifierIndex& index, const ListDiffableList& list, bool backwards, Visit&& visit) {
    const int count = static_cast<int>(list.size());
    const auto positionOf = [&](int k) { return backwards ? count - 1 - k : k; };
    std::vector<DiffIdentifier> identifiers;
    identifiers.reserve(blockSize);
    std::array<std::uint64_t, blockSize> hashes{};
    for (int start = 0; start < count; start += blockSize) {
        const int end = std::min(count, start + blockSize);
        identifiers.clear();
        for (int k = start; k < end; ++k) {
            identifiers.push_back(list[positionOf(k)]->diffIdentifier());
            hashes[k - start] = IdentifierIndex::hashOf(identifiers.back());
            index.prefetch(hashes[k - start]);
        }
        for (int k = start; k < end; ++k) {
            const int at = k - start;
            visit(positionOf(k), index.add(std::move(identifiers[at]), hashes[at]));
        }
    }
}

bool changed(const ListDiffable& newObject, const ListDiffable& oldObject, ListDiffOption option) {
    if (&newObject == &oldObject)
        return false;
    return option == ListDiffOption::pointerPersonality || !newObject.isEqualToDiffableObject(oldObject);
}

// A position of the new list: its identifier's number and the old position it pairs with.
struct NewPosition {
    int entry = notFound;
    int original = notFound;
};

} // namespace

ListIndexSetResult listDiff(const ListDiffableList& oldList, const ListDiffableList& newList,
                            ListDiffOption option) {
    const int oldCount = static_cast<int>(oldList.size());
    const int newCount = static_cast<int>(newList.size());
    ListIndexSetResult result;
    IdentifierIndex& index = result.identifiers;
    index = IdentifierIndex(oldList.size() + newList.size());

    // The old list, last to first: each identifier's old positions threaded smallest first
    // through `nextOld`.
    BlockArray<int> nextOld(oldList.size(), notFound);
    visitObjects(index, oldList, true, [&](int i, int entry) {
        IdentifierState& state = index.state(entry);
        if (state.oldIndex < 0)
            state.oldIndex = i; // the last occurrence
        nextOld[i] = state.firstUnpaired;
        state.firstUnpaired = i;
    });

    // The new list: each object paired with the next old occurrence of its identifier, which is
    // marked paired.
    BlockArray<NewPosition> pairs(newList.size(), NewPosition{});
    visitObjects(index, newList, false, [&](int i, int entry) {
        IdentifierState& state = index.state(entry);
        state.newIndex = i; // the last occurrence
        pairs[i].entry = entry;
        const int original = state.firstUnpaired;
        if (original == notFound)
            return;
        state.firstUnpaired = nextOld[original];
        nextOld[original] = paired;
        if (changed(*newList[i], *oldList[original], option))
            state.changed = true;
        pairs[i].original = original;
    });

    // Deletes, and how many deletes come before each old position (in place of its mark).
    BlockArray<int>& deleteOffsets = nextOld;
    int runningOffset = 0;
    for (int i = 0; i < oldCount; ++i) {
        const bool deleted = nextOld[i] != paired;
        deleteOffsets[i] = runningOffset;
        if (deleted) {
            result.deletes.push_back(i);
            ++runningOffset;
        }
    }

    // Inserts, updates and moves: a paired object moved when deletes and inserts before it do not
    // explain its new position.
    runningOffset = 0;
    for (int i = 0; i < newCount; ++i) {
        const int insertOffset = runningOffset;
        const int original = pairs[i].original;
        if (original == notFound) {
            result.inserts.push_back(i);
            ++runningOffset;
            continue;
        }
        if (index.state(pairs[i].entry).changed)
            result.updates.push_back(original);
        if (original - deleteOffsets[original] + insertOffset != i)
            result.moves.push_back({original, i});
    }
    std::sort(result.updates.begin(), result.updates.end());
    return result;
}

} // namespace kits::listdiff
