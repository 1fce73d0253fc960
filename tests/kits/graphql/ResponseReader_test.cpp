#include "SampleTypes.hpp"

#include "kits/graphql/NormalizedCache.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <optional>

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
