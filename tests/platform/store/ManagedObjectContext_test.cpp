/*
 * Exercises a managed object context against a real SQLite file: typed attributes, fetches with
 * predicates and sorting, pending changes, deletes, failed saves and misuse. Objects are inserted
 * and edited in memory, save() writes them, and a further open() replaces the container so that
 * later fetches have to read the file. Setters and save() return an optional failure, so
 * ASSERT_FALSE on them means success. The last test needs no store and checks which entity and
 * attribute names a model accepts.
 */
#include "StoreFixture.hpp"

#include <sqlite3.h>

namespace store_test {
namespace {

using platform::FetchRequest;
using platform::Predicate;
using platform::SortDescriptor;
using platform::StoreError;

// Called without arguments it names just the entity, which gives unfiltered rows in store order.
FetchRequest items(std::optional<Predicate> predicate = std::nullopt, std::vector<SortDescriptor> sort = {}) {
    return FetchRequest{"Item", std::move(predicate), std::move(sort)};
}

using ContextTest = StoreTest;

TEST_F(ContextTest, EveryAttributeTypeRoundTripsThroughTheFile) {
    auto& context = open();
    auto object = context.insertNewObject("Item").value();
    ASSERT_FALSE(object->setValue("name", std::string("Śniadanie 🍳")));
    // The integers sit at the edges of their types: 2147483647 is the largest 32-bit value and
    // -32768, below, the smallest 16-bit one.
    ASSERT_FALSE(object->setValue("count", std::int64_t{2147483647}));
    ASSERT_FALSE(object->setValue("small", std::int64_t{-32768}));
    // This is 2^53 + 1, which a double cannot hold. If the value passed through one on its way to
    // the file or back, it would return as 9007199254740992.
    ASSERT_FALSE(object->setValue("big", std::int64_t{9007199254740993}));
    ASSERT_FALSE(object->setValue("ratio", 0.1));
    ASSERT_FALSE(object->setValue("flag", true));
    // A quarter second is exact in binary floating point, so the date can be compared for equality
    // and still shows that fractions are kept.
    ASSERT_FALSE(object->setValue("created", platform::Date{1700000000.25}));
    ASSERT_FALSE(context.save());

    // open() drops the container that did the saving, so the values below come from the file and
    // not from objects still in memory. The reference named context must not be used from here on.
    auto& reopened = open();
    auto fetched = reopened.fetch(items()).value();
    ASSERT_EQ(fetched.size(), 1u);
    const auto& row = *fetched[0];
    EXPECT_EQ(row.stringValue("name"), "Śniadanie 🍳");
    EXPECT_EQ(row.integerValue("count"), 2147483647);
    EXPECT_EQ(row.integerValue("small"), -32768);
    EXPECT_EQ(row.integerValue("big"), 9007199254740993);
    EXPECT_EQ(row.doubleValue("ratio"), 0.1);
    EXPECT_EQ(row.boolValue("flag"), true);
    EXPECT_EQ(row.dateValue("created"), platform::Date{1700000000.25});
}

TEST_F(ContextTest, UnsetAttributesStayAbsent) {
    auto& context = open();
    ASSERT_TRUE(context.insertNewObject("Item").ok());
    ASSERT_FALSE(context.save());
    // An attribute that was never set has to come back as nullopt. A zero or false here would mean
    // that absence was lost in the file.
    auto row = open().fetch(items()).value().at(0);
    EXPECT_EQ(row->stringValue("name"), std::nullopt);
    EXPECT_EQ(row->integerValue("count"), std::nullopt);
    EXPECT_EQ(row->boolValue("flag"), std::nullopt);
}

// Text from outside must reach the file byte for byte and never change a statement.
TEST_F(ContextTest, TextsThatLookLikeSqlAreStoredAndMatchedVerbatim) {
    // The texts cover quotes of both kinds, statement fragments, the LIKE wildcards % and _, and
    // an embedded NUL. That one needs the explicit length of 10 (3 + 1 + 6 characters), since the
    // plain constructor would stop at the NUL.
    const std::vector<std::string> texts = {
        "O'Brien",
        "\"quoted\"",
        "'); DROP TABLE \"Item\"; --",
        "x' OR '1'='1",
        "50% off_sale",
        std::string("nul\0inside", 10),
        "",
    };
    auto& context = open();
    std::int64_t n = 0;
    for (const auto& text : texts) {
        // The running number gives each row a distinct count, so sorting by count below restores
        // the order of the list.
        insert(context, text, n++);
    }
    ASSERT_FALSE(context.save());

    auto& reopened = open();
    EXPECT_EQ(names(reopened.fetch(items(std::nullopt, {{"count"}})).value()), texts);
    for (const auto& text : texts) {
        // Exactly one hit shows that the value is compared as data: a wildcard or an injected OR
        // would match other rows or none.
        auto found = reopened.fetch(items(Predicate::equal("name", text))).value();
        ASSERT_EQ(found.size(), 1u) << text;
        EXPECT_EQ(found[0]->stringValue("name"), text);
    }
    // The same text as a stored one plus a trailing space, which must count as a different value.
    EXPECT_TRUE(
        reopened.fetch(items(Predicate::equal("name", std::string("x' OR '1'='1 ")))).value().empty());
}

TEST_F(ContextTest, PredicatesAndSortOrders) {
    auto& context = open();
    // The counts come in pairs (b and c have 2, a and B have 1) and the insertion order is neither
    // alphabetical nor by count, so each sort and tie rule gives a visibly different result.
    insert(context, "b", 2);
    insert(context, "a", 1);
    insert(context, "c", 2);
    insert(context, "B", 1);
    ASSERT_FALSE(context.save());

    struct Case {
        const char* label;
        FetchRequest request;
        std::vector<std::string> expected;
    };
    // Ties fall back to store order: sorting by count puts a and B (1) before b and c (2), each
    // pair as inserted. Byte order puts B (0x42) before a (0x61). No row sets ratio, so a
    // predicate with an empty value matches the four of them.
    const Case cases[] = {
        {"store order without sort", items(), {"b", "a", "c", "B"}},
        {"text ascending is byte order", items(std::nullopt, {{"name"}}), {"B", "a", "b", "c"}},
        {"descending", items(std::nullopt, {{"name", false}}), {"c", "b", "a", "B"}},
        {"ties keep store order", items(std::nullopt, {{"count"}}), {"a", "B", "b", "c"}},
        {"equality", items(Predicate::equal("count", std::int64_t{2})), {"b", "c"}},
        {"two terms",
         items(Predicate::equal("count", std::int64_t{1}).andEqual("name", std::string("B"))),
         {"B"}},
        {"text equality is exact", items(Predicate::equal("name", std::string("A"))), {}},
        {"absent matches absent only",
         items(Predicate::equal("ratio", platform::AttributeValue{})),
         {"b", "a", "c", "B"}},
    };
    for (const auto& c : cases) {
        auto result = context.fetch(c.request);
        ASSERT_TRUE(result.ok()) << c.label;
        EXPECT_EQ(names(result.value()), c.expected) << c.label;
    }
}

TEST_F(ContextTest, FetchesSeePendingChanges) {
    auto& context = open();
    insert(context, "saved-1", 1);
    auto doomed = insert(context, "saved-2", 2);
    auto moved = insert(context, "saved-3", 3);
    ASSERT_FALSE(context.save());

    // From here the file and the context disagree: the file holds counts 1, 2 and 3, while the
    // context has a new row, a deleted one and one moved from 3 to 1. Fetches must answer from the
    // context's view.
    insert(context, "pending", 1);
    context.deleteObject(doomed);
    ASSERT_FALSE(moved->setValue("count", std::int64_t{1}));

    // saved-3 matches through its unsaved count, and the unsaved insert comes after the stored
    // rows.
    EXPECT_EQ(names(context.fetch(items(Predicate::equal("count", std::int64_t{1}))).value()),
              (std::vector<std::string>{"saved-1", "saved-3", "pending"}));
    // The file still has 3 for the moved row, so a filter run on the file alone would wrongly find
    // it.
    EXPECT_TRUE(context.fetch(items(Predicate::equal("count", std::int64_t{3}))).value().empty());
    // The remaining rows all have count 1 now. A descending sort must leave such ties in store
    // order and not reverse them.
    EXPECT_EQ(names(context.fetch(items(std::nullopt, {{"count", false}})).value()),
              (std::vector<std::string>{"saved-1", "saved-3", "pending"}));

    ASSERT_FALSE(context.save());
    EXPECT_EQ(names(open().fetch(items()).value()),
              (std::vector<std::string>{"saved-1", "saved-3", "pending"}));
}

TEST_F(ContextTest, OneRowIsOneObject) {
    auto& context = open();
    insert(context, "one", 1);
    ASSERT_FALSE(context.save());
    auto first = context.fetch(items()).value().at(0);
    auto second = context.fetch(items()).value().at(0);
    // Compares the two handles, not the attribute values, so an edit made through one fetch result
    // is visible through the other.
    EXPECT_EQ(first, second);
}

TEST_F(ContextTest, DeletingAnUnsavedInsertDropsIt) {
    auto& context = open();
    auto object = insert(context, "draft", 1);
    context.deleteObject(object);
    // The row never reached the file, so insert and delete cancel out and nothing is left to save.
    EXPECT_FALSE(context.hasChanges());
    EXPECT_TRUE(context.fetch(items()).value().empty());
}

TEST_F(ContextTest, AFailedSaveWritesNothingAndKeepsTheChanges) {
    auto& context = open();
    insert(context, "kept", 1);

    // Another connection holding the write lock makes the save fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write
    // and leave save() free to succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto failure = context.save();
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->localizedDescription().empty());
    EXPECT_TRUE(context.hasChanges());
    // Releases the lock, without which the second save below would fail as well.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing is inserted again: this save succeeds with the changes that the failed one left
    // pending.
    ASSERT_FALSE(context.save());
    EXPECT_EQ(names(open().fetch(items()).value()), std::vector<std::string>{"kept"});
}

TEST_F(ContextTest, MisuseIsAnErrorValue) {
    auto& context = open();
    auto object = insert(context, "x", 1);

    struct Case {
        const char* label;
        platform::StoreFailure failure;
        StoreError::Code code;
    };
    // The calls run while this table is built, so the failures already exist when the loop starts.
    // Values are not converted between types: the text "1" is refused for an integer, and the
    // integer 1 for a Boolean.
    const Case cases[] = {
        {"unknown attribute", object->setValue("nope", std::int64_t{1}), StoreError::Code::unknownAttribute},
        {"text into an integer", object->setValue("count", std::string("1")), StoreError::Code::invalidValue},
        {"integer into a Boolean", object->setValue("flag", std::int64_t{1}), StoreError::Code::invalidValue},
        {"double into a date", object->setValue("created", 1.0), StoreError::Code::invalidValue},
        {"unknown entity", context.insertNewObject("Nope").error(), StoreError::Code::unknownEntity},
        {"fetch of unknown entity", context.fetch(FetchRequest::forEntity("Nope")).error(),
         StoreError::Code::unknownEntity},
        {"predicate on unknown attribute",
         context.fetch(items(Predicate::equal("nope", std::int64_t{1}))).error(),
         StoreError::Code::unknownAttribute},
        {"predicate value of another type",
         context.fetch(items(Predicate::equal("count", std::string("1")))).error(),
         StoreError::Code::invalidValue},
        {"sort on unknown attribute", context.fetch(items(std::nullopt, {{"nope"}})).error(),
         StoreError::Code::unknownAttribute},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.failure.has_value()) << c.label;
        EXPECT_EQ(c.failure->code, c.code) << c.label;
    }
    // The refused assignment must leave the earlier value in place.
    EXPECT_EQ(object->integerValue("count"), 1);
}

TEST(ManagedObjectModelTest, RefusesNamesThatCannotBePlainIdentifiers) {
    using platform::AttributeType;
    using platform::EntityDescription;
    // Each list breaks one rule: a space, a quote or a leading digit in a name, the name Z_PK for
    // an attribute, two entities with one name, two attributes with one name.
    const std::vector<std::vector<EntityDescription>> bad = {
        {EntityDescription("Bad Name", {})},
        {EntityDescription("Item", {{"a\"b", AttributeType::string}})},
        {EntityDescription("Item", {{"Z_PK", AttributeType::integer64}})},
        {EntityDescription("Item", {{"1st", AttributeType::string}})},
        {EntityDescription("Item", {}), EntityDescription("Item", {})},
        {EntityDescription("Item", {{"a", AttributeType::string}, {"a", AttributeType::string}})},
    };
    for (const auto& entities : bad) {
        // The message takes the first entity's name, so a list in this table must not be empty.
        EXPECT_FALSE(platform::ManagedObjectModel::make(entities).ok()) << entities.front().name();
    }
}

} // namespace
} // namespace store_test
