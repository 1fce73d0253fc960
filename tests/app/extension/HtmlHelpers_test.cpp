/*
 * Checks the conversion of HTML to plain and styled text, and the function that makes a piece of
 * styled text bold. Styled text is compared as a list of runs, each a stretch of text with its
 * attributes, so wrong borders or a lost colour show up as well as wrong letters.
 */
#include "Extension/Extension+HTML.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

using platform::NSAttributedString;
using platform::TextAttributes;
using platform::UIFont;

TEST(HtmlHelpersTest, PlainTextOfHtml) {
    struct Case {
        std::string html;
        std::string text;
    };
    // A closing paragraph and a line break each become a newline. One expected text is split into
    // two literals after \xA0, because the letters "be" that follow would otherwise be read as
    // more hex digits.
    const std::vector<Case> cases{
        {"", ""},
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"<p>Hadiah <b>Rp 1.000.000</b></p><p>Syarat&nbsp;berlaku</p>", "Hadiah Rp 1.000.000\nSyarat\xC2\xA0"
                                                                        "berlaku\n"},
        {"baris 1<br>baris 2", "baris 1\nbaris 2"},
        {"\xC3\xA9t\xC3\xA9 &#8212; &#x1F44D;", "\xC3\xA9t\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x91\x8D"},
        // Bytes that are not UTF-8 cannot be read: empty text.
        {"caf\xE9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(htmlToString(c.html), c.text);
    }
}

// Unreadable bytes give no value, while empty input gives a value that is empty; callers can tell
// the two apart.
TEST(HtmlHelpersTest, UnreadableHtmlGivesNoStyledText) {
    EXPECT_FALSE(htmlToAttributedString("\xFF\xFE<p>x</p>").has_value());
    ASSERT_TRUE(htmlToAttributedString("").has_value());
    EXPECT_TRUE(htmlToAttributedString("")->empty());
}

TEST(HtmlHelpersTest, SetBoldMarksTheFirstMatchIgnoringCase) {
    const TextAttributes plain{UIFont::systemFont(15), platform::UIColor::white(), {}};
    const UIFont bold = UIFont::named("HelveticaNeue-Bold", 12).value();
    // Only the font is exchanged, size included; the colour of the plain text is kept.
    TextAttributes boldAttributes = plain;
    boldAttributes.font = bold;

    struct Case {
        const char* name;
        NSAttributedString text;
        std::string piece;
        std::vector<NSAttributedString::Run> runs;
    };
    // The piece "e n" starts in the first run and ends in the second. Both runs are cut at its
    // edges, which leaves four: "Liv", "e ", "N" and "ow now".
    NSAttributedString twoRuns("Live ", plain);
    twoRuns.append(NSAttributedString("Now now", TextAttributes{}));
    TextAttributes boldWithoutColour;
    boldWithoutColour.font = bold;
    const std::vector<Case> cases{
        {"a piece in another case",
         NSAttributedString("Live Now", plain),
         "now",
         {{"Live ", plain}, {"Now", boldAttributes}}},
        {"only the first occurrence",
         NSAttributedString("now or now", plain),
         "NOW",
         {{"now", boldAttributes}, {" or now", plain}}},
        {"a piece across two runs keeps each run's colour",
         twoRuns,
         "e n",
         {{"Liv", plain}, {"e ", boldAttributes}, {"N", boldWithoutColour}, {"ow now", TextAttributes{}}}},
        {"a missing piece changes nothing",
         NSAttributedString("Live Now", plain),
         "later",
         {{"Live Now", plain}}},
        {"an empty piece changes nothing", NSAttributedString("Live Now", plain), "", {{"Live Now", plain}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // setBold() changes its argument in place and the cases are const, so it works on a copy.
        NSAttributedString text = c.text;
        setBold(text, c.piece);
        EXPECT_EQ(text.runs(), c.runs);
    }
}

} // namespace
} // namespace orvo
