#pragma once

#include "TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvo::testing {

// One of the short-video answer bodies the demo service ships (and serves to the simulator).
inline std::string shortVideoBody(const std::string& name) {
    std::ifstream file(std::filesystem::path(ORVO_SOURCE_DIR) / "demo-service/fixtures/bodies/short-video" /
                       name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace orvo::testing
