/*
 * Keeps styled text as a list of runs, each a piece of text with one set of attributes.
 */
#include "platform/uikit/NSAttributedString.hpp"

namespace platform {

NSAttributedString::NSAttributedString(std::string text, TextAttributes attributes) {
    if (!text.empty())
        runs_.push_back({std::move(text), std::move(attributes)});
}

void NSAttributedString::append(const NSAttributedString& other) {
    for (const Run& run : other.runs_) {
        // Equal neighbours merge, so appending "b" to "a" in the same style leaves one run, "ab";
        // a differing style starts a new run.
        if (!runs_.empty() && runs_.back().attributes == run.attributes)
            runs_.back().text += run.text;
        else
            runs_.push_back(run);
    }
}

std::string NSAttributedString::string() const {
    std::string text;
    for (const Run& run : runs_)
        text += run.text;
    return text;
}

bool NSAttributedString::empty() const {
    for (const Run& run : runs_)
        if (!run.text.empty())
            return false;
    return true;
}

} // namespace platform
