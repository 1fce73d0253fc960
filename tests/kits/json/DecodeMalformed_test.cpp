/*
 * Gives decode() texts that are not one well-formed JSON document and checks that it fails with
 * the byte position and the reason. The error's path stays empty, because the fault belongs to the
 * text and not to a member. Two further tests fix the limits of tolerance: white space around the
 * document is accepted, and nesting past a depth limit is refused.
 */
#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Counter {
    std::int64_t count = 0;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("count", &Counter::count));
};

// Holds a raw JSON value, so nesting of any shape meets no type error and the depth limit alone
// decides.
struct Anything {
    boost::json::value payload;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("payload", &Anything::payload));
};

TEST(DecodeMalformed, TextThatIsNotOneJsonDocumentFailsWithWhereAndWhy) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Positions count from zero. Text that stops too early is reported at its length: {"count": 1
    // has 11 bytes, so byte 11. In {"count": 01} the number ends at the 0, and the 1 at byte 11 is
    // the error.
    const Case table[] = {
        {"", "malformed JSON at byte 0: incomplete JSON"},
        {R"({"count": 1)", "malformed JSON at byte 11: incomplete JSON"},
        {R"({"count": "ab)", "malformed JSON at byte 13: incomplete JSON"},
        {R"({"count": 1} x)", "malformed JSON at byte 13: extra data"},
        {R"({"count": 1}{})", "malformed JSON at byte 12: extra data"},
        {R"({count: 1})", "malformed JSON at byte 1: syntax error"},
        {R"({"count": 1,})", "malformed JSON at byte 12: syntax error"},
        {R"({"count": 01})", "malformed JSON at byte 11: syntax error"},
        {"{\"count\": \"\xFF\"}", "malformed JSON at byte 11: syntax error"},
        {"<html>Internal Server Error</html>", "malformed JSON at byte 0: syntax error"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.text);
        auto result = kits::json::decode<Counter>(c.text);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().path, "");
        EXPECT_EQ(result.error().message, c.message);
    }
}

TEST(DecodeMalformed, WhiteSpaceAroundTheDocumentIsFine) {
    auto result = kits::json::decode<Counter>(" \n\t{\"count\": 3}\r\n ");
    ASSERT_TRUE(result.ok()) << result.error().describe();
    EXPECT_EQ(result->count, 3);
}

TEST(DecodeMalformed, DeepNestingIsRefusedNotFollowed) {
    // 100,000 levels would risk running out of stack if the reader followed them by recursion, so
    // the limit must act during parsing.
    for (std::size_t depth : {100u, 100000u}) {
        SCOPED_TRACE(depth);
        std::string text = R"({"payload":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
        auto result = kits::json::decode<Anything>(text);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().path, "");
        EXPECT_NE(result.error().message.find("too deep"), std::string::npos) << result.error().message;
    }

    // The object around the 60 arrays counts too, making 61 levels. The limit therefore lies above
    // 61 and below the 101 levels refused above.
    std::string shallowEnough = R"({"payload":)" + std::string(60, '[') + std::string(60, ']') + "}";
    EXPECT_TRUE(kits::json::decode<Anything>(shallowEnough).ok());
}

} // namespace
