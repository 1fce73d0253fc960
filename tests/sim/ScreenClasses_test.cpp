/*
 * Runs screenCoverage on headers written to a temporary folder and checks the sets, the list's
 * problems and the start of the summary.
 */
#include "ScreenClasses.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A small app: a base screen with two screens on it, a pager, a plain class, and a list of screens
// shown otherwise.
TEST(ScreenCoverageCount, CountsSubclassesForTheirBaseAndFailsOnAScreenNoWalkReaches) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path app = fs::temp_directory_path() / ("orvo-screen-classes-" + std::to_string(::getpid()));
    fs::create_directories(app / "UI");
    // Each stream is a temporary, closed at the end of its statement, so the headers are complete
    // before they are read.
    std::ofstream(app / "UI/Base.hpp") << "class BaseScreen : public platform::UIViewController {};\n"
                                          "class HomeScreen final : public BaseScreen, public Delegate {};\n"
                                          "class NewsScreen : public BaseScreen {};\n";
    std::ofstream(app / "UI/Pager.hpp")
        << "class Pager : public virtual platform::UIPageViewController {\n};\n"
           "class Helper : public Object {};\n";
    std::ofstream(app / "UI/Splash.hpp") << "class SplashScreen : public platform::UIViewController {};\n";

    // PillarViewController is in no header here, so the record's line for it must change nothing.
    const auto coverage = orvo::test::screenCoverage(app, {"PillarViewController\nHomeScreen\n"},
                                                     "# comment\n"
                                                     "SplashScreen  the launch screen\n"
                                                     "Pager\n"
                                                     "Helper  not a screen\n");
    fs::remove_all(app);
    EXPECT_EQ(coverage.screens,
              (std::set<std::string>{"BaseScreen", "HomeScreen", "NewsScreen", "Pager", "SplashScreen"}));
    EXPECT_EQ(coverage.reached, (std::set<std::string>{"BaseScreen", "HomeScreen"}));
    // Pager stays unreached although it is listed, because its line gives no reason.
    EXPECT_EQ(coverage.unreached, (std::set<std::string>{"NewsScreen", "Pager"}));
    EXPECT_EQ(coverage.listProblems,
              "3: Pager needs the command that shows it\n4: Helper is no screen of the app\n");
    // The 42 characters end inside "listed": 2 reached, 1 listed and 2 unreached make the 5
    // screens.
    EXPECT_EQ(coverage.summary().substr(0, 42), "screens reached by the walks: 2 / 5 (1 lis");
}

} // namespace
