// decode() pulls records straight from the text, token by token, and hands anything it cannot take
// to the tree reader. Both must agree: a text the pull path accepts gives exactly the value the tree
// gives, and a text it refuses gives the tree's value or error.
#include "kits/json/Json.hpp"
#include "kits/json/detail/Pull.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pulled {

enum class Kind { movie, series, unknown };

// The parameter is there for its type alone: it lets the decoder find this function through the
// enumeration's own namespace. Its value is not used.
constexpr auto jsonCases(Kind) {
    using kits::json::as;
    // `series` has two spellings, the text "series" and the integer 2. orElse covers texts outside
    // the list, such as "opera"; a value of another JSON type, such as true, is still an error.
    return kits::json::cases(as(Kind::movie, "movie"), as(Kind::series, "series"), as(Kind::series, 2))
        .orElse(Kind::unknown);
}

struct Tag {
    std::string name;
    std::optional<std::int64_t> weight;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("name", &Tag::name), kits::json::key("weight", &Tag::weight));
    // Compares member by member, which lets the tests check a whole decoded listing with one
    // comparison.
    bool operator==(const Tag&) const = default;
};

// Contains a list of its own type, so reading it is recursive. `children` is defaulted, which lets
// a leaf leave the key out.
struct Node {
    std::string name;
    std::vector<Node> children;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("name", &Node::name), kits::json::key("children", &Node::children).orDefault());
    bool operator==(const Node&) const = default;
};

// Has one member for each kind of value the pull path must read: integers of several widths,
// texts, flags, enumerations, lists, maps, nested records and raw JSON. Most keys are defaulted,
// so a case can name just the members it is about.
struct Entry {
    std::int64_t id = 0;
    std::string title;
    // This text must never survive a decode: the key is optional but not defaulted, so a missing
    // or null subtitle resets the member to absent.
    std::optional<std::string> subtitle = "unset";
    // Defaulted, in contrast to the subtitle: a missing or null rank leaves the 7 in place.
    std::int32_t rank = 7;
    std::uint16_t channel = 0;
    bool premium = false;
    double score = 0;
    Kind kind = Kind::unknown;
    std::vector<Tag> tags;
    std::map<std::string, std::int64_t> counts;
    std::optional<Tag> main;
    boost::json::value extra;
    std::vector<std::optional<std::string>> labels;
    // The order here matters for errors: when a record has several faults, the one whose key comes
    // first in this list is reported.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &Entry::id), kits::json::key("title", &Entry::title),
        kits::json::key("subtitle", &Entry::subtitle), kits::json::key("rank", &Entry::rank).orDefault(),
        kits::json::key("channel", &Entry::channel).orDefault(),
        kits::json::key("premium", &Entry::premium).orDefault(),
        kits::json::key("score", &Entry::score).orDefault(),
        kits::json::key("kind", &Entry::kind).orDefault(), kits::json::key("tags", &Entry::tags).orDefault(),
        kits::json::key("counts", &Entry::counts).orDefault(), kits::json::key("main", &Entry::main),
        kits::json::key("extra", &Entry::extra).orDefault(),
        kits::json::key("labels", &Entry::labels).orDefault());
    bool operator==(const Entry&) const = default;
};

struct Listing {
    std::vector<Entry> entries;
    std::optional<Node> tree;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("entries", &Listing::entries),
                                                     kits::json::key("tree", &Listing::tree));
    bool operator==(const Listing&) const = default;
};

} // namespace pulled

namespace {

using pulled::Listing;

// The tree reader's outcome for `text`, from a tree parsed here.
kits::json::Result<Listing> throughTree(const std::string& text) {
    boost::json::error_code ec;
    // Uses the decoder's own parse options, so that limits such as the nesting depth are the same
    // on both sides of the comparison.
    boost::json::value tree = boost::json::parse(text, ec, {}, kits::json::detail::parseOptions());
    if (ec) {
        // A stand-alone message, not the one decode() gives for malformed text; the tests compare
        // this function's values and never this error.
        return kits::json::DecodeError{{}, "not JSON"};
    }
    return kits::json::decodeValue<Listing>(tree);
}

// Alternates two JSON escapes, six and two characters long, so no stretch of the text can be taken
// over as it stands. 6000 of them are 24,000 bytes of JSON and decode to 9,000 bytes.
std::string escapedRun(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += i % 2 == 0 ? "\\u00e9" : "\\n";
    }
    return out;
}

// Each label is a single letter written as an escape, and the first one goes without a comma, so
// the result can stand directly between the brackets of a list.
std::string escapedLabels(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += i == 0 ? R"("\u0041")" : R"(,"\u0041")";
    }
    return out;
}

// `count` small records, then `after` (the rest of the top-level object, if any).
std::string entriesThen(std::size_t count, const std::string& after) {
    // `after` must be empty or begin with a comma. With a count of 1 and no more text the result
    // is {"entries":[{"id":0,"title":"t0"}]}.
    std::string text = R"({"entries":[)";
    for (std::size_t i = 0; i < count; ++i) {
        // The std::string around the literal is needed because the separator is a plain character
        // pointer, and two of those cannot be added.
        text += (i == 0 ? "" : ",") + std::string(R"({"id":)") + std::to_string(i) + R"(,"title":"t)" +
                std::to_string(i) + R"("})";
    }
    return text + "]" + after + "}";
}

// `count` records whose texts mostly live on the heap: in a list with more than 1 MB of text after
// its start, each item's texts are made when the item is whole. Some hold escapes, some are short or
// null, and each item holds a short list of records with texts of their own. `fault` replaces the
// tags of item `faultAt` (a text past the end of the list when unset).
std::string longTexts(std::size_t count, std::size_t faultAt = SIZE_MAX, const std::string& fault = "") {
    std::string text = R"({"entries":[)";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // `fault` must be a complete JSON list, brackets included, as it replaces the whole value
        // of "tags". With the default `faultAt` no index matches, and the items all keep good
        // tags.
        const std::string tags = i == faultAt ? fault
                                              : R"([{"name":"a tag long enough for the heap )" + n +
                                                    R"("},{"name":"short"},{"name":"caf\u00e9 tag )" + n +
                                                    R"( with an escape"}])";
        // Items 0, 3, 6 and so on have a null subtitle and the rest an escaped one, so absent,
        // plain and escaped texts alternate within one long list.
        text += (i == 0 ? "" : ",") + std::string(R"({"id":)") + n + R"(,"title":"the title of entry )" + n +
                R"(, long enough","subtitle":)" +
                (i % 3 == 0 ? std::string("null") : R"("a subtitle with \"escapes\" \u2014 )" + n + '"') +
                R"(,"tags":)" + tags + R"(,"main":{"name":"the main tag of entry )" + n +
                R"("},"extra":"a JSON value, not a record's text )" + n +
                R"(","labels":["a label on the heap )" + n + R"(",null,"short"]})";
    }
    return text + "]}";
}

// One record with `count` tags, in less than 1 MB of text: the tags' texts are made when each tag
// is whole once the tags fill 1 MB.
std::string manyTags(std::size_t count) {
    std::string text = R"({"entries":[{"id":1,"title":"t","tags":[)";
    for (std::size_t i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        // Pads the index to five digits, 7 becoming 00007, so that tags differ in length only by
        // their ending. `count` must not exceed 100,000: a sixth digit would make the unsigned
        // subtraction wrap. With commas a tag takes 28 or 32 bytes, so 30,000 of them come to
        // about 900,000, under 1 MB, while the records made from them take more room than their
        // text.
        number.insert(0, 5 - number.size(), '0');
        text += (i == 0 ? R"({"name":"tag )" : R"(,{"name":"tag )") + number +
                (i % 2 == 0 ? R"( of all")" : R"( \u00e9 all")") + "}";
    }
    return text + "]}]}";
}

// What the event path reads is what the tree reads, and its lists keep no more room than growing
// them takes.
TEST(DecodePull, ReadsWhatTheTreeReadsWithoutATree) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Several rows aim at shortcuts a reader might take. "xd" and "Title" have the length of
    // listed keys, and the key of 66 letters is exactly 64 longer than "id", so neither length nor
    // part of a length may decide a match. The 58 arrays sit inside a record, a list and an
    // object, which makes 61 levels. The row of 65 records goes just past 64, the spare room
    // allowed below.
    const std::vector<Case> table{
        {"every member, in declared order", R"({"entries":[{"id":1,"title":"One","subtitle":"S","rank":3,
            "premium":true,"score":2.5,"kind":"movie","tags":[{"name":"a","weight":1},{"name":"b"}],
            "counts":{"x":1,"y":-2},"main":{"name":"m","weight":null},"extra":{"k":[1,"two",null,true,
            {"n":3.5}],"u":18446744073709551615},"labels":["l",null]}],"tree":null})"},
        {"reversed, with unlisted keys of every kind between",
         R"({"__typename":"Listing","tree":{"children":[],"name":"root"},"skip":{"a":[{"b":[1,{}]}],
            "c":"d\u00e9"},"entries":[{"labels":[],"u1":[[],[[]]],"extra":"text","main":{"weight":4,
            "__typename":"Tag","name":"m"},"u2":null,"counts":{},"tags":[],"kind":2,"score":1,"premium":false,
            "rank":5,"subtitle":null,"title":"T","u3":"x\ny","id":9.0}],"after":[1,2,3]})"},
        {"optional and lenient keys missing", R"({"entries":[{"id":2,"title":""}]})"},
        {"optional and lenient keys null", R"({"entries":[{"id":2,"title":"t","subtitle":null,"rank":null,
            "premium":null,"score":null,"kind":null,"tags":null,"counts":null,"main":null,"extra":null,
            "labels":null}]})"},
        {"an unknown enumeration text falls back", R"({"entries":[{"id":3,"title":"t","kind":"opera"}]})"},
        {"keys and texts with escapes",
         R"({"entries":[{"\u0069d":4,"ti\u0074le":"caf\u00e9 \"q\" \ud83d\ude00","counts":{"k\u00e9y":1},
            "extra":{"\u006b":"\u0041"}}]})"},
        {"texts longer than the parser's buffer, in many parts",
         R"({"entries":[{"id":5,"title":")" + escapedRun(6000) + R"(","subtitle":")" + escapedRun(3000) +
             R"(","extra":[")" + escapedRun(5000) + R"("],"labels":[")" + escapedRun(4000) + R"("]}]})"},
        {"many records and empty ones",
         R"({"entries":[{"id":1,"title":"a"},{"id":2,"title":"b","tags":[{"name":
            "x"},{"name":"y"},{"name":"z"}]},{"id":3,"title":"c","extra":[]}]})"},
        {"no records", R"({"entries":[]})"},
        {"narrow integers at the ends of their ranges",
         R"({"entries":[{"id":-9223372036854775808,"title":"a","rank":2147483647,"channel":65535},
            {"id":9223372036854775807,"title":"b","rank":-2147483648,"channel":0}]})"},
        {"unlisted keys as long as listed ones, or 64 bytes longer",
         R"({"entries":[{"xd":1,"id":2,"Title":"u","title":"t",")" + std::string(66, 'i') + R"(":3}]})"},
        {"a record inside itself", R"({"entries":[],"tree":{"name":"r","children":[{"name":"a","children":[
            {"name":"a1"},{"name":"a2","children":[]}]},{"name":"b"}]}})"},
        {"nesting close to the limit in a JSON value",
         R"({"entries":[{"id":6,"title":"t","extra":)" + std::string(58, '[') + std::string(58, ']') + "}]}"},
        {"a long list, the whole text", entriesThen(5000, "")},
        {"a list just past the sizing", entriesThen(65, "")},
        {"a long list before a long unlisted text",
         entriesThen(100, R"(,"after":")" + std::string(1 << 20, 'x') + '"')},
        {"a long list whose items keep long texts, plain and escaped", longTexts(4500)},
        {"a list of short records whose items fill 1 MB in less text", manyTags(30000)},
        {"a long list of texts that all hold escapes (none read in place)",
         R"({"entries":[{"id":1,"title":"t","labels":[)" + escapedLabels(500) + "]}]}"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        auto tree = throughTree(c.text);
        // Checked first so that a mistake in the case's own text is reported as such, and not as a
        // difference between the two readers.
        ASSERT_TRUE(tree.ok()) << tree.error().describe();
        Listing pulled{};
        // Called directly because decode() would hide a refusal: it would fall back to the tree
        // and still give the right value.
        ASSERT_TRUE(kits::json::detail::pullWhole(c.text, pulled));
        EXPECT_TRUE(pulled == tree.value());
        // Bounds the spare room to what doubling would leave plus 64. For 5000 records that allows
        // 10,064 places, so a list sized too generously from the length of the text fails here.
        EXPECT_LE(pulled.entries.capacity(), 2 * pulled.entries.size() + 64);
        // The public entry point must give the same value, whichever of the two paths supplies it.
        auto decoded = kits::json::decode<Listing>(c.text);
        ASSERT_TRUE(decoded.ok());
        EXPECT_TRUE(decoded.value() == tree.value());
    }
}

// Agreement between the two readers would not reveal a mistake they share, so here the values are
// compared with ones written out by hand.
TEST(DecodePull, TheValuesReadAreTheOnesWritten) {
    // The keys are deliberately out of declared order, with title before id and kind before extra,
    // since members must be matched by name and not by position.
    auto decoded = kits::json::decode<Listing>(
        R"({"entries":[{"title":"caf\u00e9","id":1,"subtitle":null,"main":{"name":"m"},"kind":2,
            "extra":{"a":[1,null]},"counts":{"b":2,"a":1},"labels":["x",null]},{"id":2,"title":"t"}],
            "tree":{"name":"r","children":[{"name":"c"}]}})");
    ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
    const pulled::Entry& first = decoded->entries.at(0);
    EXPECT_EQ(first.title, "caf\xC3\xA9");
    EXPECT_EQ(first.subtitle, std::nullopt);
    EXPECT_EQ(first.rank, 7);
    // Written as the integer 2, the second spelling of `series`.
    EXPECT_EQ(first.kind, pulled::Kind::series);
    EXPECT_EQ(first.main, (pulled::Tag{"m", std::nullopt}));
    EXPECT_EQ(first.extra, boost::json::parse(R"({"a":[1,null]})"));
    EXPECT_EQ(first.counts, (std::map<std::string, std::int64_t>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(first.labels, (std::vector<std::optional<std::string>>{"x", std::nullopt}));
    EXPECT_EQ(decoded->entries.at(1).subtitle, std::nullopt); // a missing optional is absent
    // The key is missing from the second record, so the member keeps its initial value, which for
    // a raw JSON value is null.
    EXPECT_EQ(decoded->entries.at(1).extra, nullptr);
    ASSERT_TRUE(decoded->tree.has_value());
    EXPECT_EQ(decoded->tree->children.at(0).name, "c");
}

// Texts the pull path refuses; decode() gives what the tree gives, value or error.
TEST(DecodePull, WhatItRefusesTheTreeDecides) {
    struct Case {
        const char* name;
        std::string text;
        std::string error; // empty: decodes
    };
    // Twenty bytes long, which fixes the positions expected below. The text before it takes 12
    // bytes, so a second record starts after byte 32; the 19 bytes of its cut-off beginning then
    // give the reported 51.
    const std::string good = R"({"id":1,"title":"t"})";
    // Three kinds of refusal are mixed here. Repeated keys are legal and the last one decides, so
    // a bad value can be mended by a later good one and a good one spoiled by a later bad one.
    // Malformed text must give the parser's position. Wrong types must give the tree's path, even
    // for item 4200 of a long list, where many items are already finished.
    const std::vector<Case> table{
        {"a key written twice: the last one wins", R"({"entries":[{"id":1,"title":"a","id":2}]})", ""},
        {"a record written twice is the second one alone",
         R"({"entries":[{"id":1,"title":"a","main":{"name":"m","weight":3},"main":{"name":"n"}}]})", ""},
        {"a map key written twice", R"({"entries":[{"id":1,"title":"a","counts":{"k":1,"j":0,"k":2}}]})", ""},
        {"a bad value under a key written again", R"({"entries":[{"id":"x","title":"a","id":3}]})", ""},
        {"a good value written again badly", R"({"entries":[{"id":3,"title":"a","id":"x"}]})",
         "entries[0].id: expected integer, got string"},
        {"cut off inside a record", R"({"entries":[)" + good + R"(,{"id":2,"title":"b)",
         "malformed JSON at byte 51: incomplete JSON"},
        {"a syntax error inside a record", R"({"entries":[)" + good + R"(,{"id":2,,"title":"b"}]})",
         "malformed JSON at byte 41: syntax error"},
        {"a syntax error inside an unlisted value", R"({"entries":[{"id":1,"title":"a","u":[1,}]})",
         "malformed JSON at byte 39: syntax error"},
        {"a wrong type deep in an array",
         R"({"entries":[)" + good + R"(,{"id":2,"title":"b","tags":[{"name":5}]}]})",
         "entries[1].tags[0].name: expected string, got number"},
        {"a required key missing in the second record", R"({"entries":[)" + good + R"(,{"id":2}]})",
         "entries[1].title: required key is missing"},
        {"two faults: the one first in the key list is named", R"({"entries":[{"title":"t","rank":"high"}]})",
         "entries[0].id: required key is missing"},
        {"null for a required record", R"({"entries":[)" + good + R"(,null]})",
         "entries[1]: expected object, got null"},
        {"an integer past a narrow member's range", R"({"entries":[{"id":1,"title":"t","rank":2147483648}]})",
         "entries[0].rank: expected integer in [-2147483648, 2147483647], got 2147483648"},
        {"a negative integer for an unsigned member", R"({"entries":[{"id":1,"title":"t","channel":-1}]})",
         "entries[0].channel: expected integer in [0, 65535], got -1"},
        {"an integer past an unsigned member's range",
         R"({"entries":[{"id":1,"title":"t","channel":65536}]})",
         "entries[0].channel: expected integer in [0, 65535], got 65536"},
        {"a boolean for an enumeration", R"({"entries":[{"id":1,"title":"t","kind":true}]})",
         "entries[0].kind: expected string or integer, got boolean"},
        {"a wrong type in an item of a long list, after items whose texts are made",
         longTexts(4500, 4200, R"([{"name":"a tag long enough for the heap"},{"name":5}])"),
         "entries[4200].tags[1].name: expected string, got number"},
        {"a long list cut off inside an item's text", longTexts(4500).substr(0, 1500000),
         "malformed JSON at byte 1500000: incomplete JSON"},
        {"an array where a record goes", R"({"entries":[],"tree":[]})", "tree: expected object, got array"},
        {"a record where an array goes", R"({"entries":{}})", "entries: expected array, got object"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Listing pulled{};
        // Only the refusal is checked. What a refused pull leaves behind in `pulled` is not
        // compared, and decode() starts again from the text.
        EXPECT_FALSE(kits::json::detail::pullWhole(c.text, pulled));
        auto decoded = kits::json::decode<Listing>(c.text);
        if (c.error.empty()) {
            // The tree is needed just for texts that decode; for the others the expected error is
            // written out in the table.
            auto tree = throughTree(c.text);
            ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
            ASSERT_TRUE(tree.ok());
            EXPECT_TRUE(decoded.value() == tree.value());
        } else {
            ASSERT_FALSE(decoded.ok());
            EXPECT_EQ(decoded.error().describe(), c.error);
        }
    }

    // Checks by hand what "the last one wins" means. The id is 2, and the second main tag replaces
    // the first completely: its weight is absent, not the 3 left over from the first.
    auto twice = kits::json::decode<Listing>(
        R"({"entries":[{"id":1,"id":2,"title":"a","main":{"name":"m","weight":3},"main":{"name":"n"}}]})");
    ASSERT_TRUE(twice.ok());
    EXPECT_EQ(twice->entries.at(0).id, 2);
    EXPECT_EQ(twice->entries.at(0).main, (pulled::Tag{"n", std::nullopt}));
}

// Integers are much larger in memory than a one-digit item in the text, so a list of them passes 1
// MB from a fairly short text.
struct Numbers {
    std::vector<std::int64_t> values;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("values", &Numbers::values));
};

// `count` copies of `item`, each after a comma.
std::string repeated(std::size_t count, const std::string& item) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        // The leading comma lets runs be joined freely, as long as some item stands before the
        // first run.
        out += ',' + item;
    }
    return out;
}

// Past 1 MB of items a list is sized from the bytes its items took so far: whether its items get
// shorter or longer, or other text follows it, it holds what the text holds and keeps no more room
// than doubling would have left it.
TEST(DecodePull, LongListsSizedFromTheirText) {
    struct Case {
        const char* name;
        std::string items; // each after a comma
        std::string after;
    };
    // 140,000 integers of 8 bytes are 1,120,000 bytes, just past 1 MB, so the change comes after
    // sizing has begun. Judged by 11 bytes an item, the 600,000 bytes of short items would look
    // like about 54,500 and not 300,000. Judged by 2 bytes, the 1,100,000 bytes of long ones would
    // look like 550,000 and not 100,000. In the last row the text behind the list holds no items
    // at all.
    const std::vector<Case> table{
        {"items of one size", repeated(200000, "7"), ""},
        {"long items, then short ones", repeated(140000, "1000000000") + repeated(300000, "1"), ""},
        {"short items, then long ones", repeated(140000, "1") + repeated(100000, "1000000000"), ""},
        {"a long text after the list", repeated(140000, "1"),
         R"(,"tail":")" + std::string(4 << 20, 'x') + '"'},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The 0 comes first because the generated items each begin with a comma; it makes the list
        // one longer than the counts in the table.
        const std::string text = R"({"values":[0)" + c.items + "]" + c.after + "}";
        boost::json::value tree = boost::json::parse(text, {}, kits::json::detail::parseOptions());
        auto expected = kits::json::decodeValue<Numbers>(tree);
        ASSERT_TRUE(expected.ok());
        Numbers pulled{};
        ASSERT_TRUE(kits::json::detail::pullWhole(text, pulled));
        EXPECT_EQ(pulled.values, expected->values);
        // For the third row, with 240,001 values, this allows a capacity of 480,066, well below
        // the 550,000 further items that the early ones would suggest.
        EXPECT_LE(pulled.values.capacity(), 2 * pulled.values.size() + 64);
    }
}

// std::vector<bool> packs its elements into bits and gives out proxies instead of references, so a
// reader that fills list items in place needs another way for this type.
struct Flags {
    std::vector<bool> flags;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("flags", &Flags::flags));
};

TEST(DecodePull, ListsOfBooleans) {
    Flags pulled{};
    ASSERT_TRUE(kits::json::detail::pullWhole(R"({"flags":[true,false,true]})", pulled));
    EXPECT_EQ(pulled.flags, (std::vector<bool>{true, false, true}));
    // The number 1 is refused even after a good element, so booleans are as strict here as in the
    // tree reader.
    EXPECT_FALSE(kits::json::detail::pullWhole(R"({"flags":[true,1]})", pulled));
}

// A key list that names one key for two members fills both, as the tree reader does.
struct OneKeyTwice {
    std::optional<std::string> first;
    std::optional<std::string> second;
    // Both entries name "k" but point to different members, so a reader that stops at the first
    // match would leave `second` absent.
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("k", &OneKeyTwice::first),
                                                     kits::json::key("k", &OneKeyTwice::second));
};

// Goes through decode() alone, so what is fixed is the result and not which of the two readers
// produces it.
TEST(DecodePull, OneKeyForTwoMembers) {
    auto decoded = kits::json::decode<OneKeyTwice>(R"({"k":"v"})");
    ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
    EXPECT_EQ(decoded->first, "v");
    EXPECT_EQ(decoded->second, "v");
}

} // namespace
