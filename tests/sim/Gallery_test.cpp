// Runs the interface kit's gallery script in the simulator shell and compares each screenshot with
// its committed SHA-256 in golden/gallery.sha256.
//
// After a deliberate change to how the kit's views look, refresh the hashes with
//   ORVO_UPDATE_GOLDEN=1 ./sim_tests --gtest_filter='Gallery.*'
// look at the new screenshots (the test prints the folder it keeps them in), and commit the file.

#include "platform/foundation/SHA256.hpp"

#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include "support/ChildOutput.hpp"
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path sourceDir = ORVO_SOURCE_DIR;
const fs::path goldenFile = sourceDir / "tests/sim/golden/gallery.sha256";

// name -> hash, from lines "HASH  NAME".
std::map<std::string, std::string> readHashes(const fs::path& path) {
    std::map<std::string, std::string> hashes;
    std::ifstream in(path);
    std::string hash, name;
    while (in >> hash >> name)
        hashes[name] = hash;
    return hashes;
}

std::string hexText(const platform::Data& data) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : data) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string sha256Of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return hexText(platform::sha256(bytes.str()));
}

TEST(Gallery, ScriptedRunMatchesTheGoldenScreenshots) {
    fs::path folder = fs::temp_directory_path() / ("orvo-gallery-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string command =
        "cd '" + folder.string() + "' && " + std::string(ORVO_BINARY_DIR) + "/sim/orvo --gallery --script '" +
        (sourceDir / "tests/sim/gallery.script").string() + "' >out.txt 2>err.txt </dev/null";
    int status = std::system(command.c_str());
    std::ifstream err(folder / "err.txt");
    std::stringstream errors;
    errors << err.rdbuf();
    support::recordChildOutput(errors.str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors.str();

    std::map<std::string, std::string> actual;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png")
            actual[entry.path().filename().string()] = sha256Of(entry.path());
    ASSERT_FALSE(actual.empty());

    if (std::getenv("ORVO_UPDATE_GOLDEN")) {
        std::ofstream out(goldenFile);
        for (const auto& [name, hash] : actual)
            out << hash << "  " << name << '\n';
        std::cout << "golden hashes written; screenshots kept in " << folder << '\n';
        return;
    }
    EXPECT_EQ(actual, readHashes(goldenFile)) << "screenshots kept in " << folder;
    if (!HasFailure())
        fs::remove_all(folder);
}

} // namespace
