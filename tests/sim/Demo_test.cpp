#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `orvo --demo` runs in a folder of its own: the demo service on loopback, a fresh installation,
// screenshots written to that folder.
class DemoRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("orvo-demo-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    int run(const std::string& arguments) {
        std::string command = "cd " + folder.string() + " && " + std::string(ORVO_BINARY_DIR) +
                              "/sim/orvo --demo " + arguments + " >out.txt 2>err.txt </dev/null";
        int status = std::system(command.c_str());
        out = readFile(folder / "out.txt");
        err = readFile(folder / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::string out;
    std::string err;
};

TEST_F(DemoRun, TheScriptShowsTheIntroductionSkipsItAndVisitsTheTabs) {
    const std::string script = std::string(ORVO_SOURCE_DIR) + "/tests/sim/demo.script";
    ASSERT_EQ(run("--script " + script), 0) << err;

    const auto introduction = out.find("[IntroductionViewController]");
    const auto pillars = out.find("[PillarViewController]");
    ASSERT_NE(introduction, std::string::npos) << out;
    ASSERT_NE(pillars, std::string::npos) << out;
    EXPECT_LT(introduction, pillars);
    EXPECT_NE(out.find("UILabel #intro.title \"Four channels, live\""), std::string::npos) << out;
    EXPECT_NE(out.find("First launch, setting NSUserDefault."), std::string::npos);
    EXPECT_NE(out.find("Not first launch."), std::string::npos) << "skipping selects the root again";

    std::set<std::string> shots;
    for (const char* name : {"demo-1-introduction.png", "demo-2-introduction-page-2.png", "demo-3-home.png",
                             "demo-4-live-event.png", "demo-5-live-tv.png", "demo-6-account.png",
                             "demo-7-news-pillar.png", "demo-8-short-video-pillar.png"}) {
        const std::string png = readFile(folder / name);
        ASSERT_GT(png.size(), 8u) << name;
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        shots.insert(png);
    }
    EXPECT_EQ(shots.size(), 8u) << "every step shows something else";
}

TEST_F(DemoRun, AKeptDataFolderMakesTheNextRunALaterLaunch) {
    const fs::path data = folder / "data";
    std::ofstream(folder / "first.script") << "quit\n";
    ASSERT_EQ(run("--data-dir " + data.string() + " --bundle-id tv.orvo.app.rc-orvo --script first.script"),
              0)
        << err;
    EXPECT_NE(out.find("First launch, setting NSUserDefault."), std::string::npos);

    std::ofstream(folder / "payload.json") << R"({"deepLink": "rc-orvoplus://open/live"})";
    std::ofstream(folder / "second.script") << "screen\n"
                                               "open rc-orvoplus://open/livetv\n"
                                               "push payload.json\n"
                                               "background\n"
                                               "foreground\n"
                                               "quit\n";
    ASSERT_EQ(run("--data-dir " + data.string() + " --bundle-id tv.orvo.app.rc-orvo --script second.script"),
              0)
        << err;
    EXPECT_NE(out.find("Not first launch."), std::string::npos);
    EXPECT_NE(out.find("[PillarViewController]"), std::string::npos) << out;
    EXPECT_NE(out.find("urlPath :livetv"), std::string::npos) << out;
    EXPECT_NE(out.find("didReceive userInfo :{\"deepLink\":\"rc-orvoplus://open/live\"}"), std::string::npos)
        << out;
}

TEST_F(DemoRun, APushGoesThroughTheServiceExtensionAndAChatLineIsPosted) {
    std::ofstream(folder / "payload.json")
        << R"({"aps":{"mutable-content":1,"alert":{"title":"Orvo"}},"qg":{"id":"n-9","title":"Live now"}})";
    std::ofstream(folder / "script.txt") << "push payload.json\n"
                                            "chat-post chat1 {\"u\":\"rina\",\"m\":\"Halo\",\"i\":\"\"}\n"
                                            "quit\n";
    ASSERT_EQ(run("--script script.txt"), 0) << err;
    EXPECT_NE(out.find("\"alert\":{\"title\":\"Live now\"}"), std::string::npos)
        << "the app gets the payload as the extension rewrote it\n"
        << out;
    EXPECT_NE(out.find("posted to chat1 at "), std::string::npos) << out;
}

struct DemoErrorCase {
    const char* name;
    const char* arguments;
    const char* script;
    int status;
    const char* error;
};

class DemoErrors : public DemoRun, public ::testing::WithParamInterface<DemoErrorCase> {};

TEST_P(DemoErrors, ReportsAndStops) {
    const DemoErrorCase& c = GetParam();
    std::ofstream(folder / "script.txt") << c.script;
    EXPECT_EQ(run(c.arguments), c.status) << err;
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoErrors,
    ::testing::Values(
        DemoErrorCase{"openWithoutAddress", "--script script.txt", "open\n", 1, "usage: open URL"},
        DemoErrorCase{"pushOfAMissingFile", "--script script.txt", "push nowhere.json\n", 1,
                      "cannot read payload: nowhere.json"},
        DemoErrorCase{"pushOfAList", "--script script.txt", "push script.txt\n", 1, "not a JSON object"},
        DemoErrorCase{"webMessageWithoutAWebView", "--script script.txt", "web-message backProfile {}\n", 1,
                      "no web view on screen"},
        DemoErrorCase{"webMessageWithoutBody", "--script script.txt", "web-message backProfile\n", 1,
                      "usage: web-message NAME BODY"},
        DemoErrorCase{"pickPhotoWithoutAPicker", "--script script.txt", "pick-photo sunset.png\n", 1,
                      "no photo picker on screen"},
        DemoErrorCase{"scanQRWithoutACamera", "--script script.txt",
                      "scan-qr " ORVO_SOURCE_DIR "/platform/device/fixtures/qr-promo.png\n", 1,
                      "no camera is running"},
        DemoErrorCase{"scanQROfNoPicture", "--script script.txt", "scan-qr script.txt\n", 1,
                      "not a PNG or JPEG picture"},
        DemoErrorCase{"chatPostOfNoObject", "--script script.txt", "chat-post chat1 [1]\n", 1,
                      "usage: chat-post COLLECTION JSON"},
        DemoErrorCase{"chatPostToABadCollection", "--script script.txt", "chat-post chat/../x {}\n", 1,
                      "not a collection name"},
        DemoErrorCase{"dataDirWithoutValue", "--data-dir", "", 2, "--data-dir needs a value"},
        DemoErrorCase{"galleryAndDemo", "--gallery", "", 2, "exclude each other"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
