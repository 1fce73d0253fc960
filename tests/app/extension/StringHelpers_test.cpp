/*
 * Table-driven checks of the text helpers: blank and letter tests, cuts by character, slugs, the
 * parts read from a permalink, and the swipe type for a content type. The tests share no changing
 * state, and the functions are called with plain values, so a row can be added or moved freely.
 * The tables also fix what odd input gives, such as empty text, negative counts and missing
 * components.
 */
#include "Extension/Extension+String.hpp"
#include "Extension/Permalink.hpp"
#include "Extension/Slug.hpp"
#include "ScreenKit/Enums/SwipeTypeMapping.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// "👍🏽" (thumbs up with a skin tone: two code points, eight bytes) and "é" written as "e" and a
// combining accent are one character each.
const std::string thumbsUp = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
const std::string combinedE = "e\xCC\x81";

TEST(StringHelpersTest, BlankAndLettersOnly) {
    struct Case {
        std::string text;
        bool blank;
        bool lettersOnly;
    };
    // Blank means nothing but spaces and tabs, and empty text counts as blank. Empty text is still
    // not letters only, so the two answers are never both true here.
    const std::vector<Case> cases{
        {"", true, false},      {"   ", true, false},
        {" \t", true, false},   {"\n", false, false}, // a line break is content
        {" a ", false, false},  {"abcXYZ", false, true},
        {"abc1", false, false}, {"Jos\xC3\xA9", false, false}, // "José": only ASCII letters count
        {"a b", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isBlank(c.text), c.blank);
        EXPECT_EQ(isLettersOnly(c.text), c.lettersOnly);
    }
}

TEST(StringHelpersTest, CutsCountUserPerceivedCharacters) {
    struct Case {
        std::string text;
        int count;
        std::string prefix; // substringTo and truncatedTo
        std::string suffix; // substringFrom
    };
    // In each row the prefix and the suffix join up to the whole text, even when the count is past
    // the end. Cuts fall on character borders, not bytes: one character of the thumbs-up text
    // takes eight bytes, and four characters of "José!" take five.
    const std::vector<Case> cases{
        {"abcdef", 3, "abc", "def"},
        {"ab", 3, "ab", ""},
        {"ab", 2, "ab", ""},
        {"0812", 1, "0", "812"},
        {"", 0, "", ""},
        {"abc", 0, "", "abc"},
        {"abc", -1, "", "abc"}, // a negative count counts as zero
        {thumbsUp + "ab", 1, thumbsUp, "ab"},
        {combinedE + "x", 1, combinedE, "x"},
        {"Jos\xC3\xA9!", 4, "Jos\xC3\xA9", "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.count));
        EXPECT_EQ(substringTo(c.text, c.count), c.prefix);
        EXPECT_EQ(truncatedTo(c.text, c.count), c.prefix);
        EXPECT_EQ(substringFrom(c.text, c.count), c.suffix);
    }
}

TEST(StringHelpersTest, DropsOnlyOneLeadingZero) {
    EXPECT_EQ(droppingLeadingZero("0812"), "812");
    EXPECT_EQ(droppingLeadingZero("812"), "812");
    EXPECT_EQ(droppingLeadingZero("00"), "0");
    EXPECT_EQ(droppingLeadingZero(""), "");
}

TEST(SlugTest, SpellsAnyScriptInLowerCaseAscii) {
    struct Case {
        std::string text;
        // No value, rather than an empty string, when the text leaves nothing to spell.
        std::optional<std::string> slug;
    };
    // Spaces and hyphens each give one hyphen and runs are not merged, so "a - b" has three. Other
    // punctuation goes without leaving a hyphen, as in "2023: Final!!". The "Straße" literal is
    // split because a hex escape takes in every hex digit after it, and the final "e" would be
    // read as part of it.
    const std::vector<Case> cases{
        {"H\xC3\xA9llo W\xC3\xB6rld!", "hello-world"},
        {"!!!", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"a - b", "a---b"},
        {"Lomba Joget 2023: Final!!", "lomba-joget-2023-final"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80",
         "privet-mir"}, // Cyrillic
        {"Stra\xC3\x9F"
         "e",
         "strasse"},
        {thumbsUp + " fun", "fun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(slugified(c.text), c.slug);
    }
}

TEST(PermalinkTest, ContentIdAndChannelFromTheirComponents) {
    struct Case {
        std::string permalink;
        std::string id;
        std::string channel;
    };
    // Splitting at "/" and counting from 0, the id is component 7 and the channel component 4. In
    // the episode address, "https:" is 0, the empty text after it 1 and the host 2, so "12" is 4
    // and "345" is 7. A missing id gives "0" and a missing channel "1", but an empty permalink
    // gives "1" for both. An empty component still counts, so "a/b/c/d//" has an empty channel.
    const std::vector<Case> cases{
        {"", "1", "1"},
        {"a/b/c", "0", "1"},
        {"a/b/c/d", "0", "1"},
        {"a/b/c/d/kavi/e", "0", "2"},
        {"a/b/c/d/news/e", "0", "news"},
        {"a/b/c/d/orvo/e", "0", "1"},
        {"a/b/c/d/pelotv", "0", "3"},
        {"a/b/c/d/varo/e", "0", "4"},
        {"a/b/c/d/Kavi/e", "0", "Kavi"}, // exact matches only
        {"a/b/c/d/e/f/g/123", "123", "e"},
        {"https://www.orvo.tv/live-tv/kavi", "0", "2"},
        {"https://www.orvo.tv/program/12/slug/episode/345/title", "345", "12"},
        {"a/b/c/d//", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.permalink);
        EXPECT_EQ(permalinkIdComponent(c.permalink), c.id);
        EXPECT_EQ(channelIdFromURL(c.permalink), c.channel);
    }
}

TEST(SwipeTypeMappingTest, ExactRawTextsOrDefault) {
    struct Case {
        std::string contentType;
        SwipeType type;
    };
    // The raw text and the type's name can differ: "news_tags" gives NEWS_TAG, while "news_tag" is
    // unknown. Unknown texts and "default" give the same type, so a caller cannot tell them apart
    // from the result.
    const std::vector<Case> cases{
        {"link", SwipeType::LINK},
        {"program", SwipeType::PROGRAM},
        {"episode", SwipeType::EPISODE},
        {"clip", SwipeType::CLIP},
        {"extra", SwipeType::EXTRA},
        {"catchup", SwipeType::CATCHUP},
        {"genre", SwipeType::GENRE},
        {"news_category", SwipeType::NEWS_CATEGORY},
        {"news_detail", SwipeType::NEWS_DETAIL},
        {"news_tags", SwipeType::NEWS_TAG},
        {"scan_qr", SwipeType::SCAN_QR},
        {"live_tv", SwipeType::LIVE_TV},
        {"live_event", SwipeType::LIVE_EVENT},
        {"homepage_news", SwipeType::HOMEPAGE_NEWS},
        {"default", SwipeType::DEFAULT},
        // Case-sensitive, whole-text matches only.
        {"Program", SwipeType::DEFAULT},
        {"news_tag", SwipeType::DEFAULT},
        {"live_tv ", SwipeType::DEFAULT},
        {"photo", SwipeType::DEFAULT},
        {"", SwipeType::DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentType);
        EXPECT_EQ(swipeTypeForContentType(c.contentType), c.type);
    }
}

} // namespace
} // namespace orvo
