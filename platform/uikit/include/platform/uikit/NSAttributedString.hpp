#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The attributes of a run of text. Absent values fall back to the view's own font and colour.
struct TextAttributes {
    std::optional<UIFont> font;
    std::optional<UIColor> foregroundColor;
    std::optional<UIColor> backgroundColor;
    // The address a run links to (a text view lets a person tap it).
    std::optional<std::string> link;
    // Points the run is raised above the line's baseline (negative: lowered).
    std::optional<double> baselineOffset;
    // Points added between the run's characters (negative: drawn closer), counted when the text is
    // measured as when it is drawn.
    std::optional<double> kern;
    bool operator==(const TextAttributes&) const = default;
};

// Text made of runs, each with its own attributes.
class NSAttributedString {
public:
    struct Run {
        std::string text;
        TextAttributes attributes;
        bool operator==(const Run&) const = default;
    };

    NSAttributedString() = default;
    explicit NSAttributedString(std::string text, TextAttributes attributes = {});

    void append(const NSAttributedString& other);
    const std::vector<Run>& runs() const { return runs_; }
    // The plain text of all runs.
    std::string string() const;
    bool empty() const;

    bool operator==(const NSAttributedString&) const = default;

private:
    std::vector<Run> runs_;
};

using NSMutableAttributedString = NSAttributedString;

} // namespace platform
