#pragma once

#include "check/VisibilityFinding.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvo::sim {

// The findings the visibility check lets pass, each with its reason: one a line,
//   RULE SCREEN VIEW REASON...
// RULE a rule's name, SCREEN a controller class, VIEW "#identifier" (the view or one of its
// ancestors on that screen) or a view type; either may be "*". Lines starting with '#' and blank
// lines are comments.
class VisibilityExceptions {
public:
    struct Entry {
        std::string rule;
        std::string screen;
        std::string view;
        std::string reason;
        int line = 0;
    };

    // The file's entries, or none with the error (a line without a reason, an unknown rule).
    static std::optional<VisibilityExceptions> load(const std::filesystem::path& file, std::string& error);
    static std::optional<VisibilityExceptions> parse(const std::string& text, std::string& error);

    // The entry that lets the finding pass, or nullptr.
    const Entry* covering(const VisibilityFinding& finding) const;

private:
    std::vector<Entry> entries_;
};

} // namespace orvo::sim
