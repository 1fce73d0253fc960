/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "support/TestSandbox.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {

TestSandbox::TestSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvo-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    path_ = pattern;
}

TestSandbox::~TestSandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace support
