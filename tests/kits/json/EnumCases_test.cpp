/*
 * Checks enums that travel as JSON strings or integers through tables returned by jsonCases. The
 * overloads sit in the enums' own namespace, where argument-dependent lookup can find them by enum
 * type. Kind has a fallback and Quality has none, so the same kind of unlisted value decodes for
 * one and fails for the other.
 */
#include "ExpectDecode.hpp"
#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace catalogue {

enum class Kind { program, episode, clip, unknown };

// The parameter only selects the overload, so it has no name. orElse() catches strings outside the
// table, such as "trailer" or the differently cased "Program"; a number or null is still a type
// error.
constexpr auto jsonCases(Kind) {
    using kits::json::as;
    return kits::json::cases(as(Kind::program, "program"), as(Kind::episode, "episode"),
                             as(Kind::clip, "clip"))
        .orElse(Kind::unknown);
}

enum class Quality { low, high };

constexpr auto jsonCases(Quality) {
    using kits::json::as;
    // Without orElse() an unlisted integer fails: 3 gives "unknown value 3", whereas 1.0 counts as
    // 1.
    return kits::json::cases(as(Quality::low, 1), as(Quality::high, 2));
}

struct Entry {
    Kind kind = Kind::program;
    std::optional<Quality> quality;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("kind", &Entry::kind), kits::json::key("quality", &Entry::quality));
};

} // namespace catalogue

namespace {

using catalogue::Entry;
using catalogue::Kind;
using catalogue::Quality;

TEST(EnumCases, DecodeThroughTheDeclaredTable) {
    struct Case {
        const char* json;
        Kind kind;
        std::optional<Quality> quality;
        const char* error;
    };
    // In rows with an error text, kind and quality are mere fillers, since expectOutcome does not
    // run the check for them.
    const Case table[] = {
        {R"({"kind":"episode","quality":2})", Kind::episode, Quality::high, ""},
        {R"({"kind":"clip","quality":1.0})", Kind::clip, Quality::low, ""},
        {R"({"kind":"trailer"})", Kind::unknown, std::nullopt, ""},
        {R"({"kind":"Program"})", Kind::unknown, std::nullopt, ""},
        {R"({"kind":3})", Kind::program, std::nullopt, "kind: expected string, got number"},
        {R"({"kind":null})", Kind::program, std::nullopt, "kind: expected string, got null"},
        {R"({"kind":"clip","quality":3})", Kind::program, std::nullopt, "quality: unknown value 3"},
        {R"({"kind":"clip","quality":"high"})", Kind::program, std::nullopt,
         "quality: expected integer, got string"},
        {R"({"kind":"clip","quality":1.5})", Kind::program, std::nullopt,
         "quality: expected integer, got 1.5"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.json);
        expectOutcome(kits::json::decode<Entry>(c.json), c.error, [&](const Entry& entry) {
            EXPECT_EQ(entry.kind, c.kind);
            EXPECT_EQ(entry.quality, c.quality);
        });
    }
}

TEST(EnumCases, EncodeTheFirstCaseOrNullWhenThereIsNone) {
    EXPECT_EQ(kits::json::encode(Entry{Kind::episode, Quality::low}), R"({"kind":"episode","quality":1})");
    // Kind::unknown has no case of its own, so it is written as null, which does not decode back
    // into a Kind.
    EXPECT_EQ(kits::json::encode(Entry{Kind::unknown, std::nullopt}), R"({"kind":null})");
}

} // namespace
