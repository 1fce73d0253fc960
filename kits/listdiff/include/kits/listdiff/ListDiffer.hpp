#pragma once

#include "kits/listdiff/ListDiff.hpp"

#include <cstddef>
#include <vector>

namespace kits::listdiff {

// Runs one diff after another (see listDiff) in storage it keeps: once it has diffed the largest of
// its lists, a diff takes no memory from the heap or the system. Whoever diffs the same list over
// and over (a list adapter's updater) keeps one.
class ListDiffer {
public:
    // The most objects both lists may hold together: past it an old position's pairing mark (its
    // identifier's number and a changed bit, in an int) could not be told apart.
    static constexpr std::size_t kMaxItems = (std::size_t{1} << 30) - 1;

    // `maxItems` (at most kMaxItems) lets a test reach the limit with short lists.
    explicit ListDiffer(std::size_t maxItems = kMaxItems)
        : maxItems_(maxItems < kMaxItems ? maxItems : kMaxItems) {}

    // The changes from `oldList` to `newList`; the result stays the differ's until its next diff.
    // Lists holding more than `maxItems` objects together are not paired: every old position is
    // a delete and every new one an insert, and the result's index is empty.
    const ListIndexSetResult& diff(const ListDiffableList& oldList, const ListDiffableList& newList,
                                   ListDiffOption option = ListDiffOption::equality);
    // The last diff's result, handed over with its storage.
    ListIndexSetResult takeResult() { return std::move(result_); }

private:
    void pairOldAndNew(const ListDiffableList& oldList, const ListDiffableList& newList,
                       ListDiffOption option);
    void collectDeletesAndUpdates(int oldCount);
    void collectInsertsAndMoves(int newCount);
    void replaceAll(std::size_t oldCount, std::size_t newCount);

    ListIndexSetResult result_;
    // Per old position: while pairing, the next old position of its identifier, or its pairing's
    // mark; then how many deletes come before it.
    std::vector<int> oldMarks_;
    // Per new position: the old position it pairs with.
    std::vector<int> originals_;
    // Room for the collecting passes' findings, as many as positions.
    std::vector<int> foundOld_[2];
    bool repeats_ = false; // an identifier occurs twice in one of the lists
    std::size_t maxItems_;
};

} // namespace kits::listdiff
