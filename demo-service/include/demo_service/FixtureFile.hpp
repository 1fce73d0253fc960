#pragma once

#include "demo_service/RequestPattern.hpp"
#include "demo_service/Response.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace demo_service {

// One route read from a fixture file. The body of a `bodyFile` answer is read when it is served.
struct FixtureRoute {
    RequestPattern pattern;
    Response response;
    std::optional<std::filesystem::path> bodyFile;
    std::filesystem::path source; // the fixture file it came from
};

// The fixture file format (demo-service/README.md).
struct FixtureFile {
    // Parses one file's text into routes appended to `into`; `source` names the file in errors and
    // anchors its body files. Returns an error naming the file and what is wrong, or nothing.
    static std::optional<std::string> parse(const std::string& text, const std::filesystem::path& source,
                                            std::vector<FixtureRoute>& into);
};

} // namespace demo_service
