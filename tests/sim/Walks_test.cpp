// Every walk in tests/sim (*.script) runs as a person meets the app: from launch, on the virtual
// clock, with the visibility check strict (a finding the exceptions file does not let pass fails
// it), ending with `expect` lines that say where it ends. A walk with a golden file
// (golden/<walk>.sha256) also matches its screenshots byte for byte; refresh those with
//   ORVO_UPDATE_GOLDEN=1 ./sim_tests --gtest_filter='Walks/Walk.*/demo'
// and look at every picture before committing the hashes.
//
// Each walk writes the controller classes it reached to <build>/sim-screens/<walk>.screens; the
// coverage test reads them after every walk ran (in CI the test `sim_screen_coverage`).

#include "GoldenHashes.hpp"
#include "ScreenClasses.hpp"

#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include "support/ChildOutput.hpp"
#include "support/TusServerPeer.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sourceDir = ORVO_SOURCE_DIR;
const fs::path walksDir = sourceDir / "tests/sim";

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The walks' names (their file names without ".script"), in name order.
std::vector<std::string> walkNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(walksDir))
        if (entry.path().extension() == ".script")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The script's command lines, without comments and blank lines.
std::vector<std::string> commandLines(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        const auto begin = line.find_first_not_of(" \t\r");
        if (begin != std::string::npos && line[begin] != '#')
            lines.push_back(line.substr(begin));
    }
    return lines;
}

// Empty when the walk ends with `expect` lines (before its quit), one of them `expect top`.
std::string checkEnding(const std::string& script) {
    std::vector<std::string> lines = commandLines(script);
    if (!lines.empty() && lines.back().rfind("quit", 0) == 0)
        lines.pop_back();
    bool top = false;
    std::size_t expectations = 0;
    for (auto it = lines.rbegin(); it != lines.rend() && it->rfind("expect ", 0) == 0; ++it, ++expectations)
        top = top || it->rfind("expect top ", 0) == 0;
    if (expectations == 0 || !top)
        return "the walk does not end with `expect top CLASS` (and `expect text \"...\"`) lines saying where "
               "it ends";
    return {};
}

class Walk : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("orvo-walk-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::remove_all(folder);
        fs::create_directories(folder / "shots");
    }
    void TearDown() override {
        if (!keep)
            fs::remove_all(folder);
    }

    fs::path folder;
    bool keep = false;
};

TEST_P(Walk, RunsStrictFromLaunchAndEndsWhereItSays) {
    const std::string name = GetParam();
    const fs::path script = walksDir / (name + ".script");
    const std::string text = readWhole(script);
    EXPECT_EQ(checkEnding(text), "") << script;

    const bool gallery = name == "gallery";
    std::string mode = gallery ? "--gallery" : "--demo";
    // Uploads go to the tus server, as scripts/demo arranges.
    std::optional<support::TusServerPeer> uploads;
    if (!gallery) {
        uploads.emplace(folder / "uploads");
        ASSERT_TRUE(uploads->isRunning()) << uploads->error();
        mode += " --upload-port " + std::to_string(uploads->port());
    }
    const fs::path screens = orvo::test::screensReachedFolder();
    fs::create_directories(screens);
    fs::remove(screens / (name + ".screens"));
    // The walks name their files from the repository's folder.
    const std::string command =
        "cd '" + sourceDir.string() + "' && " + std::string(ORVO_BINARY_DIR) + "/sim/orvo " + mode +
        " --strict --script '" + script.string() + "' --screens-reached '" +
        (screens / (name + ".screens")).string() + "' --screenshots '" + (folder / "shots").string() +
        "' >'" + (folder / "out.txt").string() + "' 2>'" + (folder / "err.txt").string() + "' </dev/null";
    const int status = std::system(command.c_str());
    const std::string out = readWhole(folder / "out.txt");
    const std::string err = readWhole(folder / "err.txt");
    support::recordChildOutput(out);
    support::recordChildOutput(err);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << name << ".script failed; the end of its answers:\n"
        << out.substr(out.size() > 2000 ? out.size() - 2000 : 0) << "\nthe end of its errors:\n"
        << err.substr(err.size() > 4000 ? err.size() - 4000 : 0);

    const fs::path golden = walksDir / "golden" / (name + ".sha256");
    if (fs::exists(golden)) {
        EXPECT_EQ(orvo::test::compareWithGolden(folder / "shots", golden), "");
        if (std::getenv("ORVO_UPDATE_GOLDEN") || HasFailure()) {
            keep = true;
            std::cout << "screenshots kept in " << folder / "shots" << '\n';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, Walk, ::testing::ValuesIn(walkNames()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// Every screen of the app is reached by a walk from launch, but those listed in
// tests/sim/screens-not-walked.txt, each with the command that shows it or what is pending.
TEST(ScreenCoverage, EveryScreenOfTheAppIsReachedByAWalk) {
    if (const char* shards = std::getenv("GTEST_TOTAL_SHARDS"); shards && std::atoi(shards) > 1)
        GTEST_SKIP() << "the walks of the other shards may still run: sim_screen_coverage checks after them";
    const fs::path screens = orvo::test::screensReachedFolder();
    std::vector<std::string> reachedFiles;
    for (const std::string& walk : walkNames()) {
        const fs::path file = screens / (walk + ".screens");
        ASSERT_TRUE(fs::exists(file))
            << "no record of the walk " << walk << ": run the walks first (sim_tests)";
        reachedFiles.push_back(readWhole(file));
    }
    const orvo::test::ScreenCoverage coverage = orvo::test::screenCoverage(
        sourceDir / "Orvo", reachedFiles, readWhole(walksDir / "screens-not-walked.txt"));
    std::cout << coverage.summary();
    EXPECT_EQ(coverage.listProblems, "");
    EXPECT_TRUE(coverage.unreached.empty())
        << "screens no walk reaches (walk to them from launch, or list them "
           "with the command that shows them):\n  "
        << ::testing::PrintToString(coverage.unreached);
}

} // namespace
