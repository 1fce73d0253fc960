// The pull path reads the text itself, so it must take exactly what the tree parser takes: a text
// the parser refuses is refused (decode() then reports the parser's error), and a text it takes
// gives the tree's value to the last bit: texts, escapes, UTF-8, numbers of every form, white space,
// nesting.
#include "kits/json/Json.hpp"
#include "kits/json/detail/Document.hpp"
#include "kits/json/detail/Pull.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace strictness {

// Each key is either optional or marked orDefault(), so a row needs to spell only the member it is
// about. The members cover signed, unsigned and floating numbers, texts, a map and a raw value,
// each of which has its own way of being read.
struct Sample {
    double score = 0;
    std::int64_t count = 0;
    std::uint64_t big = 0;
    std::optional<std::string> text;
    std::vector<std::string> texts;
    boost::json::value any;
    std::map<std::string, std::int64_t> counts;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("score", &Sample::score).orDefault(),
                                                     kits::json::key("count", &Sample::count).orDefault(),
                                                     kits::json::key("big", &Sample::big).orDefault(),
                                                     kits::json::key("text", &Sample::text),
                                                     kits::json::key("texts", &Sample::texts).orDefault(),
                                                     kits::json::key("any", &Sample::any).orDefault(),
                                                     kits::json::key("counts", &Sample::counts).orDefault());
    // expectAgreement compares whole samples with this, so a new member is covered without further
    // work there.
    bool operator==(const Sample&) const = default;
};

// States what pullWhole must answer by itself. It is kept apart from the outcome of decode(),
// which must match the tree whenever the parser takes the text.
enum class Pull { takes, refuses };

struct Case {
    const char* name;
    // A std::string rather than a pointer, because some texts are assembled at run time and one
    // contains a NUL byte.
    std::string text;
    Pull pull;
};

// The enclosing object counts as one level, so only depth - 1 arrays go inside: nested(3) gives
// {"any":[[]]}. The depth must be at least 1, since the unsigned subtraction would wrap on 0.
std::string nested(std::size_t depth) {
    return R"({"any":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// Reads one text in three ways: pullWhole directly, decode() from the text, and decodeValue() from
// the parsed tree. The tree is the reference. If the parser refuses the text, the pull must have
// refused it too and decode() must return the parser's own error; otherwise all values obtained
// must be equal.
void expectAgreement(const Case& c) {
    SCOPED_TRACE(c.name);
    Sample pulled{};
    const bool took = kits::json::detail::pullWhole(c.text, pulled);
    // EXPECT lets the comparisons below run even when this answer is wrong, which shows whether
    // the value is affected as well.
    EXPECT_EQ(took, c.pull == Pull::takes);
    kits::json::detail::Document document(c.text);
    auto decoded = kits::json::decode<Sample>(c.text);
    // A null root means the parser refused the text, so there is no tree to compare with and the
    // function returns early.
    if (document.root() == nullptr) {
        EXPECT_FALSE(took);
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error(), *document.error());
        return;
    }
    auto tree = kits::json::decodeValue<Sample>(*document.root());
    // A row the parser takes must also fit Sample; a text with a wrongly typed member would stop
    // here.
    ASSERT_TRUE(tree.ok()) << tree.error().describe();
    ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
    EXPECT_TRUE(decoded.value() == tree.value());
    // After a refusal pulled has no promised content, so it is compared only when the pull
    // succeeded.
    if (took) {
        EXPECT_TRUE(pulled == tree.value());
    }
}

} // namespace strictness

namespace {

using strictness::nested;
using strictness::Pull;

// Rows with the fault under "other" exercise skipping, as Sample lists no such key: a value nobody
// wants is checked as strictly as a wanted one. The nesting row one past kMaxDepth pairs with the
// row at exactly kMaxDepth in the next test, so together they pin the limit from both sides.
TEST(PullStrictness, TextsTheParserRefusesAreRefused) {
    const std::vector<strictness::Case> table{
        {"an overlong form", "{\"text\":\"\xC0\x80\"}", Pull::refuses},
        {"an overlong three-byte form", "{\"text\":\"\xE0\x9F\xBF\"}", Pull::refuses},
        {"a surrogate spelt in UTF-8", "{\"text\":\"\xED\xA0\x80\"}", Pull::refuses},
        {"past U+10FFFF", "{\"text\":\"\xF4\x90\x80\x80\"}", Pull::refuses},
        {"a byte that never leads", "{\"text\":\"\xF5\x80\x80\x80\"}", Pull::refuses},
        {"a lone continuation byte", "{\"text\":\"a\x80\"}", Pull::refuses},
        {"a sequence cut short by the quote", "{\"text\":\"\xE2\x82\"}", Pull::refuses},
        {"a sequence cut short by the end", "{\"text\":\"\xE2\x82", Pull::refuses},
        {"a bad continuation", "{\"text\":\"\xE2\x28\xA1\"}", Pull::refuses},
        {"bad UTF-8 in a key", "{\"\xFF\":1}", Pull::refuses},
        {"bad UTF-8 after escapes", "{\"text\":\"\\n\xC1\xBF\"}", Pull::refuses},
        {"bad UTF-8 past sixteen plain bytes", "{\"text\":\"0123456789abcdefgh\xC0\xAF\"}", Pull::refuses},
        {"a lone leading surrogate", R"({"text":"\ud800"})", Pull::refuses},
        {"a lone trailing surrogate", R"({"text":"\udc00"})", Pull::refuses},
        {"a leading surrogate before a letter", R"({"text":"\ud800\u0041"})", Pull::refuses},
        {"a leading surrogate before text", R"({"text":"\ud800abcdef"})", Pull::refuses},
        {"an unknown escape", R"({"text":"\x41"})", Pull::refuses},
        {"a bad hex digit", R"({"text":"\u12G4"})", Pull::refuses},
        {"a short \\u escape", R"({"text":"\u12"})", Pull::refuses},
        {"a raw tab in a text", "{\"text\":\"a\tb\"}", Pull::refuses},
        {"a raw NUL in a long text", std::string("{\"text\":\"0123456789abcdefghij\0\"}", 33), Pull::refuses},
        {"a minus alone", R"({"count":-})", Pull::refuses},
        {"a leading zero", R"({"count":01})", Pull::refuses},
        {"a negative leading zero", R"({"count":-01})", Pull::refuses},
        {"a point with no digits after", R"({"score":1.})", Pull::refuses},
        {"a point with no digits before", R"({"score":.5})", Pull::refuses},
        {"an exponent with no digits", R"({"score":1e})", Pull::refuses},
        {"a signed exponent with no digits", R"({"score":1e+})", Pull::refuses},
        {"a plus sign", R"({"count":+1})", Pull::refuses},
        {"a hex number", R"({"count":0x10})", Pull::refuses},
        {"two minus signs", R"({"count":--1})", Pull::refuses},
        {"a number in a skipped value cut short", R"({"other":[1.e5]})", Pull::refuses},
        {"an exponent past the parser's range", R"({"other":[1e99999999999999999999]})", Pull::refuses},
        {"a literal cut short", R"({"any":tru})", Pull::refuses},
        {"a literal spelt long", R"({"any":nulll})", Pull::refuses},
        {"a capital literal", R"({"any":True})", Pull::refuses},
        {"a literal at the end", R"({"any":nul)", Pull::refuses},
        {"a trailing comma in an array", R"({"texts":["a",]})", Pull::refuses},
        {"a trailing comma in an object", R"({"count":1,})", Pull::refuses},
        {"a missing colon", R"({"count" 1})", Pull::refuses},
        {"a missing colon after a listed key", R"({"count"})", Pull::refuses},
        {"a missing comma", R"({"count":1 "big":2})", Pull::refuses},
        {"a missing comma in a skipped array", R"({"other":[1 2]})", Pull::refuses},
        {"an empty member", R"({,})", Pull::refuses},
        {"a key that is not a text", R"({1:2})", Pull::refuses},
        {"text after the document", R"({"count":1} x)", Pull::refuses},
        {"two documents", R"({"count":1}{})", Pull::refuses},
        {"nothing", "", Pull::refuses},
        {"white space alone", " \n", Pull::refuses},
        {"one level past the nesting limit", nested(kits::json::detail::kMaxDepth + 1), Pull::refuses},
        {"far past the nesting limit in a skipped value",
         R"({"other":)" + std::string(1000, '[') + std::string(1000, ']') + "}", Pull::refuses},
    };
    // An ASSERT that fails inside expectAgreement leaves only that function, so the remaining rows
    // still run, and the trace there names the row.
    for (const strictness::Case& c : table) {
        strictness::expectAgreement(c);
    }
}

TEST(PullStrictness, TextsTheParserTakesGiveTheTreesValue) {
    const std::vector<strictness::Case> table{
        {"every escape",
         R"({"text":"\"\\\/\b\f\n\r\t\u0000\u00e9\u20AC\ud83d\ude00\uDBFF\uDFFF","any":"\u0041\n"})",
         Pull::takes},
        {"raw UTF-8 of every length and its ends",
         "{\"text\":\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF "
         "\xEE\x80\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF \x7F\"}",
         Pull::takes},
        {"escapes and UTF-8 on either side of sixteen bytes",
         "{\"texts\":[\"0123456789abcde\\\"\",\"0123456789abcdef\\\\\",\"0123456789abcdefg\xC3\xA9\","
         "\"0123456789abcde\xE2\x82\xAC\",\"\",\"0123456789abcdef\"]}",
         Pull::takes},
        {"a long text with escapes throughout",
         R"({"text":")" + std::string(40, 'a') + R"(\u00e9)" + std::string(33, 'b') + R"(\"\n)" +
             std::string(17, 'c') + R"("})",
         Pull::takes},
        {"white space everywhere",
         " \t\r\n{ \"texts\" : [ \"a\" , \"b\" ] ,\n\"count\"\t:\r-3 ,\"any\": { } } \n", Pull::takes},
        {"keys spelt with escapes", R"({"\u0073core":1.5,"co\u0075nt":2,"\u0074ext":"t"})", Pull::takes},
        {"doubles of every form",
         R"({"score":-0.0,"any":[2.5,-0.0,1e10,1E-5,1.5e+300,123456789012345678901234567890,0.1,-1e-320,)"
         R"(2.2250738585072014e-308,9007199254740993,1.7976931348623157e308]})",
         Pull::takes},
        {"integers read as doubles", R"({"score":-12,"any":[-9223372036854775809,18446744073709551616]})",
         Pull::takes},
        {"integers at and past 18 digits",
         R"({"count":-9223372036854775808,"big":18446744073709551615,"any":[999999999999999999,)"
         R"(1000000000000000000,-999999999999999999,9223372036854775807,9223372036854775808]})",
         Pull::takes},
        {"zero in its forms", R"({"count":0,"big":-0,"score":0e0,"any":[0,-0,0.0,0E+1]})", Pull::takes},
        {"an integral double for an integer", R"({"count":120.0,"big":1e3})", Pull::takes},
        {"huge exponents", R"({"any":[1e400,-1e400,1e-400],"score":1e999})", Pull::takes},
        {"numbers in skipped values", R"({"other":[1.5,-2e3,{"x":-0.25}],"count":1})", Pull::takes},
        {"a value member takes containers whole", R"({"any":{"a":[1,"two",null,true,{"n":3.5}],"a":2}})",
         Pull::takes},
        {"a value member takes a text", R"({"any":"caf\u00e9"})", Pull::takes},
        {"nesting at the limit", nested(kits::json::detail::kMaxDepth), Pull::takes},
        {"a text at the very end of a short document", R"({"text":"abc"})", Pull::takes},
        {"map keys with escapes", R"({"counts":{"k\u00e9y":1,"":2,"\"":3}})", Pull::takes},
    };
    for (const strictness::Case& c : table) {
        strictness::expectAgreement(c);
    }
}

} // namespace
