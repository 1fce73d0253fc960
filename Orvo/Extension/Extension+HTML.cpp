/*
 * Turns HTML into styled or plain text through the platform's importer, and sets a piece of
 * existing styled text in bold. htmlToString goes through htmlToAttributedString, so a failed
 * import prints its reason there too. setBold needs no import: it finds a range and rebuilds the
 * text run by run.
 */
#include "Extension/Extension+HTML.hpp"

#include "platform/foundation/Characters.hpp"
#include "platform/uikit/HTMLImporter.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

namespace {

platform::UIFont boldFont() {
    return platform::UIFont::named("HelveticaNeue-Bold", 12).value_or(platform::UIFont::systemFont(12));
}

} // namespace

std::optional<platform::NSAttributedString> htmlToAttributedString(std::string_view html) {
    auto imported = platform::HTMLImporter::import(html);
    if (!imported.text) {
        std::printf("%s\n", imported.errorDescription.c_str());
    }
    return std::move(imported.text);
}

std::string htmlToString(std::string_view html) {
    const auto text = htmlToAttributedString(html);
    return text ? text->string() : std::string();
}

void setBold(platform::NSMutableAttributedString& text, std::string_view piece) {
    const auto range = platform::rangeIgnoringCase(text.string(), piece);
    if (!range) {
        return;
    }
    // Rebuild the runs, giving the bytes inside the range the bold font.
    const std::size_t start = range->location;
    const std::size_t end = range->location + range->length;
    platform::NSMutableAttributedString result;
    std::size_t offset = 0;
    for (const auto& run : text.runs()) {
        const std::size_t runEnd = offset + run.text.size();
        // Clamping both ends to the run's own span lets one rule cut every run. For a range from 3
        // to 8, a run over 0 to 5 is cut at 3 and 5, and a run over 5 to 12 at 5 and 8; a run
        // outside the range gets an empty bold part.
        const std::size_t boldStart = std::clamp(start, offset, runEnd);
        const std::size_t boldEnd = std::clamp(end, offset, runEnd);
        // Only the font is replaced; the run's other attributes carry over.
        auto bold = run.attributes;
        bold.font = boldFont();
        result.append(platform::NSAttributedString(run.text.substr(0, boldStart - offset), run.attributes));
        result.append(
            platform::NSAttributedString(run.text.substr(boldStart - offset, boldEnd - boldStart), bold));
        result.append(platform::NSAttributedString(run.text.substr(boldEnd - offset), run.attributes));
        offset = runEnd;
    }
    text = std::move(result);
}

} // namespace orvo
