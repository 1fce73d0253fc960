#include "kits/listdiff/ListDiffer.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace kits::listdiff {
namespace {

constexpr int notFound = -1;

// An old position paired with a new one is marked with its identifier's number and whether the
// pairing found it changed: -2 and below, so that it reads apart from a next position or notFound.
int pairedMark(int entry, bool changed) {
    return -2 - (2 * entry + (changed ? 1 : 0));
}
bool isPairedMark(int mark) {
    return mark <= -2;
}
int entryOfMark(int mark) {
    return (-2 - mark) >> 1;
}
bool changedInMark(int mark) {
    return ((-2 - mark) & 1) != 0;
}

// How far ahead of the object being visited its successors are read, so that the misses of a
// large list overlap instead of following one another: the objects themselves furthest ahead, then
// their identifiers, whose slots in the index are fetched, then their numbers (the look-up reads
// or writes the record, which brings their state along).
constexpr int objectsAhead = 48;
constexpr int slotsAhead = 32;
constexpr int statesAhead = 8;

// Calls `visit(position, number, object)` for every object of `list` in order, with the number
// `index` gives its identifier.
template <class Visit>
void visitObjects(IdentifierIndex& index, const ListDiffableList& list, Visit&& visit) {
    const int count = static_cast<int>(list.size());
    const auto objectAt = [&](int k) { return list[static_cast<std::size_t>(k)].get(); };
    std::vector<DiffIdentifier> identifiers(slotsAhead, DiffIdentifier(0));
    std::array<std::uint64_t, slotsAhead> hashes{};
    std::array<int, 2 * statesAhead> entries{}; // written `statesAhead` objects before they are read
    for (int k = -objectsAhead; k < count; ++k) {
        if (const int ahead = k + objectsAhead; ahead < count)
            __builtin_prefetch(objectAt(ahead));
        if (const int ahead = k + slotsAhead; ahead >= 0 && ahead < count) {
            const auto at = static_cast<std::size_t>(ahead % slotsAhead);
            identifiers[at] = objectAt(ahead)->diffIdentifier();
            hashes[at] = IdentifierIndex::hashOf(identifiers[at]);
            index.prefetch(hashes[at]);
        }
        if (const int ahead = k + statesAhead; ahead >= 0 && ahead < count) {
            const auto at = static_cast<std::size_t>(ahead % slotsAhead);
            entries[static_cast<std::size_t>(ahead % (2 * statesAhead))] =
                index.add(std::move(identifiers[at]), hashes[at]);
        }
        if (k >= 0)
            visit(k, entries[static_cast<std::size_t>(k % (2 * statesAhead))], objectAt(k));
    }
}

bool changed(const ListDiffable& newObject, const ListDiffable& oldObject, ListDiffOption option) {
    if (&newObject == &oldObject)
        return false;
    return option == ListDiffOption::pointerPersonality || !newObject.isEqualToDiffableObject(oldObject);
}

// Writes a pass's findings without a branch per position (which a large list's changes would
// mispredict, each time losing the reads under way): every position is written at the end of the
// findings, and counted only when it is one.
class Findings {
public:
    explicit Findings(std::vector<int>& room, std::size_t most) : room_(room) {
        if (room_.size() < most)
            room_.resize(most);
    }
    void add(int position, bool found) {
        room_[count_] = position;
        count_ += found ? 1 : 0;
    }
    std::size_t count() const { return count_; }
    void copyTo(std::vector<int>& out) const {
        out.assign(room_.begin(), room_.begin() + static_cast<std::ptrdiff_t>(count_));
    }

private:
    std::vector<int>& room_;
    std::size_t count_ = 0;
};

} // namespace

const ListIndexSetResult& ListDiffer::diff(const ListDiffableList& oldList, const ListDiffableList& newList,
                                           ListDiffOption option) {
    result_.inserts.clear();
    result_.deletes.clear();
    result_.updates.clear();
    result_.moves.clear();
    if (oldList.size() + newList.size() > maxItems_) {
        replaceAll(oldList.size(), newList.size());
        return result_;
    }
    result_.identifiers.reset(oldList.size() + newList.size());
    repeats_ = false;
    pairOldAndNew(oldList, newList, option);
    collectDeletesAndUpdates(static_cast<int>(oldList.size()));
    collectInsertsAndMoves(static_cast<int>(newList.size()));
    return result_;
}

// The old list threads each identifier's old positions in order through `oldMarks_` (each one's
// mark is the next, linked from the identifier's last occurrence so far); the new list then pairs
// each object with the next old occurrence of its identifier, whose position is marked paired.
void ListDiffer::pairOldAndNew(const ListDiffableList& oldList, const ListDiffableList& newList,
                               ListDiffOption option) {
    IdentifierIndex& index = result_.identifiers;
    oldMarks_.resize(oldList.size());
    visitObjects(index, oldList, [&](int i, int entry, const ListDiffable* object) {
        IdentifierState& state = index.state(entry);
        oldMarks_[static_cast<std::size_t>(i)] = notFound;
        if (state.oldIndex < 0) {
            state.firstUnpaired = i;
            state.unpairedObject = object;
        } else {
            oldMarks_[static_cast<std::size_t>(state.oldIndex)] = i;
            repeats_ = true;
        }
        state.oldIndex = i; // the last occurrence so far
    });

    originals_.resize(newList.size());
    visitObjects(index, newList, [&](int i, int entry, const ListDiffable* object) {
        IdentifierState& state = index.state(entry);
        repeats_ = repeats_ || state.newIndex >= 0;
        state.newIndex = i; // the last occurrence
        const int original = state.firstUnpaired;
        originals_[static_cast<std::size_t>(i)] = original;
        if (original == notFound)
            return;
        const bool change = changed(*object, *state.unpairedObject, option);
        state.changed = state.changed || change;
        int& mark = oldMarks_[static_cast<std::size_t>(original)];
        // The last old occurrence has no next one: most marks are written without being read.
        if (original == state.oldIndex) {
            state.firstUnpaired = notFound;
        } else {
            state.firstUnpaired = mark;
            state.unpairedObject = oldList[static_cast<std::size_t>(mark)].get();
        }
        mark = pairedMark(entry, change);
    });
}

// Deletes and updates in old positions' order; each old position's mark becomes the number of
// deletes before it. One changed pairing of a repeated identifier makes every pairing of it an
// update.
void ListDiffer::collectDeletesAndUpdates(int oldCount) {
    Findings deletes(foundOld_[0], static_cast<std::size_t>(oldCount));
    Findings updates(foundOld_[1], static_cast<std::size_t>(oldCount));
    for (int i = 0; i < oldCount; ++i) {
        int& mark = oldMarks_[static_cast<std::size_t>(i)];
        const bool paired = isPairedMark(mark);
        const bool changedAsRepeat =
            repeats_ && paired && result_.identifiers.state(entryOfMark(mark)).changed;
        const int deletesBefore = static_cast<int>(deletes.count());
        deletes.add(i, !paired);
        updates.add(i, paired && (changedInMark(mark) || changedAsRepeat));
        mark = deletesBefore;
    }
    deletes.copyTo(result_.deletes);
    updates.copyTo(result_.updates);
}

// Inserts and moves: a paired object moved when deletes and inserts before it do not explain its
// new position.
void ListDiffer::collectInsertsAndMoves(int newCount) {
    int runningOffset = 0;
    for (int i = 0; i < newCount; ++i) {
        const int original = originals_[static_cast<std::size_t>(i)];
        if (original == notFound) {
            result_.inserts.push_back(i);
            ++runningOffset;
            continue;
        }
        if (original - oldMarks_[static_cast<std::size_t>(original)] + runningOffset != i)
            result_.moves.push_back({original, i});
    }
}

// Positions are ints, as a collection view counts its sections: a list holds no more.
void ListDiffer::replaceAll(std::size_t oldCount, std::size_t newCount) {
    constexpr auto mostPositions = static_cast<std::size_t>(std::numeric_limits<int>::max());
    result_.identifiers.reset(0);
    for (int i = 0; i < static_cast<int>(std::min(oldCount, mostPositions)); ++i)
        result_.deletes.push_back(i);
    for (int i = 0; i < static_cast<int>(std::min(newCount, mostPositions)); ++i)
        result_.inserts.push_back(i);
}

} // namespace kits::listdiff
