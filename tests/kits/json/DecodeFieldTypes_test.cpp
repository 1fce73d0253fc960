/*
 * Checks, one member type at a time, which JSON values decode() accepts and the exact message for
 * those it refuses. Each table row is decoded into a one-field record and handed to expectOutcome
 * with either the wanted value or the wanted error. Errors carry a path built from keys and
 * indexes, so nested lists and maps also check that the path leads to the bad element. A last
 * group covers defaulted keys, where a missing value and a wrong one are treated differently.
 */
#include "ExpectDecode.hpp"
#include "kits/json/Json.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// One field under the key "v", so each table below exercises exactly one member type.
template <class T> struct Box {
    T v{};
    // The decoder learns a record's layout from this tuple, which pairs each JSON key with a
    // pointer to the member it fills.
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("v", &Box::v));
};

// A case either decodes to `expected` or fails with `error` ("path: message").
template <class T> struct Case {
    const char* json;
    // Empty means the row must fail with `error`. When T is itself optional there are two levels:
    // std::nullopt here is a failure, while an empty optional of the inner type is a successful
    // decode to an absent value.
    std::optional<T> expected;
    const char* error = "";
};

// The lambda dereferences `c.expected`, so it may run only for rows that hold a value; for those
// the error passed is empty.
template <class T> void runTable(const std::vector<Case<T>>& table) {
    for (const auto& c : table) {
        SCOPED_TRACE(c.json);
        expectOutcome(kits::json::decode<Box<T>>(c.json), c.expected ? "" : c.error,
                      [&](const Box<T>& box) { EXPECT_EQ(box.v, *c.expected); });
    }
}

// What counts is the value, not the spelling: 120.0 and -3e2 are whole and are taken, 120.5 is
// not. A whole number that does not fit gets a message naming the range, as 9223372036854775808
// does, being one above the largest 64-bit value.
TEST(DecodeFieldTypes, SignedIntegersAcceptWholeNumbersOnly) {
    runTable<std::int64_t>({
        {R"({"v":120})", 120},
        {R"({"v":-5})", -5},
        {R"({"v":120.0})", 120},
        {R"({"v":-3e2})", -300},
        {R"({"v":9223372036854775807})", INT64_MAX},
        {R"({"v":-9223372036854775808})", INT64_MIN},
        {R"({"v":120.5})", std::nullopt, "v: expected integer, got 120.5"},
        {R"({"v":true})", std::nullopt, "v: expected integer, got boolean"},
        {R"({"v":"120"})", std::nullopt, "v: expected integer, got string"},
        {R"({"v":null})", std::nullopt, "v: expected integer, got null"},
        {R"({})", std::nullopt, "v: required key is missing"},
        {R"({"v":9223372036854775808})", std::nullopt,
         "v: expected integer in [-9223372036854775808, 9223372036854775807], got 9223372036854775808"},
        {R"({"v":1e300})", std::nullopt,
         "v: expected integer in [-9223372036854775808, 9223372036854775807], got 1e+300"},
    });
    // -3e9 is whole, so it is refused for its range and not for its form, and the message prints
    // it as an integer.
    runTable<std::int32_t>({
        {R"({"v":2147483647})", INT32_MAX},
        {R"({"v":-2147483648.0})", INT32_MIN},
        {R"({"v":2147483648})", std::nullopt,
         "v: expected integer in [-2147483648, 2147483647], got 2147483648"},
        {R"({"v":-3e9})", std::nullopt, "v: expected integer in [-2147483648, 2147483647], got -3000000000"},
    });
    runTable<std::uint32_t>({
        {R"({"v":4294967295})", UINT32_MAX},
        {R"({"v":-1})", std::nullopt, "v: expected integer in [0, 4294967295], got -1"},
    });
}

// 18446744073709551615 does not fit a signed 64-bit integer and has no exact double either; the
// parsed value and the literal beside it round to the same double.
TEST(DecodeFieldTypes, FloatingPointAcceptsAnyNumber) {
    runTable<double>({
        {R"({"v":1.5})", 1.5},
        {R"({"v":2})", 2.0},
        {R"({"v":18446744073709551615})", 18446744073709551615.0},
        {R"({"v":"1.5"})", std::nullopt, "v: expected number, got string"},
        {R"({"v":false})", std::nullopt, "v: expected number, got boolean"},
    });
}

TEST(DecodeFieldTypes, BooleansAreOnlyTrueAndFalse) {
    runTable<bool>({
        {R"({"v":true})", true},
        {R"({"v":false})", false},
        {R"({"v":1})", std::nullopt, "v: expected boolean, got number"},
        {R"({"v":"true"})", std::nullopt, "v: expected boolean, got string"},
    });
}

TEST(DecodeFieldTypes, StringsUnescapeToUtf8) {
    runTable<std::string>({
        {R"({"v":"plain"})", "plain"},
        {R"({"v":""})", ""},
        {R"({"v":"a\"b\\c\/d\n\t"})", "a\"b\\c/d\n\t"},
        {R"({"v":"\u00e9t\u00e9 \ud83d\ude00"})", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"},
        {"{\"v\":\"\xE6\x97\xA5\xE6\x9C\xAC\"}", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {R"({"v":"nul\u0000inside"})", std::string("nul\0inside", 10)},
        {R"({"v":5})", std::nullopt, "v: expected string, got number"},
        {R"({"v":["a"]})", std::nullopt, "v: expected string, got array"},
    });
}

// Missing and null both give an absent value, but any other value must still have the inner type:
// 5 is an error for an optional string, not an absent one.
TEST(DecodeFieldTypes, OptionalsAreAbsentWhenMissingOrNullButStillTyped) {
    runTable<std::optional<std::string>>({
        {R"({"v":"x"})", std::optional<std::string>("x")},
        {R"({})", std::optional<std::string>()},
        {R"({"v":null})", std::optional<std::string>()},
        {R"({"v":5})", std::nullopt, "v: expected string, got number"},
    });
    runTable<std::optional<std::int64_t>>({
        {R"({"v":120.0})", std::optional<std::int64_t>(120)},
        {R"({"v":120.5})", std::nullopt, "v: expected integer, got 120.5"},
        {R"({"v":{}})", std::nullopt, "v: expected integer, got object"},
    });
}

// One bad element fails the whole list, and the path gives its position, counted from zero: the
// text "3" in [1,2,"3"] is reported at v[2].
TEST(DecodeFieldTypes, ArraysFailOnAnyBadElement) {
    using Ints = std::vector<std::int64_t>;
    runTable<Ints>({
        {R"({"v":[1,2,3]})", Ints{1, 2, 3}},
        {R"({"v":[]})", Ints{}},
        {R"({"v":[1,null]})", std::nullopt, "v[1]: expected integer, got null"},
        {R"({"v":[1,2,"3"]})", std::nullopt, "v[2]: expected integer, got string"},
        {R"({"v":{"0":1}})", std::nullopt, "v: expected array, got object"},
        {R"({"v":null})", std::nullopt, "v: expected array, got null"},
    });
    using Nested = std::vector<std::vector<bool>>;
    // Each level adds its index, so the 0 in [[true],[0]] is at v[1][0].
    runTable<Nested>({
        {R"({"v":[[true],[],[false,true]]})", Nested{{true}, {}, {false, true}}},
        {R"({"v":[[true],[0]]})", std::nullopt, "v[1][0]: expected boolean, got number"},
    });
    using MaybeInts = std::vector<std::optional<std::int64_t>>;
    // A null element is accepted here because the element type is optional; with plain integers
    // the same text fails, as shown above.
    runTable<MaybeInts>({{R"({"v":[1,null]})", MaybeInts{1, std::nullopt}}});
}

TEST(DecodeFieldTypes, MapsTakeEveryKey) {
    using Map = std::map<std::string, std::int64_t>;
    runTable<Map>({
        {R"({"v":{"a":1,"b":2}})", Map{{"a", 1}, {"b", 2}}},
        {R"({"v":{}})", Map{}},
        {R"({"v":{"a":1,"b":"x"}})", std::nullopt, "v.b: expected integer, got string"},
        {R"({"v":[1]})", std::nullopt, "v: expected object, got array"},
    });
}

// For a raw value null is a value like others, so only a missing key is an error. Wrapped in an
// optional, null means absent instead.
TEST(DecodeFieldTypes, RawValuesAreKeptAsTheyAre) {
    runTable<boost::json::value>({
        {R"({"v":{"a":[1,"x",null]}})", boost::json::parse(R"({"a":[1,"x",null]})")},
        {R"({"v":null})", boost::json::value(nullptr)},
        {R"({})", std::nullopt, "v: required key is missing"},
    });
    runTable<std::optional<boost::json::value>>({
        {R"({"v":null})", std::optional<boost::json::value>()},
        {R"({"v":3})", std::optional<boost::json::value>(3)},
    });
}

TEST(DecodeFieldTypes, RawValuesOutliveTheParsedDocument) {
    // Kept values must not point into the memory of the document they were parsed from.
    auto result = kits::json::decode<Box<boost::json::value>>(
        R"({"v":{"long enough to leave the small buffer":["and a string that is long as well"]}})");
    ASSERT_TRUE(result.ok());
    // Moved, not copied: a moved boost::json::value keeps the memory resource it was made with,
    // while a copy would take fresh memory and hide a dangling one.
    boost::json::value kept = std::move(result.value().v);
    EXPECT_EQ(boost::json::serialize(kept),
              R"({"long enough to leave the small buffer":["and a string that is long as well"]})");
}

// The initial values differ from what an empty record would hold, 7 and not 0, so a test can tell
// a kept default from a member that was reset.
struct Lenient {
    std::int64_t id = 7;
    std::string name = "none";
    std::vector<std::int64_t> tags;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &Lenient::id).orDefault(),
                                                     kits::json::key("name", &Lenient::name).orDefault(),
                                                     kits::json::key("tags", &Lenient::tags).orDefault());
};

// Both a missing key and null leave the member's initial value in place. A value of the wrong type
// is still an error, also inside a defaulted list.
TEST(DecodeFieldTypes, DefaultedKeysKeepTheInitialValueButNotAWrongType) {
    // In rows with an error the id, name and tags are mere fillers, since a failed decode has no
    // value to compare with them.
    struct LenientCase {
        const char* json;
        std::int64_t id;
        std::string name;
        std::size_t tags;
        const char* error;
    };
    const LenientCase table[] = {
        {R"({})", 7, "none", 0, ""},
        {R"({"id":null,"name":null,"tags":null})", 7, "none", 0, ""},
        {R"({"id":1,"name":"a","tags":[1,2]})", 1, "a", 2, ""},
        {R"({"id":"1"})", 0, "", 0, "id: expected integer, got string"},
        {R"({"tags":[1,null]})", 0, "", 0, "tags[1]: expected integer, got null"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.json);
        expectOutcome(kits::json::decode<Lenient>(c.json), c.error, [&](const Lenient& value) {
            EXPECT_EQ(value.id, c.id);
            EXPECT_EQ(value.name, c.name);
            EXPECT_EQ(value.tags.size(), c.tags);
        });
    }
}

} // namespace
