#include "kits/listdiff/ListDiff.hpp"

#include <algorithm>
#include <unordered_map>

namespace kits::listdiff {
namespace {

constexpr int notFound = -1;

// One identifier: its old positions not yet paired, smallest first (a list threaded through
// `nextOld`), and whether a pairing found it changed.
struct Entry {
    int firstOld = notFound;
    bool updated = false;
};

// The identifiers of both lists; the map ends up in the result, for its index look-ups.
struct Table {
    std::vector<Entry> entries;
    std::unordered_map<DiffIdentifier, int, DiffIdentifierHash>& byIdentifier;
    std::vector<ListIndexSetResult::Positions>& positions;

    Table(ListIndexSetResult& result, std::size_t size)
        : byIdentifier(result.identifiers), positions(result.positions) {
        entries.reserve(size);
        positions.reserve(size);
        byIdentifier.reserve(size);
    }

    int entryFor(DiffIdentifier identifier) {
        auto [it, added] = byIdentifier.try_emplace(std::move(identifier), static_cast<int>(entries.size()));
        if (added) {
            entries.emplace_back();
            positions.emplace_back();
        }
        return it->second;
    }
};

bool changed(const ListDiffable& newObject, const ListDiffable& oldObject, ListDiffOption option) {
    if (&newObject == &oldObject)
        return false;
    return option == ListDiffOption::pointerPersonality || !newObject.isEqualToDiffableObject(oldObject);
}

} // namespace

ListIndexSetResult listDiff(const ListDiffableList& oldList, const ListDiffableList& newList,
                            ListDiffOption option) {
    const int oldCount = static_cast<int>(oldList.size());
    const int newCount = static_cast<int>(newList.size());
    ListIndexSetResult result;

    Table table(result, oldList.size() + newList.size());
    std::vector<int> newEntry(newList.size()), oldEntry(oldList.size());
    std::vector<int> nextOld(oldList.size(), notFound);

    // Pass 1 and 2: every identifier of both lists; the old positions threaded per identifier.
    for (int i = 0; i < newCount; ++i)
        newEntry[i] = table.entryFor(newList[i]->diffIdentifier());
    for (int i = oldCount - 1; i >= 0; --i) {
        oldEntry[i] = table.entryFor(oldList[i]->diffIdentifier());
        Entry& entry = table.entries[oldEntry[i]];
        if (table.positions[oldEntry[i]].oldIndex < 0)
            table.positions[oldEntry[i]].oldIndex = i; // the last occurrence
        nextOld[i] = entry.firstOld;
        entry.firstOld = i;
    }

    // Pass 3: pair each new occurrence with the next old one of its identifier.
    std::vector<int> newToOld(newList.size(), notFound), oldToNew(oldList.size(), notFound);
    for (int i = 0; i < newCount; ++i) {
        Entry& entry = table.entries[newEntry[i]];
        const int original = entry.firstOld;
        if (original == notFound)
            continue;
        entry.firstOld = nextOld[original];
        if (changed(*newList[i], *oldList[original], option))
            entry.updated = true;
        newToOld[i] = original;
        oldToNew[original] = i;
    }

    // Deletes, and how many deletes come before each old position.
    std::vector<int> deleteOffsets(oldList.size());
    int runningOffset = 0;
    for (int i = 0; i < oldCount; ++i) {
        deleteOffsets[i] = runningOffset;
        if (oldToNew[i] == notFound) {
            result.deletes.push_back(i);
            ++runningOffset;
        }
    }

    // Inserts, updates and moves: a paired object moved when deletes and inserts before it do not
    // explain its new position.
    runningOffset = 0;
    for (int i = 0; i < newCount; ++i) {
        const int insertOffset = runningOffset;
        const int original = newToOld[i];
        if (original == notFound) {
            result.inserts.push_back(i);
            ++runningOffset;
        } else {
            if (table.entries[newEntry[i]].updated)
                result.updates.push_back(original);
            if (original - deleteOffsets[original] + insertOffset != i)
                result.moves.push_back({original, i});
        }
        table.positions[newEntry[i]].newIndex = i;
    }
    std::sort(result.updates.begin(), result.updates.end());
    return result;
}

} // namespace kits::listdiff
