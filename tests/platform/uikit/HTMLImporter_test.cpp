/*
 * Feeds HTML strings to the importer and compares what comes back, first as bare characters, then
 * as runs of text with their fonts. The case tables go through one helper that imports a string
 * and drops its attributes, while the tests of runs and refusals look at the import result
 * themselves. A refusal shows in two places, a text without a value and an error description that
 * is not empty, and the refusal tests check both.
 */
#include "platform/uikit/HTMLImporter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A refused import is recorded as a failure with the importer's own message, and the test goes on
// with an empty string, so the remaining cases of a table still run. The check matters most where
// the expected text is itself empty, as for a frameset: without it a refusal would pass for a page
// with nothing to show.
std::string plainText(const std::string& html) {
    const auto result = HTMLImporter::import(html);
    EXPECT_TRUE(result.text.has_value()) << result.errorDescription;
    return result.text ? result.text->string() : std::string();
}

TEST(HTMLImporterTest, TextAsABrowserLaysItOut) {
    struct Case {
        const char* name;
        std::string html;
        std::string text;
    };
    // A block's break comes from its end tag or from the next block, not from the end of the
    // input: "<p>a</p><p> b </p>" gives "a\nb\n", while "<p>a<p>b" gives "a\nb" with nothing after
    // the b. A block also breaks the line before it, as the "x" ahead of the heading shows.
    const std::vector<Case> cases{
        {"plain text", "Hello", "Hello"},
        {"white space collapses", "  a \n\t b  ", "a b"},
        {"paragraphs end with a line break", "<p>a</p><p> b </p>", "a\nb\n"},
        {"an unclosed paragraph ends at the next", "<p>a<p>b", "a\nb"},
        {"line breaks are kept, twice too", "a<br>b<br/><br />c", "a\nb\n\nc"},
        {"inline elements join", "<span>a</span><i>b</i> <a href=\"x\">c</a>", "ab c"},
        {"headings and divisions are blocks", "x<h1>T</h1><div>d</div>y", "x\nT\nd\ny"},
        {"list items get bullets", "<ul><li>one</li><li> two</li></ul>", "\u2022 one\n\u2022 two\n"},
        {"table cells are separated by tabs",
         "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "a\tb\nc\n"},
        {"preformatted text keeps its spaces", "<pre>a  b\n c</pre>", "a  b\n c\n"},
        {"head, scripts, styles and comments are not shown",
         "<!DOCTYPE html><html><head><title>T</title><meta charset=\"utf-8\"><style>p{x:1}</style></head>"
         "<body><!-- note --><script>if (a < b) {}</script><p>shown</p></body></html>",
         "shown\n"},
        {"a script's end tag in another case", "<SCRIPT>x</Script>after", "after"},
        {"a '>' inside a quoted attribute", "<a title=\"a > b\">link</a>", "link"},
        {"a '<' that starts no tag is text", "a < b <3", "a < b <3"},
        {"a tag left open at the end", "a <b", "a"},
        {"an unclosed comment hides the rest", "a<!-- b", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plainText(c.html), c.text);
    }
}

TEST(HTMLImporterTest, CharacterReferences) {
    struct Case {
        std::string html;
        std::string text;
    };
    // Some expected strings are cut in two because a \x escape takes in as many hex digits as
    // follow: "\xA0b" would be read as one escape, not as a byte and the letter b. In "&notit;"
    // the old name "not" is read and "it;" stays as text. In "&#x41x" the digits stop at the x, so
    // 41 gives "A" and the x is kept.
    const std::vector<Case> cases{
        {"&lt;b&gt; &amp; &quot;q&quot; &apos;", "<b> & \"q\" '"},
        {"a&nbsp;&nbsp;b", "a\xC2\xA0\xC2\xA0"
                           "b"}, // no-break spaces do not collapse
        {"&#233;&#xE9;&#XE9;", "\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"&#128077;", "\xF0\x9F\x91\x8D"},
        {"&#0; &#xD800; &#99999999999;", "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},
        {"&unknown; & &; &#; &#x;", "&unknown; & &; &#; &#x;"},
        {"&hellip;&mdash;&euro;&copy;", "\xE2\x80\xA6\xE2\x80\x94\xE2\x82\xAC\xC2\xA9"},
        // Beyond the common ones: arrows, maths, Greek, symbols, and names of two code points.
        {"&rarr;&hearts;&frac12;&Omega;&sum;&notin;&check;",
         "\xE2\x86\x92\xE2\x99\xA5\xC2\xBD\xCE\xA9\xE2\x88\x91\xE2\x88\x89\xE2\x9C\x93"},
        {"&NotEqualTilde;&fjlig;", "\xE2\x89\x82\xCC\xB8"
                                   "fj"},
        // The old names that a browser reads without their semicolon, and only those.
        {"&amp &copy2024 &notit; &eacutex", "& \xC2\xA9"
                                            "2024 \xC2\xACit; \xC3\xA9x"},
        {"&hellip &rarr", "&hellip &rarr"},
        {"&#233 &#x41x", "\xC3\xA9 Ax"},
        {"&#x80;&#150;", "\xE2\x82\xAC\xE2\x80\x93"}, // the windows-1252 row of numeric references
        {"&AMP;&Amp;", "&&Amp;"},                     // names are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(plainText(c.html), c.text);
    }
}

TEST(HTMLImporterTest, MalformedMarkupReadsAsABrowserReadsIt) {
    struct Case {
        const char* name;
        std::string html;
        std::string text;
    };
    // The NUL case passes its length, 3, because a string made from a bare literal would end at
    // the NUL and hold just "a". In the upper-case case two breaks meet, one from the end of the
    // paragraph and one from the BR, which leaves an empty line before the b.
    const std::vector<Case> cases{
        {"misnested inline elements", "<b>a<i>b</b>c</i>d", "abcd"},
        {"a block closed by an unrelated end tag", "<p>a</div>b", "ab"},
        {"list items left open", "<ul><li>one<li>two</ul>after", "\u2022 one\n\u2022 two\nafter"},
        {"a quoted '>' in single quotes", "<a title='x>y'>z</a>", "z"},
        {"an unquoted attribute with a slash", "<a href=/x/>y</a>", "y"},
        {"an empty end tag and a bogus comment", "a</>b<!>c<?php x ?>d", "abcd"},
        {"an end tag with attributes", "<p>a</p class=x>b", "a\nb"},
        {"an unterminated attribute value", "a<b title=\"x>y", "a"},
        {"a table with text outside its cells", "<table>x<tr><td>a</td></tr></table>", "x\na\n"},
        {"a heading inside a heading", "<h1>a<h2>b</h2></h1>c", "a\nb\nc"},
        {"a nested body and html", "a<html><body>b</body></html>c", "abc"},
        {"a NUL in text", std::string("a\0b", 3), "ab"},
        {"a pre's first line feed", "<pre>\nx\n</pre>", "x\n"},
        {"upper-case tags", "<P>a</P><BR>b", "a\n\nb"},
        {"a frameset", "<frameset><frame></frameset>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plainText(c.html), c.text);
    }
}

TEST(HTMLImporterTest, DeepNestingIsReadAndTooManyTagsAreRefused) {
    std::string html;
    // Builds 20000 open tags, none of them closed, so the text lies 20000 levels down. A reader
    // that called itself once for each level would need as many nested calls here.
    for (int depth = 0; depth < 20000; ++depth) {
        html += "<div>";
    }
    html += "deep";
    EXPECT_EQ(plainText(html), "deep");
    // The same input with one tag more, 20001 in all, is refused as a whole: no text comes back,
    // not even the part before the last tag. Changing the importer's limit means changing the
    // loop's count with it.
    const auto refused = HTMLImporter::import(html + "<br>");
    EXPECT_FALSE(refused.text.has_value());
    EXPECT_FALSE(refused.errorDescription.empty());
}

TEST(HTMLImporterTest, BoldAndHeadingRuns) {
    const auto result = HTMLImporter::import("<h1>Title</h1>a <b>b<strong>c</strong></b> d");
    ASSERT_TRUE(result.text.has_value());
    // Neighbouring text with equal attributes makes one run: the b and the strong c inside it are
    // both bold at 12 points and join as "bc". The heading's line break belongs to the heading's
    // run, at 24 points, and not to the text after it.
    const std::vector<NSAttributedString::Run> runs{
        {"Title\n", {UIFont::systemFont(24, UIFont::Weight::bold), {}, {}}},
        {"a ", {UIFont::systemFont(12), {}, {}}},
        {"bc", {UIFont::systemFont(12, UIFont::Weight::bold), {}, {}}},
        {" d", {UIFont::systemFont(12), {}, {}}},
    };
    EXPECT_EQ(result.text->runs(), runs);
}

TEST(HTMLImporterTest, StrayEndTagsChangeNothing) {
    // The two spaces still collapse to one, so the stray pre end tag has not touched white space
    // handling, and the single run at the plain 12-point font shows the same for the bold and
    // heading tags.
    const auto result = HTMLImporter::import("</b></h2></pre>a  b");
    ASSERT_TRUE(result.text.has_value());
    const std::vector<NSAttributedString::Run> runs{{"a b", {UIFont::systemFont(12), {}, {}}}};
    EXPECT_EQ(result.text->runs(), runs);
}

TEST(HTMLImporterTest, BytesThatAreNotUtf8AreRefused) {
    // 0xE9 opens a sequence of three bytes and 0xC3 one of two, and in the first two strings
    // nothing follows them. The "caf" in front is not handed back: one bad byte refuses the whole
    // input.
    for (const std::string bytes : {"caf\xE9", "\xC3", "\xED\xA0\x80" /* a UTF-16 surrogate */}) {
        const auto result = HTMLImporter::import(bytes);
        EXPECT_FALSE(result.text.has_value());
        EXPECT_FALSE(result.errorDescription.empty());
    }
}

} // namespace
} // namespace platform
