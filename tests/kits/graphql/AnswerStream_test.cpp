/*
 * Checks that reading an answer straight from the parser (streamAnswerBody) agrees with building a
 * JSON tree and reading that (readResponseObject). Where the stream declines a body it returns
 * nothing, and parseAnswerBody must still give the tree reader's data or its error. The resulting
 * maps are compared down to the order of their entries.
 */
#include "SampleTypes.hpp"

#include "kits/graphql/AnswerParser.hpp"
#include "kits/graphql/AnswerStream.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kits::graphql;
using sample::ShelfData;

// Declared ahead because the two overloads call each other: maps hold values, and a value may be a
// map.
bool sameInOrder(const Value& a, const Value& b);

// Equal maps with their entries in the same order (operator== ignores the order).
bool sameInOrder(const ResultMap& a, const ResultMap& b) {
    // Compares position by position, so {id, label} and {label, id} differ. The size check comes
    // first to keep right[i] in range.
    const auto left = a.entries();
    const auto right = b.entries();
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i].key != right[i].key || !sameInOrder(left[i].value, right[i].value)) {
            return false;
        }
    }
    return true;
}

bool sameInOrder(const Value& a, const Value& b) {
    // Past this check both hold the same alternative, so the std::get calls below cannot throw.
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* map = std::get_if<ResultMap>(&a)) {
        return sameInOrder(*map, std::get<ResultMap>(b));
    }
    if (const auto* list = std::get_if<ResultList>(&a)) {
        const auto& other = std::get<ResultList>(b);
        // std::equal gets no end for the second list, so the sizes must match first. Elements are
        // optional: two nulls are equal, a null and a value are not, and !x stops before a null is
        // dereferenced.
        return list->size() == other.size() &&
               std::equal(list->begin(), list->end(), other.begin(), [](const auto& x, const auto& y) {
                   return x.has_value() == y.has_value() && (!x || sameInOrder(*x, *y));
               });
    }
    return a == b;
}

// The data a body holds as the tree reader reads it: none when "data" is null or missing.
std::optional<ResultMap> dataAsTheTreeReads(const std::string& body) {
    // parse throws on malformed text and as_object on another kind of value, so pass only
    // well-formed answers.
    const boost::json::value tree = boost::json::parse(body);
    const auto* data = tree.as_object().if_contains("data");
    if (data == nullptr || data->is_null()) {
        return std::nullopt;
    }
    ReadOutcome read = readResponseObject(data->as_object(), ShelfData::selections());
    // An ASSERT would not compile here: on failure it returns without a value, and this function
    // has a result.
    EXPECT_TRUE(read.map) << read.error;
    return read.map;
}

std::string shelfOfItems(const std::string& items) {
    return R"({"data":{"shelf":{"__typename":"Shelf","items":[)" + items + "]}}}";
}

// Puts __typename first, so the type is known before the members that depend on it. `members` must
// not be empty, or the comma before the closing brace makes the JSON invalid.
std::string itemWith(const std::string& members) {
    return R"({"__typename":"Item",)" + members + "}";
}

// The body read straight from the parser gives what the tree reader gives, entries in the same
// order; the bodies only the tree can tell apart are left to it, and read the same way.
TEST(AnswerStreamTest, ReadsWhatTheTreeReaderReads) {
    // The raw string keeps its backslashes, so the JSON parser does the unescaping. One piece is
    // 34 bytes as written, and 2,000 of them make 68,000.
    const std::string escaped = R"(caf\u00e9 \"quoted\" back\\slash\n)";
    std::string longEscaped;
    for (int i = 0; i < 2000; ++i) {
        longEscaped += escaped;
    }
    struct Case {
        const char* name;
        std::string body;
        bool streamed;
    };
    // `streamed` is false where the stream must decline. In one such body the title arrives before
    // the __typename that decides whether a spread reads it; in another, id 1 has already been
    // read when id 2 replaces it. A null errors member is streamed, a list with an entry is not.
    const std::vector<Case> cases{
        {"members no table reads are passed over, spreads apply by type",
         R"({"data":{"shelf":{"__typename":"Shelf","unselected":{"a":[1,{"b":[]}],"c":null},"items":[)" +
             itemWith(R"("id":1,"extra":[[{}]],"detail":{"__typename":"Book","title":"A","pages":10})") +
             "," + itemWith(R"("id":2,"detail":{"__typename":"Film","title":"B"})") + "]}}}",
         true},
        {"values of the wrong kind are kept as they are",
         shelfOfItems(itemWith(R"("id":"5","label":12,"live":1,"detail":"none")") + "," +
                      itemWith(R"("id":7.0,"label":null)") + "," + itemWith(R"("id":1e300)") + "," +
                      itemWith(R"("id":18446744073709551615)") + "," + itemWith(R"("id":-3,"live":false)")),
         true},
        {"an object or a list where a scalar is read is stored whole",
         shelfOfItems(itemWith(
             R"("label":{"a":1,"b":[{"c":"d"},null],"e":{"f":[]}},"live":[1,2],"detail":[{"g":1},null])")),
         true},
        {"lists keep their nulls, a foreign element makes a list null",
         R"({"data":{"shelf":{"__typename":"Shelf","items":[null,)" + itemWith(R"("id":2)") + "]}}}", true},
        {"a list with an element that is no object", shelfOfItems(itemWith(R"("id":1)") + R"(,"oops",[1],3)"),
         true},
        {"members in another order than the table's",
         shelfOfItems(itemWith(R"("label":"x","detail":{"__typename":"Book","pages":3,"title":"T"},"id":1)")),
         true},
        {"escaped texts, one longer than the parser's buffer",
         shelfOfItems(itemWith(R"("label":")" + escaped + R"(")") + "," +
                      itemWith(R"("label":")" + longEscaped + R"(")")),
         true},
        {"a null errors list and members beside data",
         R"({"extensions":{"cost":[1,2]},"errors":null,"data":{"shelf":null},"more":"x"})", true},
        {"data null", R"({"data":null})", true},
        {"no data", R"({"extensions":{}})", true},
        {"__typename after members a spread depends on",
         shelfOfItems(itemWith(R"("id":1,"detail":{"title":"A","__typename":"Book"})")), false},
        {"a key given twice: the tree keeps the last", shelfOfItems(itemWith(R"("id":1,"id":2)")), false},
        {"an errors list", R"({"errors":[{"message":"partial"}],"data":{"shelf":null}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ResultMap> reference = dataAsTheTreeReads(c.body);
        const auto streamed = streamAnswerBody(c.body, ShelfData::selections());
        // Works in both directions: streaming a body that should be declined fails too.
        ASSERT_EQ(streamed.has_value(), c.streamed);
        const auto outcome = parseAnswerBody(c.body, ShelfData::selections());
        ASSERT_TRUE(outcome.isSuccess());
        // parseAnswerBody is held to the reference whether or not the stream declined; the
        // stream's own result joins the loop only when there is one.
        for (const auto* result : {outcome.result(), streamed ? streamed->result() : nullptr}) {
            if (result == nullptr) {
                continue;
            }
            ASSERT_EQ(result->data.has_value(), reference.has_value());
            if (reference) {
                EXPECT_TRUE(sameInOrder(*result->data, *reference));
            }
        }
    }
}

// A body that is no answer, or one the table cannot be read from, fails as the tree reader fails:
// the stream leaves it to the tree, which names what went wrong and where.
TEST(AnswerStreamTest, BodiesThatCannotBeReadFailWithTheTreeReadersError) {
    struct Case {
        std::string body;
        const char* detail;
    };
    // Where an item is at fault, the detail gives its path, counted from zero: a good first item
    // followed by {"id":2} is reported at shelf.items[1].__typename.
    const std::vector<Case> cases{
        {"{", "the body is not a JSON object"},
        {R"({"data":null} trailing)", "the body is not a JSON object"},
        {R"([{"data":null}])", "the body is not a JSON object"},
        {R"({"data":[]})", "\"data\" is not an object"},
        {R"({"data":{"shelf":null},"errors":{}})", "\"errors\" is not a list of objects"},
        {shelfOfItems(itemWith(R"("id":1)") + R"(,{"id":2})"),
         "shelf.items[1].__typename: missing __typename"},
        {shelfOfItems(itemWith(R"("detail":{"__typename":7})")),
         "shelf.items[0].detail.__typename: __typename is not text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The stream returns nothing here, not a failure of its own; the error comes from
        // parseAnswerBody.
        EXPECT_FALSE(streamAnswerBody(c.body, ShelfData::selections()));
        const auto outcome = parseAnswerBody(c.body, ShelfData::selections());
        ASSERT_FALSE(outcome.isSuccess());
        EXPECT_EQ(outcome.error()->kind, Error::Kind::decode);
        EXPECT_EQ(outcome.error()->detail, c.detail);
    }
}

} // namespace
