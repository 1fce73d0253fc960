#pragma once

#include <string>
#include <vector>

namespace orvo::sim {

// One thing on screen a person cannot see, read or reach, found by the visibility check.
struct VisibilityFinding {
    // Which rule found it: fit, ellipsis, contrast, covered, overlap, reach, indicator, key or image.
    std::string rule;
    // The controller class whose view holds the view ("-" when none does).
    std::string screen;
    // The view: its type, identifier and text ("UILabel #title \"My List\"").
    std::string view;
    // What is wrong, in a few words.
    std::string detail;
    // The names an exception may give the view: its identifier and its ancestors' on the same
    // screen ("#title", "#navBar"), and its type name (an image's name for the image rule).
    std::vector<std::string> names;

    // "contrast: CatchUpViewController UILabel #title \"News\": 1.0:1, #ffffff on #ffffff"
    std::string describe() const { return rule + ": " + screen + " " + view + ": " + detail; }
};

} // namespace orvo::sim
