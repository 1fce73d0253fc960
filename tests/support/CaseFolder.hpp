#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace support {

// An empty folder in the temporary directory for the running test case, named `prefix`, the
// process id and the case's name. A parameterised case is named "Case/param": its slash becomes a
// dash, so the case has one folder rather than one inside another left behind.
inline std::filesystem::path freshCaseFolder(std::string_view prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         (std::string(prefix) + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace support
