/*
 * Checks how setLabelHighlight splits a label's text into runs: the characters in the range turn
 * white, the rest keep only the font, and the plain text stays the same.
 */
#include "Core/Network/LabelHighlight.hpp"

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orvo {
namespace {

using TextRun = platform::NSAttributedString::Run;

TEST(LabelHighlightTest, RangeIsWhiteAndTheWholeTextTakesTheFont) {
    const platform::UIFont font = platform::UIFont::systemFont(14);
    const platform::TextAttributes plain{font, std::nullopt, std::nullopt};
    const platform::TextAttributes white{font, platform::UIColor::white(), std::nullopt};
    // The text has 15 characters and a range is a start and a length. {4, 3} covers " 62" with its
    // leading space; {8, 99} would end at 107 and is cut to the 7 characters left. An empty range
    // or one starting past the end must give a single run, not a split one.
    const struct {
        const char* label;
        platform::TextRange range;
        std::vector<TextRun> runs;
    } cases[] = {
        {"middle", {4, 3}, {{"Kode", plain}, {" 62", white}, {" dikirim", plain}}},
        {"start", {0, 4}, {{"Kode", white}, {" 62 dikirim", plain}}},
        {"empty range", {4, 0}, {{"Kode 62 dikirim", plain}}},
        {"past the end is clamped", {8, 99}, {{"Kode 62 ", plain}, {"dikirim", white}}},
        {"starting past the end", {40, 2}, {{"Kode 62 dikirim", plain}}},
    };
    for (const auto& c : cases) {
        platform::UILabel label;
        setLabelHighlight(label, "Kode 62 dikirim", font, c.range);
        // The attributed text is dereferenced on the next line, so a label without one has to stop
        // the test here.
        ASSERT_TRUE(label.attributedText()) << c.label;
        EXPECT_EQ(label.attributedText()->runs(), c.runs) << c.label;
        EXPECT_EQ(label.text(), "Kode 62 dikirim") << c.label;
    }
}

} // namespace
} // namespace orvo
