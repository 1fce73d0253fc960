/*
 * Checks the list diff in three ways: a table of small cases with exact results, a replay that
 * rebuilds the new list from the old one and the diff, and random lists compared with a slow,
 * direct calculation of the same pairing. Items carry an identifier, which decides what pairs with
 * what, and a version, which decides whether a pair changed. Further tests cover the form used for
 * batch updates, index look-ups, and a differ reused across lists of varying size or limited in
 * how many objects it will pair.
 */
#include "kits/listdiff/ListBatchUpdates.hpp"
#include "kits/listdiff/ListDiff.hpp"
#include "kits/listdiff/ListDiffer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace kits::listdiff;

namespace {

// An item written "id" or "id:version": the same id with another version is an update.
class Item : public ListDiffable {
public:
    Item(std::string id, std::string version) : id_(std::move(id)), version_(std::move(version)) {}
    DiffIdentifier diffIdentifier() const override { return id_; }
    // Compares versions only; the identifiers have already been matched when two items are paired.
    bool isEqualToDiffableObject(const ListDiffable& other) const override {
        auto* item = dynamic_cast<const Item*>(&other);
        return item && item->version_ == version_;
    }

private:
    std::string id_, version_;
};

// Splits at the first colon: "b:2" has id "b" and version "2", while a plain "a" has an empty
// version and so differs from "a:1".
ListDiffableList items(const std::vector<std::string>& entries) {
    ListDiffableList list;
    for (const std::string& entry : entries) {
        auto colon = entry.find(':');
        list.push_back(std::make_shared<Item>(entry.substr(0, colon),
                                              colon == std::string::npos ? "" : entry.substr(colon + 1)));
    }
    return list;
}

// Applies a diff to the old list the way a collection view would, and returns the identifiers
// in their new order: deletes and moves' sources out, inserts and moves' targets in.
std::vector<std::string> replay(const std::vector<std::string>& oldList,
                                const std::vector<std::string>& newList, const ListIndexSetResult& diff) {
    // Positions that neither an insert nor a move fills keep an empty string, so a diff that
    // reports too few changes fails the comparison with the new list.
    std::vector<std::string> result(newList.size());
    std::vector<bool> filled(newList.size(), false);
    for (int to : diff.inserts) {
        result[static_cast<std::size_t>(to)] = newList[static_cast<std::size_t>(to)];
        filled[static_cast<std::size_t>(to)] = true;
    }
    // A move is written straight to its target in the new list, and its source is taken out of the
    // old one further down. Both indexes refer to the untouched lists, so the order of the moves
    // makes no difference here.
    for (const ListMoveIndex& move : diff.moves) {
        result[static_cast<std::size_t>(move.to)] = oldList[static_cast<std::size_t>(move.from)];
        filled[static_cast<std::size_t>(move.to)] = true;
    }
    std::vector<bool> gone(oldList.size(), false);
    for (int from : diff.deletes)
        gone[static_cast<std::size_t>(from)] = true;
    for (const ListMoveIndex& move : diff.moves)
        gone[static_cast<std::size_t>(move.from)] = true;
    std::size_t next = 0;
    // Items neither deleted nor moved keep their relative order and drop into the free places.
    // From x, a, b to a, b, y: y is inserted at 2, x is gone, so a and b land at 0 and 1 without
    // being moves.
    for (std::size_t i = 0; i < oldList.size(); ++i) {
        if (gone[i])
            continue;
        while (next < filled.size() && filled[next])
            ++next;
        // With more remaining items than free places the surplus is dropped rather than written
        // past the end.
        if (next < result.size()) {
            result[next] = oldList[i];
            filled[next] = true;
        }
    }
    // Versions are cut off because items that stay or move are copied from the old list and carry
    // the old version.
    for (std::string& id : result)
        id = id.substr(0, id.find(':'));
    return result;
}

// One row of the table. Inserts are positions in the new list, deletes and updates positions in
// the old one; each move goes from an old position to a new one. The vectors are compared as they
// stand, so the order counts: moves are listed by their target.
struct DiffCase {
    const char* name;
    std::vector<std::string> oldList, newList;
    std::vector<int> inserts, deletes, updates;
    std::vector<ListMoveIndex> moves;
};

class ListDiffCases : public ::testing::TestWithParam<DiffCase> {};

// Checks the exact indexes and then the replay, which would also catch a table row whose expected
// changes do not lead to the new list.
TEST_P(ListDiffCases, GivesTheExpectedChangesAndReplaysToTheNewList) {
    const DiffCase& c = GetParam();
    ListIndexSetResult diff = listDiff(items(c.oldList), items(c.newList));
    EXPECT_EQ(diff.inserts, c.inserts);
    EXPECT_EQ(diff.deletes, c.deletes);
    EXPECT_EQ(diff.updates, c.updates);
    EXPECT_EQ(diff.moves, c.moves);
    std::vector<std::string> expected;
    for (const std::string& id : c.newList)
        expected.push_back(id.substr(0, id.find(':')));
    EXPECT_EQ(replay(c.oldList, c.newList, diff), expected);
}

// The move rule can be read from the rows: an item moves when its old index, less the deletes
// before it, plus the inserts before its new place, differs from its new index. In
// deleteBeforeIsNoMove, a goes from 1 to 0, but 1 - 1 + 0 = 0, so it is no move. In
// deletesBeforeMoves, b is at 3 with two deletes before it, and 3 - 2 = 1 is not 0, so it moves;
// the move still names the original index 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ListDiffCases,
    ::testing::Values(
        DiffCase{"bothEmpty", {}, {}, {}, {}, {}, {}},
        DiffCase{"fromEmpty", {}, {"a", "b"}, {0, 1}, {}, {}, {}},
        DiffCase{"toEmpty", {"a", "b"}, {}, {}, {0, 1}, {}, {}},
        DiffCase{"same", {"a", "b", "c"}, {"a", "b", "c"}, {}, {}, {}, {}},
        DiffCase{"insertInMiddle", {"a", "c"}, {"a", "b", "c"}, {1}, {}, {}, {}},
        DiffCase{"deleteInMiddle", {"a", "b", "c"}, {"a", "c"}, {}, {1}, {}, {}},
        DiffCase{"update", {"a", "b:1", "c"}, {"a", "b:2", "c"}, {}, {}, {1}, {}},
        DiffCase{"swap", {"a", "b"}, {"b", "a"}, {}, {}, {}, {{1, 0}, {0, 1}}},
        DiffCase{"moveToFront", {"a", "b", "c"}, {"c", "a", "b"}, {}, {}, {}, {{2, 0}, {0, 1}, {1, 2}}},
        DiffCase{"movedAndUpdated", {"a:1", "b"}, {"b", "a:2"}, {}, {}, {0}, {{1, 0}, {0, 1}}},
        DiffCase{"deleteBeforeIsNoMove", {"x", "a", "b"}, {"a", "b", "y"}, {2}, {0}, {}, {}},
        DiffCase{"deletesAroundAnUpdate", {"a", "b:1", "c"}, {"b:2"}, {}, {0, 2}, {1}, {}},
        DiffCase{"deletesBeforeMoves", {"x", "a", "y", "b"}, {"b", "a"}, {}, {0, 2}, {}, {{3, 0}, {1, 1}}},
        DiffCase{"replaceAll", {"a", "b"}, {"c", "d"}, {0, 1}, {0, 1}, {}, {}},
        // Repeated identifiers pair in order; the extra ones are inserts or deletes.
        DiffCase{"duplicateAdded", {"a"}, {"a", "a"}, {1}, {}, {}, {}},
        DiffCase{"duplicateRemoved", {"a", "a", "b"}, {"a", "b"}, {}, {1}, {}, {}},
        DiffCase{"duplicatesBothSides", {"a", "b", "a"}, {"a", "a", "b"}, {}, {}, {}, {{2, 1}, {1, 2}}},
        DiffCase{"duplicatesFromEmpty", {}, {"a", "a"}, {0, 1}, {}, {}, {}},
        DiffCase{"duplicatesToEmpty", {"a", "a"}, {}, {}, {0, 1}, {}, {}},
        DiffCase{"duplicateLeftBehindByAMove", {"a", "b", "a"}, {"b", "a"}, {}, {2}, {}, {{1, 0}, {0, 1}}},
        // One changed pairing of an identifier reports every paired occurrence of it.
        DiffCase{"duplicateUpdated", {"a:1", "a:1"}, {"a:1", "a:2"}, {}, {}, {0, 1}, {}},
        DiffCase{"duplicatesEachMatchTheirOwn",
                 {"a:1", "b", "a:2", "a:3"},
                 {"a:1", "a:2", "b", "a:3"},
                 {},
                 {},
                 {},
                 {{2, 1}, {1, 2}}},
        DiffCase{"changedThenRepeatDropped", {"a:1", "b", "a:1"}, {"a:2", "b"}, {}, {2}, {0}, {}},
        DiffCase{"textAndNumberLikeIds", {"1", "2"}, {"2", "1", "3"}, {2}, {}, {}, {{1, 0}, {0, 1}}}),
    [](const ::testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

TEST(ListDiff, PointerPersonalityCountsEveryNewObjectAsAnUpdate) {
    ListDiffableList old = items({"a", "b"});
    ListDiffableList fresh = items({"a", "b"});
    // Index 1 holds the very same object in both lists and index 0 an equal copy. By pointer only
    // index 0 is an update; by equality neither is.
    fresh[1] = old[1];
    EXPECT_EQ(listDiff(old, fresh, ListDiffOption::pointerPersonality).updates, std::vector<int>{0});
    EXPECT_FALSE(listDiff(old, fresh, ListDiffOption::equality).hasChanges());
}

TEST(ListDiff, IndexLookUpsAndBatchForm) {
    // b keeps index 1, a goes from 0 to 2 unchanged, c goes from 2 to 0 with a new version, and d
    // is new at 3.
    ListIndexSetResult diff = listDiff(items({"a:1", "b", "c:1"}), items({"c:2", "b", "a:1", "d"}));
    EXPECT_EQ(diff.oldIndexFor("c"), 2);
    EXPECT_EQ(diff.newIndexFor("c"), 0);
    EXPECT_EQ(diff.newIndexFor("z"), std::nullopt);
    // c moved and changed: the batch form deletes and inserts it instead of moving it.
    ListIndexSetResult batch = diff.forBatchUpdates();
    EXPECT_EQ(batch.deletes, std::vector<int>{2});
    // 0 comes from the replaced move of c, 3 from the real insert of d.
    EXPECT_EQ(batch.inserts, (std::vector<int>{0, 3}));
    EXPECT_TRUE(batch.updates.empty());
    EXPECT_EQ(batch.moves, (std::vector<ListMoveIndex>{{0, 2}}));
}

TEST(ListDiff, NumberAndTextIdentifiersAreDifferent) {
    // Claims to equal everything, so the outcome rests on the identifiers alone: were 1 and "1"
    // taken for the same, the diff would be empty.
    class Numbered : public ListDiffable {
    public:
        DiffIdentifier diffIdentifier() const override { return 1; }
        bool isEqualToDiffableObject(const ListDiffable&) const override { return true; }
    };
    ListDiffableList old{std::make_shared<Numbered>()};
    ListIndexSetResult diff = listDiff(old, items({"1"}));
    EXPECT_EQ(diff.inserts, std::vector<int>{0});
    EXPECT_EQ(diff.deletes, std::vector<int>{0});
}

// An object with any identifier, numbered or textual, and a version.
class AnyItem : public ListDiffable {
public:
    AnyItem(DiffIdentifier id, int version) : id_(std::move(id)), version_(version) {}
    DiffIdentifier diffIdentifier() const override { return id_; }
    bool isEqualToDiffableObject(const ListDiffable& other) const override {
        auto* item = dynamic_cast<const AnyItem*>(&other);
        return item && item->version_ == version_;
    }

private:
    DiffIdentifier id_;
    int version_;
};

// Picks below `identifierChoices` are a small set of identifiers, so that most occur several times
// in a list: short texts, the same digits as numbers, and numbers far apart that share their low
// bits. Larger picks alternate texts and such numbers.
constexpr int identifierChoices = 24;
// Picks 0 to 7 give the texts "0" to "7", 8 to 15 the numbers 0 to 7, and 16 to 23 the pick
// shifted left by 40 bits. From 24 on, odd picks are texts and even ones shifted numbers, so 25
// gives "25" and 26 gives 26 << 40. Different picks give different identifiers.
DiffIdentifier identifierNumbered(int pick) {
    if (pick < 8 || (pick >= identifierChoices && pick % 2 == 1))
        return std::to_string(pick);
    if (pick < 16)
        return pick - 8;
    return std::int64_t{pick} << 40;
}

// What the diff promises, found the slow way: the k-th new occurrence of an identifier pairs with
// its k-th old one; one changed pairing makes every paired occurrence of the identifier an update.
struct Expected {
    std::vector<int> inserts, deletes, updates;
    // For each new position, the old position it pairs with, or -1 for an insert.
    std::vector<int> newToOld;
};

Expected expectedChanges(const std::vector<DiffIdentifier>& oldIds, const std::vector<int>& oldVersions,
                         const std::vector<DiffIdentifier>& newIds, const std::vector<int>& newVersions) {
    Expected expected;
    std::vector<bool> paired(oldIds.size(), false);
    std::vector<DiffIdentifier> changedIds;
    for (std::size_t i = 0; i < newIds.size(); ++i) {
        // How many equal identifiers come earlier in the new list; this is the k that selects the
        // old occurrence.
        const auto seen = std::count(newIds.begin(), newIds.begin() + static_cast<long>(i), newIds[i]);
        int original = -1;
        // found advances only on equal identifiers, because the comparison before it
        // short-circuits. For old a, b, a and new a, a, b the second a has seen = 1 and skips
        // index 0 for index 2, so newToOld becomes 0, 2, 1.
        for (std::size_t j = 0, found = 0; j < oldIds.size() && original < 0; ++j)
            if (oldIds[j] == newIds[i] && static_cast<long>(found++) == seen)
                original = static_cast<int>(j);
        expected.newToOld.push_back(original);
        if (original < 0) {
            expected.inserts.push_back(static_cast<int>(i));
            continue;
        }
        paired[static_cast<std::size_t>(original)] = true;
        if (oldVersions[static_cast<std::size_t>(original)] != newVersions[i])
            changedIds.push_back(newIds[i]);
    }
    // Runs over the old list, so deletes and updates come out ascending. An unpaired occurrence is
    // a delete even if its identifier changed elsewhere: old a:1, b, a:1 against a:2, b gives
    // update 0 and delete 2.
    for (std::size_t j = 0; j < oldIds.size(); ++j) {
        if (!paired[j])
            expected.deletes.push_back(static_cast<int>(j));
        else if (std::find(changedIds.begin(), changedIds.end(), oldIds[j]) != changedIds.end())
            expected.updates.push_back(static_cast<int>(j));
    }
    return expected;
}

std::vector<std::string> descriptions(const std::vector<DiffIdentifier>& ids) {
    std::vector<std::string> texts;
    for (const DiffIdentifier& id : ids)
        texts.push_back(id.description());
    return texts;
}

// For a repeated identifier the look-up is expected to give the last position: a in a, b, a is at
// 2. The countdown ends cleanly on an empty list.
std::optional<int> lastIndexOf(const std::vector<DiffIdentifier>& ids, const DiffIdentifier& id) {
    for (std::size_t i = ids.size(); i-- > 0;)
        if (ids[i] == id)
            return static_cast<int>(i);
    return std::nullopt;
}

// The batch form the slow way: sets of positions.
ListBatchUpdates expectedBatch(const ListIndexSetResult& diff) {
    std::set<int> deleted(diff.deletes.begin(), diff.deletes.end());
    std::set<int> inserted(diff.inserts.begin(), diff.inserts.end());
    std::set<int> updated(diff.updates.begin(), diff.updates.end());
    ListBatchUpdates batch;
    for (const ListMoveIndex& move : diff.moves) {
        // erase returns 1 when the moved item was also an update. It then leaves the reloads and
        // becomes a delete at its old place and an insert at its new one; what remains in the set
        // are updates that did not move.
        if (updated.erase(move.from)) {
            deleted.insert(move.from);
            inserted.insert(move.to);
        } else {
            batch.movedSections.push_back(move);
        }
    }
    batch.deletedSections.assign(deleted.begin(), deleted.end());
    batch.insertedSections.assign(inserted.begin(), inserted.end());
    batch.reloadedSections.assign(updated.begin(), updated.end());
    return batch;
}

// One differ for every round, as an updater keeps it: lists grow and shrink from one diff to the
// next, and nothing of an earlier diff may show in a later one.
TEST(ListDiff, RandomListsWithRepeatedIdentifiersPairAsPromised) {
    // A fixed seed, so a failing round number can be reproduced.
    std::mt19937 random(7);
    ListDiffer differ;
    for (int round = 0; round < 300; ++round) {
        std::vector<DiffIdentifier> oldIds, newIds;
        std::vector<int> oldVersions, newVersions;
        ListDiffableList oldList, newList;
        // Every third round no identifier repeats within a list; the lists share about half.
        const bool unique = round % 3 == 0;
        const auto fill = [&](std::vector<DiffIdentifier>& ids, std::vector<int>& versions,
                              ListDiffableList& list) {
            // Every tenth round draws up to 399 objects per list, the others up to 39, and either
            // list may be empty. The swings in size are what would expose leftovers in the reused
            // differ.
            const std::size_t count = random() % (round % 10 == 0 ? 400 : 40);
            // In a unique round the pool holds twice as many distinct picks as needed, from 24
            // upwards, and the shuffle decides which are used. In other rounds it stays empty and
            // each pick is drawn from the 24 small ones, so repeats are frequent.
            std::vector<int> picks;
            for (int pick = identifierChoices; unique && picks.size() < 2 * count; ++pick)
                picks.push_back(pick);
            std::shuffle(picks.begin(), picks.end(), random);
            for (std::size_t i = 0; i < count; ++i) {
                const int pick = unique ? picks[i] : static_cast<int>(random() % identifierChoices);
                ids.push_back(identifierNumbered(pick));
                // Version 1 about one time in four, otherwise 0, so roughly three pairs in eight
                // differ in version.
                versions.push_back(static_cast<int>(random() % 4 == 0));
                list.push_back(std::make_shared<AnyItem>(ids.back(), versions.back()));
            }
        };
        fill(oldIds, oldVersions, oldList);
        fill(newIds, newVersions, newList);
        const Expected expected = expectedChanges(oldIds, oldVersions, newIds, newVersions);
        const ListIndexSetResult& diff = differ.diff(oldList, newList);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(batchUpdatesFor(diff), expectedBatch(diff));
        EXPECT_EQ(diff.inserts, expected.inserts);
        EXPECT_EQ(diff.deletes, expected.deletes);
        EXPECT_EQ(diff.updates, expected.updates);
        // Checks only that reported moves follow the pairing; an unreported move shows up in the
        // replay below.
        for (const ListMoveIndex& move : diff.moves)
            EXPECT_EQ(expected.newToOld[static_cast<std::size_t>(move.to)], move.from);
        EXPECT_EQ(replay(descriptions(oldIds), descriptions(newIds), diff), descriptions(newIds));
        // Asks for identifiers of both lists and for the whole small set, so some are in one list
        // only or in neither and must give no index. In unique rounds none of the small set occurs
        // at all.
        std::vector<DiffIdentifier> lookedUp = oldIds;
        lookedUp.insert(lookedUp.end(), newIds.begin(), newIds.end());
        for (int pick = 0; pick < identifierChoices; ++pick)
            lookedUp.push_back(identifierNumbered(pick));
        for (const DiffIdentifier& id : lookedUp) {
            EXPECT_EQ(diff.oldIndexFor(id), lastIndexOf(oldIds, id)) << id.description();
            EXPECT_EQ(diff.newIndexFor(id), lastIndexOf(newIds, id)) << id.description();
        }
    }
}

// A differ limited to a few objects: at the limit it pairs as any other; past it it replaces the
// whole list, and the next diff within the limit pairs again.
TEST(ListDiff, ListsPastTheLimitAreReplacedWhole) {
    // The limit counts both lists together: three old and two new objects exceed 4 although
    // neither list does alone, while two and two are still paired.
    struct LimitCase {
        const char* name;
        std::vector<std::string> oldList, newList;
        bool replaced;
    };
    const std::vector<LimitCase> cases = {
        {"atTheLimit", {"a", "b:1"}, {"b:2", "a"}, false},
        {"pastTheLimit", {"a", "b", "c"}, {"c", "a"}, true},
        {"pastTheLimitWithRepeats", {"a", "a", "b"}, {"a", "b", "a"}, true},
        {"withinAgain", {"a", "a"}, {"a", "c"}, false},
        {"allNewPastTheLimit", {}, {"a", "b", "c", "d", "e"}, true},
    };
    // One differ runs the cases in order, so withinAgain also checks that it recovers after
    // replacing whole lists.
    ListDiffer differ(4);
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The free function has no such limit here and supplies the paired result to compare with.
        const ListIndexSetResult expected = listDiff(items(c.oldList), items(c.newList));
        // The lists are temporaries that end with this statement, yet the result is read below, so
        // it may not depend on their objects still existing.
        const ListIndexSetResult& diff = differ.diff(items(c.oldList), items(c.newList));
        std::vector<std::string> expectedIds;
        for (const std::string& id : c.newList)
            expectedIds.push_back(id.substr(0, id.find(':')));
        EXPECT_EQ(replay(c.oldList, c.newList, diff), expectedIds);
        if (!c.replaced) {
            EXPECT_EQ(diff.inserts, expected.inserts);
            EXPECT_EQ(diff.deletes, expected.deletes);
            EXPECT_EQ(diff.updates, expected.updates);
            EXPECT_EQ(diff.moves, expected.moves);
            // Look-ups work within the limit, also right after a diff that left the index empty.
            EXPECT_EQ(diff.newIndexFor("a"), expected.newIndexFor("a"));
            continue;
        }
        // Past the limit every old position is a delete and every new one an insert, even for
        // identifiers present in both lists, such as a and c in pastTheLimit.
        std::vector<int> everyOld(c.oldList.size()), everyNew(c.newList.size());
        std::iota(everyOld.begin(), everyOld.end(), 0);
        std::iota(everyNew.begin(), everyNew.end(), 0);
        EXPECT_EQ(diff.deletes, everyOld);
        EXPECT_EQ(diff.inserts, everyNew);
        EXPECT_TRUE(diff.updates.empty());
        EXPECT_TRUE(diff.moves.empty());
        EXPECT_EQ(diff.oldIndexFor("a"), std::nullopt) << "the index holds nothing";
    }
}

// Every identifier different, in both lists: the index at its fullest.
TEST(ListDiff, DisjointLargeListsFindEveryIdentifier) {
    ListDiffableList oldList, newList;
    constexpr int count = 5000;
    for (int i = 0; i < count; ++i) {
        // The numbers differ only above their low 32 bits, so an index that looked at the low bits
        // alone would see them all as equal.
        oldList.push_back(std::make_shared<AnyItem>(std::int64_t{i} << 32, 0));
        newList.push_back(std::make_shared<AnyItem>("n" + std::to_string(i), 0));
    }
    const ListIndexSetResult diff = listDiff(oldList, newList);
    EXPECT_EQ(diff.inserts.size(), std::size_t{count});
    EXPECT_EQ(diff.deletes.size(), std::size_t{count});
    // Looks up every 97th identifier as a sample. The numbers exist in the old list only, so
    // asking for their new index must give nothing.
    for (int i = 0; i < count; i += 97) {
        EXPECT_EQ(diff.oldIndexFor(std::int64_t{i} << 32), i);
        EXPECT_EQ(diff.newIndexFor("n" + std::to_string(i)), i);
        EXPECT_EQ(diff.newIndexFor(std::int64_t{i} << 32), std::nullopt);
    }
}

} // namespace
