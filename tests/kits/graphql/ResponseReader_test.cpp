#include "SampleTypes.hpp"

#include "kits/graphql/NormalizedCache.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace kits::graphql;
using sample::Item;
using sample::Shelf;
using sample::ShelfData;

ReadOutcome read(const char* json) {
    return readResponseObject(boost::json::parse(json).as_object(), ShelfData::selections());
}

ResultMap readOk(const char* json) {
    ReadOutcome outcome = read(json);
    EXPECT_TRUE(outcome.map) << outcome.error;
    return outcome.map.value_or(ResultMap{});
}

TEST(ResponseReaderTest, StoresOnlySelectedKeysAndAppliesSpreadsByTypename) {
    const ResultMap data = readOk(R"({"shelf": {"__typename": "Shelf", "unselected": 1, "items": [
        {"__typename": "Item", "id": 1, "detail": {"__typename": "Book", "title": "A", "pages": 10}},
        {"__typename": "Item", "id": 2, "detail": {"__typename": "Film", "title": "B"}}]}})");
    const auto shelf = ShelfData(data).shelf();
    ASSERT_TRUE(shelf);
    EXPECT_FALSE(shelf->resultMap().contains("unselected"));
    const auto items = *shelf->items();
    EXPECT_EQ(items[0]->detail()->resultMap(),
              (ResultMap{{"__typename", "Book"}, {"title", "A"}, {"pages", 10}}));
    // A film matches no spread: only __typename is read.
    EXPECT_EQ(items[1]->detail()->resultMap(), (ResultMap{{"__typename", "Film"}}));
    // The query root holds its root fields only.
    EXPECT_EQ(data.size(), 1u);
}

TEST(ResponseReaderTest, KeepsValuesOfTheWrongKindSoTheyReadAsAbsent) {
    const ResultMap data = readOk(R"({"shelf": {"__typename": "Shelf", "items": [
        {"__typename": "Item", "id": "5", "label": 12, "live": 1, "detail": "none"},
        {"__typename": "Item", "id": 7.0, "label": null}]}})");
    const auto items = *ShelfData(data).shelf()->items();
    EXPECT_EQ(*items[0]->resultMap().find("id"), Value("5"));
    EXPECT_FALSE(items[0]->id());
    EXPECT_FALSE(items[0]->label());
    EXPECT_FALSE(items[0]->live());
    EXPECT_FALSE(items[0]->detail());
    EXPECT_EQ(items[1]->id(), 7); // a number with an integral value is an integer
    EXPECT_TRUE(items[1]->resultMap().find("label")->isNull());
    EXPECT_FALSE(items[1]->resultMap().contains("detail")); // left out by the server: no entry
}

TEST(ResponseReaderTest, ListsKeepNullsAndAForeignElementMakesTheListAbsent) {
    const auto nulls = ShelfData(readOk(R"({"shelf": {"__typename": "Shelf",
        "items": [null, {"__typename": "Item", "id": 2}]}})"))
                           .shelf()
                           ->items();
    ASSERT_TRUE(nulls);
    EXPECT_FALSE((*nulls)[0]);
    EXPECT_EQ((*nulls)[1]->id(), 2);

    const auto foreign = ShelfData(readOk(R"({"shelf": {"__typename": "Shelf",
        "items": [{"__typename": "Item", "id": 1}, "oops"]}})"))
                             .shelf();
    EXPECT_FALSE(foreign->items());
}

TEST(ResponseReaderTest, AnObjectWithoutTypenameFailsTheRead) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"shelf": {"items": []}})", "shelf.__typename: missing __typename"},
        {R"({"shelf": {"__typename": "Shelf", "items": [{"__typename": "Item"}, {"id": 2}]}})",
         "shelf.items[1].__typename: missing __typename"},
        {R"({"shelf": {"__typename": "Shelf", "items": [{"__typename": "Item", "detail": {"__typename": null}}]}})",
         "shelf.items[0].detail.__typename: null __typename"},
        {R"({"shelf": {"__typename": 4}})", "shelf.__typename: __typename is not text"},
    };
    for (const auto& c : cases) {
        const ReadOutcome outcome = read(c.json);
        EXPECT_FALSE(outcome.map) << c.json;
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST(ResponseReaderTest, TypeCaseChoosesTheVariantByTypename) {
    const Selections table{
        TypeCaseSelection{{{"Book", Selections{typenameField(), typenameField(),
                                               field("title", FieldType::scalar(ScalarKind::String))}}},
                          Selections{typenameField()}}};
    const auto book =
        readResponseObject(boost::json::parse(R"({"__typename": "Book", "title": "A"})").as_object(), table);
    EXPECT_EQ(*book.map, (ResultMap{{"__typename", "Book"}, {"title", "A"}}));
    EXPECT_EQ(book.map->size(), 2u); // __typename read twice, held once
    const auto film =
        readResponseObject(boost::json::parse(R"({"__typename": "Film", "title": "B"})").as_object(), table);
    EXPECT_EQ(*film.map, (ResultMap{{"__typename", "Film"}}));
}

// A field a table reads twice is held once, with the later value, wherever it stands among the
// object's members (the reader tracks the first 64 members it read, and searches beyond them).
TEST(ResponseReaderTest, AFieldReadTwiceIsHeldOnceAmongManyMembers) {
    boost::json::object object;
    for (int i = 0; i < 70; ++i) {
        object["m" + std::to_string(i)] = i;
    }
    for (const char* key : {"m1", "m69"}) {
        const auto twice = field(key, FieldType::scalar(ScalarKind::Int));
        const auto other = field("m2", FieldType::scalar(ScalarKind::Int));
        const auto outcome = readResponseObject(object, Selections{twice, other, twice});
        ASSERT_TRUE(outcome.map) << key;
        EXPECT_EQ(outcome.map->size(), 2u) << key;
        EXPECT_EQ(*outcome.map->find(key), object.at(key).as_int64()) << key;
    }
}

class NormalizedCacheTest : public ::testing::Test {
protected:
    static Variables page(int number) { return Variables{{"page", number}}; }

    const Selections& root = ShelfData::selections();
    NormalizedCache cache;
    const ResultMap shelf = readOk(R"({"shelf": {"__typename": "Shelf", "items": [
        {"__typename": "Item", "id": 1, "label": null, "detail": {"__typename": "Book", "title": "A", "pages": 3}},
        null,
        {"__typename": "Item", "id": "3"}]}})");
};

TEST_F(NormalizedCacheTest, ReadsBackWhatWasWrittenForTheSameVariables) {
    cache.write(shelf, root, page(1));
    const auto cached = cache.read(root, page(1));
    ASSERT_TRUE(cached);
    EXPECT_EQ(*cached, shelf);
}

TEST_F(NormalizedCacheTest, OtherArgumentValuesAreOtherFields) {
    cache.write(shelf, root, page(1));
    EXPECT_FALSE(cache.read(root, page(2)));
    EXPECT_FALSE(cache.read(root, Variables{{"page", std::nullopt}}));
}

TEST_F(NormalizedCacheTest, AFieldTheCacheNeverSawIsAMiss) {
    cache.write(shelf, root, page(1));
    const Selections wider{field(
        "shelf",
        FieldType::object(Selections{typenameField(), field("name", FieldType::scalar(ScalarKind::String))}),
        std::vector<Argument>{variableArgument("page", "page"), literalArgument("size", 5)})};
    EXPECT_FALSE(cache.read(wider, page(1)));
}

TEST_F(NormalizedCacheTest, ResultsOfDifferentSelectionsOnOnePathMerge) {
    const Selections names{field(
        "shelf",
        FieldType::object(Selections{typenameField(), field("name", FieldType::scalar(ScalarKind::String))}),
        std::vector<Argument>{literalArgument("size", 5), variableArgument("page", "page")})};
    cache.write(shelf, root, page(1));
    cache.write(ResultMap{{"shelf", ResultMap{{"__typename", "Shelf"}, {"name", "Top"}}}}, names, page(1));
    EXPECT_EQ(cache.read(root, page(1)), shelf);
    EXPECT_EQ(*ShelfData(*cache.read(names, page(1))).shelf()->resultMap().find("name"), Value("Top"));
}

// A newer answer on the same path replaces the older one: a shorter list leaves no element of the
// longer one behind, an element that became null or an object that became null reads as null, and
// an object that comes back is read with only what the newest answer gave.
TEST_F(NormalizedCacheTest, ANewerAnswerOnThePathReplacesTheOlder) {
    cache.write(shelf, root, page(1));
    const ResultMap shorter = readOk(R"({"shelf": {"__typename": "Shelf", "items": [
        null, {"__typename": "Item", "id": 9, "detail": null}]}})");
    cache.write(shorter, root, page(1));
    EXPECT_EQ(cache.read(root, page(1)), shorter);

    const ResultMap noShelf = readOk(R"({"shelf": null})");
    cache.write(noShelf, root, page(1));
    EXPECT_EQ(cache.read(root, page(1)), noShelf);

    const ResultMap again = readOk(R"({"shelf": {"__typename": "Shelf", "items": [
        {"__typename": "Item", "id": 4, "detail": {"__typename": "Film", "title": "C"}}]}})");
    cache.write(again, root, page(1));
    EXPECT_EQ(cache.read(root, page(1)), again);
    cache.clear();
    EXPECT_FALSE(cache.read(root, page(1)));
}

// The cache holds the answer's own values: an answer changed or dropped after it was written
// leaves what the cache reads back as it was written.
TEST_F(NormalizedCacheTest, WhatWasWrittenStaysWhenTheAnswerChangesOrIsGone) {
    constexpr const char* json = R"({"shelf": {"__typename": "Shelf", "items": [
        {"__typename": "Item", "id": 1, "label": "a label longer than a short string"}]}})";
    auto answer = std::make_optional(readOk(json));
    cache.write(*answer, root, page(1));
    ResultMap item = *(*listEntry(*objectEntry(*answer, "shelf"), "items"))[0];
    answer.reset();
    item.set("label", "changed");
    item.set("id", 2);
    EXPECT_EQ(cache.read(root, page(1)), readOk(json));
}

// A record holds the answers its fields came from: a field one answer wrote stays as it was when
// later answers wrote other fields of the record, or the same field again, and all of them are gone.
TEST_F(NormalizedCacheTest, AFieldStaysWhenLaterAnswersWroteOthersOfItsRecord) {
    constexpr const char* json = R"({"shelf": {"__typename": "Shelf", "items": [
        {"__typename": "Item", "id": 1, "label": "a label longer than a short string"}]}})";
    const Selections nameOnly{
        field("shelf", FieldType::object(Selections{field("name", FieldType::scalar(ScalarKind::String))}),
              std::vector<Argument>{variableArgument("page", "page"), literalArgument("size", 5)})};
    const auto named = [](const char* name) { return ResultMap{{"shelf", ResultMap{{"name", name}}}}; };
    cache.write(readOk(json), root, page(1));
    cache.write(named("a name longer than a short string"), nameOnly, page(1));
    cache.write(named("another name longer than a short string"), nameOnly, page(1));
    EXPECT_EQ(cache.read(root, page(1)), readOk(json));
    const auto names = cache.read(nameOnly, page(1));
    ASSERT_TRUE(names);
    EXPECT_EQ(*objectEntry(*names, "shelf")->find("name"), Value("another name longer than a short string"));
}

// The cache finds a record's fields and an answer's entries first where the walk before left off:
// an answer in another order than the table, and a later table that walks the same records in
// another order, must read back alike.
TEST_F(NormalizedCacheTest, ReadsBackWhateverOrderTheAnswerAndLaterTablesUse) {
    const Selections reordered{
        field("shelf",
              FieldType::object(Selections{
                  field("items", FieldType::list(FieldType::object(Selections{
                                     field("detail", FieldType::object(sample::Detail::selections())),
                                     field("label", FieldType::scalar(ScalarKind::String)), typenameField(),
                                     field("rank", FieldType::scalar(ScalarKind::Int)),
                                     field("id", FieldType::scalar(ScalarKind::Int))}))),
                  typenameField()}),
              std::vector<Argument>{literalArgument("size", 5), variableArgument("page", "page")})};
    const auto item = [](std::initializer_list<ResultMap::Entry> entries) {
        return std::optional<ResultMap>(ResultMap(entries));
    };
    // The same items, their entries in the reordered table's order and with a rank.
    const ResultMap reorderedAnswer{
        {"shelf", ResultMap{{"items", ResultList{item({{"detail", nullptr},
                                                       {"label", "one"},
                                                       {"__typename", "Item"},
                                                       {"rank", 1},
                                                       {"id", 1}}),
                                                 std::nullopt, item({{"id", 3}, {"__typename", "Item"}})}},
                            {"__typename", "Shelf"}}}};
    struct Case {
        const char* name;
        std::vector<std::pair<const ResultMap*, const Selections*>> writes;
    };
    const std::vector<Case> cases{
        {"the table's order", {{&shelf, &root}}},
        {"another table's order after it", {{&shelf, &root}, {&reorderedAnswer, &reordered}}},
        {"another table's order first", {{&reorderedAnswer, &reordered}, {&shelf, &root}}},
    };
    for (const auto& c : cases) {
        NormalizedCache store;
        for (const auto& [answer, table] : c.writes) {
            store.write(*answer, *table, page(1));
        }
        const ResultMap& last = *c.writes.back().first;
        EXPECT_EQ(store.read(*c.writes.back().second, page(1)), last) << c.name;
        if (c.writes.size() > 1) {
            // The first table reads the newest values of the fields it shares with the second.
            const auto first = store.read(*c.writes.front().second, page(1));
            ASSERT_TRUE(first) << c.name;
            const auto items = *ShelfData(*first).shelf()->items();
            EXPECT_EQ(items[0]->label(), (*ShelfData(last).shelf()->items())[0]->label()) << c.name;
            EXPECT_EQ(items[2]->id(), (*ShelfData(last).shelf()->items())[2]->id()) << c.name;
        }
    }
}

// A map read from an answer lives in storage shared by the whole answer: a change to it, or to a
// copy, leaves the other holders as they were, and the map outlives the answer's other maps.
TEST(ReadMapTest, AChangeToAReadMapLeavesItsCopiesAndItsAnswerAsTheyWere) {
    struct Case {
        const char* name;
        void (*change)(ResultMap&);
        ResultMap expected;
    };
    const std::vector<Case> cases{
        {"an entry replaced", [](ResultMap& m) { m.set("id", 2); },
         ResultMap{{"__typename", "Item"}, {"id", 2}}},
        {"an entry added", [](ResultMap& m) { m.set("label", "a label longer than a short string"); },
         ResultMap{{"__typename", "Item"}, {"id", 1}, {"label", "a label longer than a short string"}}},
        {"entries added past the first growth",
         [](ResultMap& m) {
             for (const char* key : {"a", "b", "c", "d", "e", "f"}) {
                 m.set(key, key);
             }
         },
         ResultMap{{"__typename", "Item"},
                   {"id", 1},
                   {"a", "a"},
                   {"b", "b"},
                   {"c", "c"},
                   {"d", "d"},
                   {"e", "e"},
                   {"f", "f"}}},
        {"an entry set under its own key's text", [](ResultMap& m) { m.set(m.entries().back().key, "x"); },
         ResultMap{{"__typename", "Item"}, {"id", "x"}}},
        {"an entry added under part of another's key",
         [](ResultMap& m) { m.set(std::string_view(m.entries().front().key).substr(0, 5), "x"); },
         ResultMap{{"__typename", "Item"}, {"id", 1}, {"__typ", "x"}}},
    };
    for (const auto& c : cases) {
        auto answer = std::make_optional(readOk(R"({"shelf": {"__typename": "Shelf", "items": [
            {"__typename": "Item", "id": 1}, {"__typename": "Item", "id": 2}]}})"));
        ResultMap item = *(*listEntry(*objectEntry(*answer, "shelf"), "items"))[0];
        const ResultMap copy = item;
        c.change(item);
        EXPECT_EQ(item, c.expected) << c.name;
        EXPECT_EQ(copy, (ResultMap{{"__typename", "Item"}, {"id", 1}})) << c.name;
        EXPECT_EQ(*(*listEntry(*objectEntry(*answer, "shelf"), "items"))[0], copy) << c.name;
        answer.reset();
        EXPECT_EQ(copy, (ResultMap{{"__typename", "Item"}, {"id", 1}})) << c.name;
        EXPECT_EQ(item, c.expected) << c.name;
    }
}

// Keys are compared word by word: two keys of one length that differ in one letter, wherever it
// is, are two keys, at every length up to beyond two words.
TEST(ReadMapTest, KeysThatDifferInOneLetterAreTwoKeys) {
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            const std::string key(length, 'k');
            std::string other = key;
            other[at] = 'x';
            const ResultMap map{{key, 1}, {other, 2}};
            ASSERT_EQ(map.size(), 2u) << length << " " << at;
            EXPECT_EQ(*map.find(key), Value(1)) << length << " " << at;
            EXPECT_EQ(*map.find(other), Value(2)) << length << " " << at;
            EXPECT_EQ(map.find(std::string(length + 1, 'k')), nullptr);
        }
    }
}

TEST(CacheFieldKeyTest, SortsArgumentsAndFillsInVariables) {
    const FieldSelection withArguments =
        field("lineup_contents", FieldType::scalar(ScalarKind::Int),
              std::vector<Argument>{variableArgument("lineup_id", "lineup_id"),
                                    variableArgument("page", "page"), literalArgument("page_size", 5)});
    EXPECT_EQ(cacheFieldKey(withArguments, Variables{{"page", 2}, {"lineup_id", 26}}),
              "lineup_contents(lineup_id:26,page:2,page_size:5)");
    EXPECT_EQ(cacheFieldKey(withArguments, Variables{{"page", std::nullopt}}),
              "lineup_contents(lineup_id:null,page:null,page_size:5)");
    EXPECT_EQ(cacheFieldKey(field("title", FieldType::scalar(ScalarKind::String)), {}), "title");
}

} // namespace
