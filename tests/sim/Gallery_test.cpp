// Runs the interface kit's gallery script in the simulator shell and compares each screenshot with
// its committed SHA-256 in golden/gallery.sha256.
//
// After a deliberate change to how the kit's views look, refresh the hashes with
//   ORVO_UPDATE_GOLDEN=1 ./sim_tests --gtest_filter='Gallery.*'
// look at the new screenshots (the test prints the folder it keeps them in), and commit the file.

#include "GoldenHashes.hpp"

#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include "support/ChildOutput.hpp"
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path sourceDir = ORVO_SOURCE_DIR;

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

    const std::string differences =
        orvo::test::compareWithGolden(folder, sourceDir / "tests/sim/golden/gallery.sha256");
    EXPECT_EQ(differences, "") << "screenshots kept in " << folder;
    if (!HasFailure() && !std::getenv("ORVO_UPDATE_GOLDEN"))
        fs::remove_all(folder);
}

} // namespace
