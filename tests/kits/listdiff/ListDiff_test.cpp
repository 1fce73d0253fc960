#include "kits/listdiff/ListDiff.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kits::listdiff;

namespace {

// An item written "id" or "id:version": the same id with another version is an update.
class Item : public ListDiffable {
public:
    Item(std::string id, std::string version) : id_(std::move(id)), version_(std::move(version)) {}
    DiffIdentifier diffIdentifier() const override { return id_; }
    bool isEqualToDiffableObject(const ListDiffable& other) const override {
        auto* item = dynamic_cast<const Item*>(&other);
        return item && item->version_ == version_;
    }

private:
    std::string id_, version_;
};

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
    std::vector<std::string> result(newList.size());
    std::vector<bool> filled(newList.size(), false);
    for (int to : diff.inserts) {
        result[static_cast<std::size_t>(to)] = newList[static_cast<std::size_t>(to)];
        filled[static_cast<std::size_t>(to)] = true;
    }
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
    for (std::size_t i = 0; i < oldList.size(); ++i) {
        if (gone[i])
            continue;
        while (next < filled.size() && filled[next])
            ++next;
        if (next < result.size()) {
            result[next] = oldList[i];
            filled[next] = true;
        }
    }
    for (std::string& id : result)
        id = id.substr(0, id.find(':'));
    return result;
}

struct DiffCase {
    const char* name;
    std::vector<std::string> oldList, newList;
    std::vector<int> inserts, deletes, updates;
    std::vector<ListMoveIndex> moves;
};

class ListDiffCases : public ::testing::TestWithParam<DiffCase> {};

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
        DiffCase{"replaceAll", {"a", "b"}, {"c", "d"}, {0, 1}, {0, 1}, {}, {}},
        // Repeated identifiers pair in order; the extra ones are inserts or deletes.
        DiffCase{"duplicateAdded", {"a"}, {"a", "a"}, {1}, {}, {}, {}},
        DiffCase{"duplicateRemoved", {"a", "a", "b"}, {"a", "b"}, {}, {1}, {}, {}},
        DiffCase{"duplicatesBothSides", {"a", "b", "a"}, {"a", "a", "b"}, {}, {}, {}, {{2, 1}, {1, 2}}},
        DiffCase{"textAndNumberLikeIds", {"1", "2"}, {"2", "1", "3"}, {2}, {}, {}, {{1, 0}, {0, 1}}}),
    [](const ::testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

TEST(ListDiff, PointerPersonalityCountsEveryNewObjectAsAnUpdate) {
    ListDiffableList old = items({"a", "b"});
    ListDiffableList fresh = items({"a", "b"});
    fresh[1] = old[1];
    EXPECT_EQ(listDiff(old, fresh, ListDiffOption::pointerPersonality).updates, std::vector<int>{0});
    EXPECT_FALSE(listDiff(old, fresh, ListDiffOption::equality).hasChanges());
}

TEST(ListDiff, IndexLookUpsAndBatchForm) {
    ListIndexSetResult diff = listDiff(items({"a:1", "b", "c:1"}), items({"c:2", "b", "a:1", "d"}));
    EXPECT_EQ(diff.oldIndexFor("c"), 2);
    EXPECT_EQ(diff.newIndexFor("c"), 0);
    EXPECT_EQ(diff.newIndexFor("z"), std::nullopt);
    // c moved and changed: the batch form deletes and inserts it instead of moving it.
    ListIndexSetResult batch = diff.forBatchUpdates();
    EXPECT_EQ(batch.deletes, std::vector<int>{2});
    EXPECT_EQ(batch.inserts, (std::vector<int>{0, 3}));
    EXPECT_TRUE(batch.updates.empty());
    EXPECT_EQ(batch.moves, (std::vector<ListMoveIndex>{{0, 2}}));
}

TEST(ListDiff, NumberAndTextIdentifiersAreDifferent) {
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

} // namespace
