/*
 * Checks the typed layer over ResultMap, in which objects such as Item, Shelf and Detail wrap a
 * map and read or write its entries by key. Reads give an empty optional for a missing key, a null
 * or a value of another kind, while a missing or non-text __typename ends the program. Writes go
 * back into the object's own map, and copies share storage until one of them is written. Nested
 * values are therefore changed on copies and stored back level by level, which the last tests
 * follow through.
 */
#include "SampleTypes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using namespace kits::graphql;
using sample::BookData;
using sample::Detail;
using sample::Item;
using sample::Shelf;

// The Book typename is what makes bookData() apply to a Detail built from this map.
ResultMap bookMap(const char* title) {
    return ResultMap{{"__typename", "Book"}, {"title", title}, {"pages", 320}};
}

TEST(ResultMapTest, KeepsTheThreeStatesOfAKeyApart) {
    ResultMap map{{"present", "text"}, {"null", nullptr}};
    EXPECT_FALSE(map.contains("missing"));
    // Stops the test here if the key is missing, since find would then return a null pointer and
    // the next line dereferences it.
    ASSERT_TRUE(map.contains("null"));
    EXPECT_TRUE(map.find("null")->isNull());
    EXPECT_EQ(*map.find("present"), Value("text"));
    EXPECT_EQ(ResultMap().find("anything"), nullptr);
}

TEST(ResultMapTest, ACopyIsIndependentButSharesStorageUntilWritten) {
    ResultMap original{{"title", "A"}};
    ResultMap copy = original;
    EXPECT_TRUE(copy.sharesStorageWith(original));
    // Copying alone duplicates nothing; the first write gives the written copy storage of its own,
    // so the original keeps "A".
    copy.set("title", "B");
    EXPECT_FALSE(copy.sharesStorageWith(original));
    EXPECT_EQ(*original.find("title"), Value("A"));
    EXPECT_EQ(*copy.find("title"), Value("B"));
}

// A shared entry is held with the storage it lives in: writing to the map (its only other holder)
// or dropping it leaves the entry as it was; a value from elsewhere is held as a copy.
TEST(ResultMapTest, ASharedEntryOutlivesChangesToItsMapAndTheMapItself) {
    // Held in an optional so that the map can be destroyed in the middle of the test. The long
    // text does not fit a short-string buffer, so an entry that died with its map would refer to
    // freed memory.
    auto map = std::make_optional(ResultMap{{"title", "a title longer than a short string"}});
    const auto held = map->share(*map->find("title"));
    map->set("title", "B");
    map.reset();
    EXPECT_EQ(*held, Value("a title longer than a short string"));

    const Value elsewhere("elsewhere");
    const auto copy = ResultMap{{"title", "A"}}.share(elsewhere);
    // The addresses are compared because equal values alone would not tell a copy from a pointer
    // to the caller's own value.
    EXPECT_NE(copy.get(), &elsewhere);
    EXPECT_EQ(*copy, elsewhere);
}

// Order does not matter, but a null entry differs from a number, and one extra key is enough to
// make two maps unequal.
TEST(ResultMapTest, ComparesAsADictionary) {
    EXPECT_EQ((ResultMap{{"a", 1}, {"b", "x"}}), (ResultMap{{"b", "x"}, {"a", 1}}));
    EXPECT_NE((ResultMap{{"a", 1}}), (ResultMap{{"a", nullptr}}));
    EXPECT_NE((ResultMap{{"a", 1}}), (ResultMap{{"a", 1}, {"b", 2}}));
}

// One stored value and what each of the three readers must return for it; nullopt means that the
// value reads as absent.
struct ScalarCase {
    const char* name;
    Value stored;
    std::optional<std::string> asString;
    std::optional<std::int64_t> asInt;
    std::optional<bool> asBool;
};

class ScalarReadTest : public ::testing::TestWithParam<ScalarCase> {};

// The text "5" must not read as the integer 5, nor the integer 1 as true. The stored false must
// come back as false, not as absent.
TEST_P(ScalarReadTest, ReadsOnlyItsOwnKindAndConvertsNothing) {
    const auto& c = GetParam();
    const ResultMap map{{"key", c.stored}};
    EXPECT_EQ(fieldString(map, "key"), c.asString);
    EXPECT_EQ(fieldInt(map, "key"), c.asInt);
    EXPECT_EQ(fieldBool(map, "key"), c.asBool);
    EXPECT_EQ(fieldString(map, "other"), std::nullopt);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScalarReadTest,
    ::testing::Values(ScalarCase{"text", "5", "5", std::nullopt, std::nullopt},
                      ScalarCase{"integer", 5, std::nullopt, 5, std::nullopt},
                      ScalarCase{"one", 1, std::nullopt, 1, std::nullopt},
                      ScalarCase{"boolean", false, std::nullopt, std::nullopt, false},
                      ScalarCase{"null", nullptr, std::nullopt, std::nullopt, std::nullopt},
                      ScalarCase{"object", ResultMap{{"a", 1}}, std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectReadTest, ReadsAnObjectOnlyFromAMapAndSharesIt) {
    const ResultMap detail{{"__typename", "Film"}};
    const Item item(ResultMap{{"detail", detail}});
    ASSERT_TRUE(item.detail());
    // Reading wraps the stored map instead of copying its entries, so storage is still shared
    // after passing through the item.
    EXPECT_TRUE(item.detail()->resultMap().sharesStorageWith(detail));

    // A list is refused even though its element is a map; only a map itself reads as an object.
    for (const Value& other : {Value("text"), Value(nullptr), Value(ResultList{ResultMap{}})}) {
        EXPECT_FALSE(Item(ResultMap{{"detail", other}}).detail());
    }
}

// Reading a nested object does not look at its __typename; the program stops only when the name
// itself is needed, as in the death test below.
TEST(ObjectReadTest, NestedMapWithoutTypenameStillReads) {
    const Item item(ResultMap{{"detail", ResultMap{{"title", "x"}}}});
    ASSERT_TRUE(item.detail());
    EXPECT_EQ(item.detail()->resultMap().size(), 1u);
}

// A null element stays as an empty optional, so ids 1 and 3 keep positions 0 and 2 instead of
// moving together.
TEST(ListReadTest, KeepsNullElementsInPlace) {
    const Shelf shelf(
        ResultMap{{"items", ResultList{ResultMap{{"id", 1}}, std::nullopt, ResultMap{{"id", 3}}}}});
    const auto items = shelf.items();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0]->id(), 1);
    EXPECT_FALSE((*items)[1]);
    EXPECT_EQ((*items)[2]->id(), 3);
}

// An empty list is a present value of size 0. A single object is not wrapped into a list of one:
// it reads as absent, like a null or a missing key.
TEST(ListReadTest, EmptyListIsEmptyAndOtherKindsAreAbsent) {
    EXPECT_EQ(Shelf(ResultMap{{"items", ResultList{}}}).items()->size(), 0u);
    EXPECT_FALSE(Shelf(ResultMap{{"items", ResultMap{{"id", 1}}}}).items());
    EXPECT_FALSE(Shelf(ResultMap{{"items", nullptr}}).items());
    EXPECT_FALSE(Shelf(ResultMap{}).items());
}

TEST(ConditionalFragmentTest, AppliesOnlyToItsPossibleTypes) {
    EXPECT_TRUE(Detail(bookMap("A")).bookData());
    EXPECT_FALSE(Detail(ResultMap{{"__typename", "Film"}}).bookData());
    EXPECT_FALSE(Detail(ResultMap{{"__typename", "Unknown"}}).bookData());
}

// EXPECT_DEATH runs the statement in a child process and matches its error output, so the message
// has to mention __typename. The second case shows that bookData() reads the typename too, and
// that a number there is as fatal as a missing key.
TEST(TypenameDeathTest, ReadingAMissingOrNonTextTypenameStopsTheProgram) {
    EXPECT_DEATH((void)Detail(ResultMap{}).__typename(), "__typename");
    EXPECT_DEATH((void)Detail(ResultMap{{"__typename", 3}}).bookData(), "__typename");
}

// Writing nullopt stores a null under the key and does not erase it, so the size stays 1.
TEST(FieldWriteTest, NullLeavesTheKeyWithANullEntry) {
    Item item(ResultMap{{"label", "New"}});
    item.set_label(std::nullopt);
    ASSERT_TRUE(item.resultMap().contains("label"));
    EXPECT_TRUE(item.resultMap().find("label")->isNull());
    EXPECT_EQ(item.resultMap().size(), 1u);
}

TEST(FieldWriteTest, ObjectIsStoredAsItWasWhenWritten) {
    Item item;
    Detail detail(bookMap("A"));
    item.set_detail(detail);
    // Changes only the local detail; the item keeps the map it was given and still answers "Book".
    detail.set__typename("Film");
    EXPECT_EQ(item.detail()->__typename(), "Book");
}

TEST(FieldWriteTest, ListIsStoredElementByElement) {
    Shelf shelf;
    shelf.set_items(std::vector<std::optional<Item>>{Item(ResultMap{{"id", 1}}), std::nullopt});
    // Looks at the raw entry instead of calling items(), so the stored form itself is checked. A
    // missing key and a value of another kind both give a null pointer here.
    const auto* list = std::get_if<ResultList>(shelf.resultMap().find("items"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_FALSE((*list)[1]);
    // An empty vector is stored as an empty list, not as null.
    shelf.set_items(std::vector<std::optional<Item>>{});
    EXPECT_EQ(std::get<ResultList>(*shelf.resultMap().find("items")).size(), 0u);
}

TEST(FieldWriteTest, WritingACopyLeavesTheOriginal) {
    const Item original(ResultMap{{"label", "A"}});
    Item copy = original;
    copy.set_label("B");
    EXPECT_EQ(original.label(), "A");
}

// Merging works key by key: the fragment's null overwrites "Old", while "extra", which the
// fragment lacks, stays. Writing nullopt changes nothing, unlike writing nullopt to a plain field.
TEST(MergeTest, FragmentEntriesWinAndOwnerKeysStay) {
    Detail detail(ResultMap{{"__typename", "Book"}, {"title", "Old"}, {"extra", 1}});
    detail.set_bookData(BookData(ResultMap{{"__typename", "Book"}, {"title", nullptr}}));
    EXPECT_TRUE(detail.resultMap().find("title")->isNull());
    EXPECT_EQ(*detail.resultMap().find("extra"), Value(1));

    const ResultMap before = detail.resultMap();
    detail.set_bookData(std::nullopt);
    EXPECT_EQ(detail.resultMap(), before);
}

// Unlike the fragment merge above, nothing of the owner survives: "title" is gone because the new
// map does not hold it.
TEST(TypeCaseWriteTest, AValueReplacesTheWholeMapAndNullChangesNothing) {
    ResultMap owner{{"__typename", "Book"}, {"title", "A"}};
    replaceWithTypeCase(owner, std::optional<BookData>(BookData(ResultMap{{"__typename", "Book"}})));
    EXPECT_EQ(owner, (ResultMap{{"__typename", "Book"}}));
    replaceWithTypeCase(owner, std::optional<BookData>());
    EXPECT_EQ(owner, (ResultMap{{"__typename", "Book"}}));
}

// The 7 is handed to the callback as nullopt, and that nullopt is written back though the callback
// did nothing, so the entry turns from 7 into null.
TEST(ModifyInPlaceTest, WritesBackOnceEvenWhenNothingChanged) {
    Item item(ResultMap{{"label", 7}}); // a value of the wrong kind reads as absent
    item.modify_label([](std::optional<std::string>&) {});
    EXPECT_TRUE(item.resultMap().find("label")->isNull());

    Item fresh;
    fresh.modify_label([](std::optional<std::string>& label) { label = "Set"; });
    EXPECT_EQ(fresh.label(), "Set");
}

// The value is written back while the exception passes through, so changes made before the throw
// are kept and the exception still reaches the caller.
TEST(ModifyInPlaceTest, WritesBackWhenTheCallerLeavesByAnException) {
    Item item;
    EXPECT_THROW(item.modify_label([](std::optional<std::string>& label) {
        label = "Partial";
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(item.label(), "Partial");
}

TEST(ModifyInPlaceTest, NestedChangesReachTheOwnerInnermostFirst) {
    Shelf shelf(
        ResultMap{{"__typename", "Shelf"},
                  {"items", ResultList{ResultMap{{"__typename", "Item"}, {"detail", bookMap("Old")}}}}});
    int writes = 0;
    // Takes the current value, a function that stores it and a function that changes it. The
    // counter sits in the storing function to show that several nested changes cause one write to
    // the shelf.
    modifyInPlace(
        shelf.items(),
        [&](std::optional<std::vector<std::optional<Item>>> items) {
            ++writes;
            shelf.set_items(items);
        },
        [](std::optional<std::vector<std::optional<Item>>>& items) {
            // The detail and the book are copies, so each must be set on its owner after its own
            // change: book into detail, then detail into item. Leaving out either step would lose
            // the new title.
            auto detail = *(*items)[0]->detail();
            auto book = *detail.bookData();
            book.set_title("New");
            detail.set_bookData(book);
            (*items)[0]->set_detail(detail);
        });
    EXPECT_EQ(writes, 1);
    EXPECT_EQ((*shelf.items())[0]->detail()->bookData()->title(), "New");
}

} // namespace
