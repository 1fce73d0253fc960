#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include "demo_service/DemoService.hpp"
#include "support/CaseFolder.hpp"
#include "support/ChildOutput.hpp"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
    void SetUp() override { folder = support::freshCaseFolder("orvo-demo-test-"); }
    void TearDown() override {
        if (!keep)
            fs::remove_all(folder);
    }

    int run(const std::string& arguments) {
        std::string command = "cd " + folder.string() + " && " + std::string(ORVO_BINARY_DIR) +
                              "/sim/orvo --demo " + arguments + " >out.txt 2>err.txt </dev/null";
        int status = std::system(command.c_str());
        out = readFile(folder / "out.txt");
        err = readFile(folder / "err.txt");
        support::recordChildOutput(out);
        support::recordChildOutput(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    bool keep = false;
    std::string out;
    std::string err;
};

// The first launch: the introduction, a page turned, then the pillar container. (The whole walk of
// tests/sim/demo.script, with its golden screenshots, runs in Walks_test.cpp.)
TEST_F(DemoRun, TheFirstLaunchShowsTheIntroductionThenThePillars) {
    std::ofstream(folder / "first.script") << "screen\n"
                                              "scroll #intro.swipe -390 0\n"
                                              "screen\n"
                                              "tap Skip\n"
                                              "screen\n"
                                              "quit\n";
    ASSERT_EQ(run("--script first.script"), 0) << err;

    const auto introduction = out.find("[IntroductionViewController]");
    const auto pillars = out.find("[PillarViewController]");
    ASSERT_NE(introduction, std::string::npos) << out;
    ASSERT_NE(pillars, std::string::npos) << out;
    EXPECT_LT(introduction, pillars);
    EXPECT_NE(out.find("UILabel #intro.title \"Four channels, live\""), std::string::npos) << out;
    // The first page's body wraps onto the lines it needs, like the others.
    EXPECT_NE(
        out.find("UILabel #intro.body \"Watch Orvo, Kavi, Pelo and Varo live, with the programme guide and "
                 "catch-up of the past week.\" (24,631 342x53)"),
        std::string::npos)
        << out;
    // A leftward swipe turns the page and the dots follow it.
    EXPECT_NE(out.find("UIPageControl #intro.pages \"page 2 of 3\""), std::string::npos) << out;
    EXPECT_NE(err.find("First launch, setting NSUserDefault."), std::string::npos);
    EXPECT_NE(err.find("Not first launch."), std::string::npos) << "skipping selects the root again";
    EXPECT_EQ(out.find("First launch"), std::string::npos) << "the app's lines stay off the answers";
}

TEST_F(DemoRun, AKeptDataFolderMakesTheNextRunALaterLaunch) {
    const fs::path data = folder / "data";
    std::ofstream(folder / "first.script") << "quit\n";
    ASSERT_EQ(run("--data-dir " + data.string() + " --bundle-id tv.orvo.app.rc-orvo --script first.script"),
              0)
        << err;
    EXPECT_NE(err.find("First launch, setting NSUserDefault."), std::string::npos);

    std::ofstream(folder / "payload.json")
        << R"({"deepLink": "rc-orvoplus://open/live", "data": {"otp": "otp-SECRET", "access_token": "pw-SECRET"}})";
    std::ofstream(folder / "second.script") << "screen\n"
                                               "open rc-orvoplus://open/livetv\n"
                                               "push payload.json\n"
                                               "background\n"
                                               "foreground\n"
                                               "quit\n";
    ASSERT_EQ(run("--data-dir " + data.string() + " --bundle-id tv.orvo.app.rc-orvo --script second.script"),
              0)
        << err;
    EXPECT_NE(err.find("Not first launch."), std::string::npos);
    EXPECT_NE(out.find("[PillarViewController]"), std::string::npos) << out;
    EXPECT_NE(err.find("urlPath :livetv"), std::string::npos) << err;
    // The payload is printed with its secrets masked (the secrets scan reads this output too).
    EXPECT_NE(err.find(R"(didReceive userInfo :{"deepLink":"rc-orvoplus://open/live","data":{"otp":"***",)"
                       R"("access_token":"***"}})"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("-SECRET"), std::string::npos);
    EXPECT_EQ(out.find("-SECRET"), std::string::npos);
}

// A launch can use a demo service that is already running (the start-up benchmark times the app
// alone that way): it starts none of its own and sends its requests to that one.
TEST_F(DemoRun, UsesADemoServiceAlreadyRunningWhenGivenItsPorts) {
    demo_service::DemoService::Options options;
    options.stateDir = fs::temp_directory_path() / ("orvo-demo-service-" + std::to_string(::getuid()));
    demo_service::DemoService service(options);
    ASSERT_EQ(service.start(), std::nullopt);
    std::ofstream(folder / "script.txt") << "tap Skip\nscreen\nquit\n";
    const std::string ports = std::to_string(service.httpsPort()) + "," + std::to_string(service.httpPort());
    ASSERT_EQ(run("--service-ports " + ports + " --script script.txt"), 0) << err;
    EXPECT_NE(out.find("[PillarViewController]"), std::string::npos) << out;
    EXPECT_FALSE(service.requests().empty());
    service.stop();
}

// Every command that follows a link waits for the route the app scheduled and says where it led,
// so the next command sees the new screen without a `wait`.
// The monkey walk: seeded random taps, swipes, back, links and trips to the background over the
// whole app, the visibility check strict on every new screen. A crash, a sanitizer report, a hang,
// a visibility finding the exceptions file does not let pass or a screen with no way on or back
// fails the run; the seed and the printed steps replay it (`monkey SEED STEPS` in a script after
// `tap Skip`). One case a seed of 2,000 steps (about 100 CPU s on the sanitizer build), listed one
// after another so that gtest's sharding gives each seed a walk shard of its own.
class MonkeyWalk : public DemoRun, public ::testing::WithParamInterface<int> {};

TEST_P(MonkeyWalk, WalksItsSeedWithoutAFinding) {
    constexpr int steps = 2000;
    const int seed = GetParam();
    std::ofstream(folder / "monkey.script") << "tap Skip\nmonkey " << seed << " " << steps << "\nquit\n";
    const int status = run("--strict --script monkey.script");
    EXPECT_EQ(status, 0) << "seed " << seed << ", replay its steps from the log:\n"
                         << err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
    EXPECT_NE(
        out.find("monkey: " + std::to_string(steps) + " steps of seed " + std::to_string(seed) + " done"),
        std::string::npos)
        << out;
    const auto summary = out.find("monkey: ");
    std::cout << (summary == std::string::npos ? out : out.substr(summary)) << std::flush;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyWalk, ::testing::Values(2, 3, 21));

TEST_F(DemoRun, LinksSettleBeforeTheNextCommandAndSayWhereTheyLed) {
    std::ofstream(folder / "links.script") << "tap Skip\n"
                                              "open orvoplus://orvo/zapmenuhome\n"
                                              "screen\n"
                                              "open orvoplus://orvo/nonsense\n"
                                              "open otherapp://orvo/news\n"
                                              "open-universal https://www.orvo.example/news\n"
                                              "open-universal mailto:someone@orvo.example\n"
                                              "tap #pill.games\n"
                                              "tap #pill.video\n"
                                              "tap #pillar.search\n"
                                              "screen\n"
                                              "back\n"
                                              "screen\n"
                                              "quit\n";
    ASSERT_EQ(run("--script links.script"), 0) << err;

    // The short-video route runs half a second after the link; `screen` right after shows it.
    const auto zap = out.find("now: PillarViewController[ZAP] › TabBarTalentViewController[Home]");
    ASSERT_NE(zap, std::string::npos) << out;
    const auto outline = out.find("UIWindow", zap);
    ASSERT_NE(outline, std::string::npos) << out;
    EXPECT_NE(out.find("[TabBarTalentViewController]", outline), std::string::npos) << out;
    EXPECT_NE(out.find("UIButton #pillar.search", outline), std::string::npos) << "the pillar's header stays";

    for (const char* said : {"no router took orvoplus://orvo/nonsense (no route \"nonsense\")",
                             "no router took otherapp://orvo/news (not a link of the app's scheme)",
                             "now: PillarViewController[News+] › TrendingWebViewController",
                             "no router took mailto:someone@orvo.example (not a web address)",
                             "opened outside the app: https://"}) {
        EXPECT_NE(out.find(said), std::string::npos) << said << "\n" << out;
    }

    // `back` finds the way back from the search screen pushed inside the pillar container.
    const auto search = out.find("[ExploreSearchViewController]");
    ASSERT_NE(search, std::string::npos) << out;
    const std::string last = out.substr(out.rfind("UIWindow"));
    EXPECT_EQ(last.find("[ExploreSearchViewController]"), std::string::npos) << last;
    EXPECT_NE(last.find("[HomeNewViewController]"), std::string::npos) << last;
}

TEST_F(DemoRun, AColdStartFromANotificationFollowsItsLink) {
    const fs::path data = folder / "data";
    std::ofstream(folder / "first.script") << "quit\n";
    ASSERT_EQ(run("--data-dir " + data.string() + " --script first.script"), 0) << err;

    std::ofstream(folder / "payload.json") << R"({"deepLink": "orvoplus://orvo/zapmenuhome"})";
    std::ofstream(folder / "second.script") << "screen\nquit\n";
    ASSERT_EQ(run("--data-dir " + data.string() + " --launch-push payload.json --script second.script"), 0)
        << err;
    EXPECT_EQ(out.find("now: PillarViewController[ZAP]"), 0u) << out;
    EXPECT_NE(out.find("[TabBarTalentViewController]"), std::string::npos) << out;
}

TEST_F(DemoRun, APushWithADeepLinkFollowsIt) {
    std::ofstream(folder / "payload.json")
        << R"({"deepLink": "orvoplus://orvo/zapmenuhome", "title": "New"})";
    std::ofstream(folder / "push.script") << "tap Skip\npush payload.json\nquit\n";
    ASSERT_EQ(run("--script push.script"), 0) << err;
    EXPECT_NE(out.find("now: PillarViewController[ZAP]"), std::string::npos) << out;
}

TEST_F(DemoRun, APushGoesThroughTheServiceExtensionAndAChatLineIsPosted) {
    std::ofstream(folder / "payload.json")
        << R"({"aps":{"mutable-content":1,"alert":{"title":"Orvo"}},"qg":{"id":"n-9","title":"Live now","body":"Final"}})";
    std::ofstream(folder / "script.txt") << "push payload.json\n"
                                            "chat-post chat1 {\"u\":\"rina\",\"m\":\"Halo\",\"i\":\"\"}\n"
                                            "quit\n";
    ASSERT_EQ(run("--script script.txt"), 0) << err;
    // Only the extension adds a body: the app prints the payload as it rewrote it, its texts masked.
    EXPECT_NE(err.find(R"("alert":{"title":"***","body":"***"})"), std::string::npos)
        << "the app gets the payload as the extension rewrote it\n"
        << err;
    EXPECT_EQ(err.find("Live now"), std::string::npos) << err;
    EXPECT_NE(out.find("posted to chat1 at "), std::string::npos) << out;
}

// A library photo picked for the profile picture goes up to the service as the new photo.
TEST_F(DemoRun, APhotoPickedForTheProfileIsUploaded) {
    std::ofstream(folder / "photo.script") << "tap Skip\n"
                                              "open orvoplus://orvo/login\n"
                                              "tap #login.emailPhone\n"
                                              "type viewer@orvo.example\n"
                                              "tap #login.password\n"
                                              "type new-password-1\n"
                                              "tap #login.button\n"
                                              "wait 3\n"
                                              "tap Account\n"
                                              "wait 1\n"
                                              "tap \"Demo Viewer\"\n"
                                              "wait 2\n"
                                              "tap #editProfile.changePhoto\n"
                                              "tap Gallery\n"
                                              "pick-photo sunset.png\n"
                                              "wait 2\n"
                                              "screen\n"
                                              "quit\n";
    ASSERT_EQ(run("--script photo.script"), 0) << err;
    const std::string all = out + err;
    EXPECT_NE(all.find("Response: 200 POST https://api.orvo.example/api/v1/user/photo"), std::string::npos)
        << all;
    EXPECT_NE(out.find("#editProfile.photo"), std::string::npos) << "the editor is still shown\n" << out;
}

// The web page's bridge and policy, and the QR scanner, driven by the script commands: a message
// the page accepts (the back message pops it), one from another site ignored, a share link turned
// into the share sheet, and a fixture picture read by the scanner's camera.
TEST_F(DemoRun, WebMessagesNavigationsAndAScannedCodeReachTheirScreens) {
    std::ofstream(folder / "web.script")
        << "tap Skip\n"
           "open orvoplus://orvo/login\n"
           "tap #login.emailPhone\n"
           "type viewer@orvo.example\n"
           "tap #login.password\n"
           "type new-password-1\n"
           "tap #login.button\n"
           "wait 3\n"
           "open orvoplus://orvo/qrcode\n"
           "scan-qr " ORVO_SOURCE_DIR "/platform/device/fixtures/scan-top-left.png\n"
           "wait 1\n"
           "screen\n"
           "open-universal https://www.orvo.example/terms-&-conditions\n"
           "wait 1\n"
           "web-message --from https://elsewhere.example backProfile {}\n"
           "screen\n"
           "web-message backProfile {}\n"
           "screen\n"
           "open-universal https://www.orvo.example/faq\n"
           "wait 1\n"
           "web-navigate whatsapp://send?text=Hello\n"
           "screen\n"
           "quit\n";
    ASSERT_EQ(run("--script web.script"), 0) << err;

    std::vector<std::string> screens;
    for (auto at = out.find("UIWindow"); at != std::string::npos;) {
        const auto next = out.find("\nUIWindow", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next == std::string::npos ? next : next + 1;
    }
    ASSERT_EQ(screens.size(), 4u) << out;
    EXPECT_NE(out.find("read ORVO-SCAN-2026"), std::string::npos) << out;
    EXPECT_NE(screens[0].find("[WebViewController]"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("Orvo Festival Pass"), std::string::npos) << "the page of the scanned code\n"
                                                                        << screens[0];
    EXPECT_NE(
        out.find("ignored: script message \"backProfile\" dropped: origin \"https://elsewhere.example\""),
        std::string::npos)
        << out;
    EXPECT_NE(screens[1].find("Terms & Conditions"), std::string::npos)
        << "the foreign message changed nothing\n"
        << screens[1];
    EXPECT_EQ(screens[2].find("Terms & Conditions"), std::string::npos)
        << "the page's own message popped it\n"
        << screens[2];
    EXPECT_NE(screens[3].find("[UIActivityViewController]"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("\"Hello\""), std::string::npos) << screens[3];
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
        DemoErrorCase{"galleryAndDemo", "--gallery", "", 2, "exclude each other"},
        DemoErrorCase{"servicePortsWithoutValue", "--service-ports", "", 2, "--service-ports needs a value"},
        DemoErrorCase{"servicePortsOne", "--service-ports 8443", "", 2, "needs two ports: HTTPS,HTTP"},
        DemoErrorCase{"servicePortsOutOfRange", "--service-ports 8443,70000", "", 2,
                      "needs two ports: HTTPS,HTTP"},
        DemoErrorCase{"servicePortsNotNumbers", "--service-ports a,b", "", 2, "needs two ports: HTTPS,HTTP"},
        DemoErrorCase{"launchPushOfAMissingFile", "--launch-push nowhere.json", "", 2,
                      "cannot read payload: nowhere.json"},
        DemoErrorCase{"waitForever", "--script script.txt", "wait inf\n", 1, "usage: wait SECONDS"},
        DemoErrorCase{"waitBeyondTenMinutes", "--script script.txt", "wait 601\n", 1, "usage: wait SECONDS"}),
    [](const auto& info) { return std::string(info.param.name); });

// The episode, extra and clip links open the player detail page: the fixture's title and
// description, the programme's three lists as tabs (the item's own tab shown) and its related
// programmes.
TEST_F(DemoRun, ContentLinksOpenThePlayerDetailPageWithItsTabs) {
    // Each page is looked at twice: as it opens, and scrolled down to the related programmes below
    // the lists.
    std::ofstream(folder / "detail.script") << "tap Skip\n"
                                               "open orvoplus://orvo/episode?content_id=5\n"
                                               "screen\n"
                                               "scroll #playerDetail.scroll 0 -1200\n"
                                               "screen\n"
                                               "back\n"
                                               "open orvoplus://orvo/extra?content_id=14\n"
                                               "screen\n"
                                               "scroll #playerDetail.scroll 0 -1200\n"
                                               "screen\n"
                                               "back\n"
                                               "open orvoplus://orvo/clip?content_id=23\n"
                                               "screen\n"
                                               "scroll #playerDetail.scroll 0 -1200\n"
                                               "screen\n"
                                               "quit\n";
    ASSERT_EQ(run("--script detail.script"), 0) << err;

    struct Page {
        const char* title;
        const char* description;
        const char* firstOfItsList;
    };
    // The episode page's column is the tallest (its list makes it 1,143 points): the scroll still
    // reaches the related row below it.
    const Page pages[] = {
        {"Harbour Lights: Episode 5", "The storm reaches the harbour", "Harbour Lights: Episode 1"},
        {"Harbour Lights: Behind the Scenes", "filmed in a water tank", "Harbour Lights: Behind the scenes"},
        {"Harbour Lights: The Rescue", "Two minutes from the rescue at sea.",
         "Harbour Lights: The storm scene"},
    };
    std::size_t from = 0;
    const auto nextOutline = [&]() -> std::string {
        const auto outline = out.find("UIWindow", from);
        if (outline == std::string::npos) {
            return "";
        }
        const auto end = out.find("now:", outline);
        from = outline + 1;
        return out.substr(outline, end == std::string::npos ? std::string::npos : end - outline);
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.title);
        const std::string screen = nextOutline();
        ASSERT_FALSE(screen.empty()) << out;
        const std::string scrolled = nextOutline();
        ASSERT_FALSE(scrolled.empty()) << out;
        EXPECT_NE(screen.find("UILabel #playerDetail.title \"" + std::string(page.title) + "\""),
                  std::string::npos)
            << screen;
        EXPECT_NE(screen.find(page.description), std::string::npos) << screen;
        for (const char* tab : {"\"Episode\"", "\"Extras\"", "\"Clips\""}) {
            EXPECT_NE(screen.find(tab), std::string::npos) << tab << "\n" << screen;
        }
        EXPECT_NE(screen.find(page.firstOfItsList), std::string::npos) << screen;
        EXPECT_NE(scrolled.find("\"Related Program\""), std::string::npos) << scrolled;
        EXPECT_NE(scrolled.find("SliderCollectionCell"), std::string::npos) << scrolled;
    }
}

// The main player shows in the outline (its item, time and play state), and an episode left by
// the navigation's back (a person's edge swipe) posts its watch position once.
TEST_F(DemoRun, TheOutlineShowsTheMainPlayerAndLeavingAnEpisodePostsItsPosition) {
    std::ofstream(folder / "player.script") << "tap Skip\n"
                                               "open orvoplus://orvo/episode?content_id=5\n"
                                               "wait 8\n"
                                               "screen\n"
                                               "back\n"
                                               "wait 1\n"
                                               "tap \"Live TV\"\n"
                                               "wait 2\n"
                                               "screen\n"
                                               "quit\n";
    ASSERT_EQ(run("--script player.script"), 0) << err;
    const std::string all = out + err;
    const std::regex posts("Request: POST https://api\\.orvo\\.example/api/v1/history");
    EXPECT_EQ(std::distance(std::sregex_iterator(all.begin(), all.end(), posts), std::sregex_iterator()), 1)
        << all;

    const auto episode = out.find("[PlayerDetailViewController]");
    ASSERT_NE(episode, std::string::npos) << out;
    const auto liveTv = out.find("[LiveTVViewController]", episode);
    ASSERT_NE(liveTv, std::string::npos) << out;
    const std::string episodeOutline = out.substr(episode, liveTv - episode);
    EXPECT_TRUE(std::regex_search(episodeOutline,
                                  std::regex("players:\nplayer https://\\S+ readyToPlay [0-9.]+/[0-9.]+ s "
                                             "rate 1 playing")))
        << episodeOutline;
    EXPECT_TRUE(std::regex_search(out.substr(liveTv),
                                  std::regex("players:\nplayer https://\\S+ readyToPlay [0-9.]+/live s "
                                             "rate 1 playing")))
        << out.substr(liveTv);
}

} // namespace

namespace {

// The channel schedule page, which no screen of the app opens, comes up from its command with the
// demo service's schedule; with "card" the live programme card is pulled up over it and counts down.
TEST_F(DemoRun, TheChannelScheduleCommandShowsThePageAndTheLiveProgrammeCard) {
    std::ofstream(folder / "schedule.script") << "tap Skip\n"
                                                 "channel-schedule\n"
                                                 "screen\n"
                                                 "channel-schedule card\n"
                                                 "wait 1\n"
                                                 "screen\n"
                                                 "quit\n";
    ASSERT_EQ(run("--script schedule.script"), 0) << err;
    const auto page = out.find("NewLiveTVViewController");
    ASSERT_NE(page, std::string::npos) << out;
    for (const char* text : {"\"Orvo\"", "\"TODAY\"", "\"Jejak Petualang\"", "\"13:00 - 15:00\""}) {
        EXPECT_NE(out.find(text, page), std::string::npos) << text;
    }
    const auto card = out.find("#liveModal.card", page);
    ASSERT_NE(card, std::string::npos) << out;
    // The card shows the programme the page lists next: its title, and its start as listed.
    const auto quoted = [&](const std::string& identifier) {
        const auto at = out.find(identifier + " \"", card);
        if (at == std::string::npos) {
            return std::string();
        }
        const auto from = at + identifier.size() + 2;
        return out.substr(from, out.find('"', from) - from);
    };
    const std::string title = quoted("#liveModal.title");
    const std::string date = quoted("#liveModal.date");
    ASSERT_FALSE(title.empty()) << out.substr(card, 2000);
    EXPECT_LT(out.find("\"" + title + "\"", page), card) << title;
    ASSERT_TRUE(std::regex_match(date, std::regex(R"(\d\d \w{3} \d{4} - \d\d:\d\d WIB)"))) << date;
    const std::string start = date.substr(date.size() - 9, 5);
    EXPECT_LT(out.find("\"" + start + " - ", page), card) << start;
    // The count down to it (days when the shell's clock is far from the service's).
    EXPECT_TRUE(std::regex_match(quoted("#liveModal.hour"), std::regex(R"(\d\dh:\d\dm:\d\ds|\d+ Days)")))
        << quoted("#liveModal.hour");
}

// The older sign-in walk: the browser's partner sign-in opens the older sign-in screen in a stack of
// its own; from it the recovery by phone reaches the new password and its confirmation, and the
// sign-up by phone reaches the interests, the code screen (raised for the keyboard) and success.
TEST_F(DemoRun, TheBrowsersPartnerSignInLeadsThroughTheOlderSignInScreens) {
    ASSERT_EQ(run("--script " ORVO_SOURCE_DIR "/tests/sim/legacy-login.script"), 0) << err;
    std::size_t at = 0;
    for (const char* screen :
         {"[LoginViewController]", "[ForgotPasswordVerifyOtp]", "[ForgotPasswordInputPasswordController]",
          "UILabel \"Alert\"", "[InterestViewController]", "[OtpViewController] (0,-150 390x994)",
          "[SuccessSignUpViewController]"}) {
        at = out.find(screen, at);
        ASSERT_NE(at, std::string::npos) << screen << "\n" << out;
    }
}

// The explore tab, which no screen of the app opens, comes up from its command with the genre strip
// ("For You" first) over the recommendations; a genre card shows that genre's grid instead.
TEST_F(DemoRun, TheExploreTabCommandShowsTheGenreStripAndTheChosenGrid) {
    std::ofstream(folder / "explore.script") << "tap Skip\n"
                                                "explore-tab\n"
                                                "screen\n"
                                                "tap News\n"
                                                "wait 2\n"
                                                "screen\n"
                                                "quit\n";
    ASSERT_EQ(run("--script explore.script"), 0) << err;
    const auto tab = out.find("ExploreViewController");
    ASSERT_NE(tab, std::string::npos) << out;
    for (const char* text :
         {"#exploreTab.strip", "\"For You\"", "\"Drama\"", "\"News\"", "Recommendation For You"}) {
        EXPECT_NE(out.find(text, tab), std::string::npos) << text;
    }
    const auto first = out.find("UIWindow", tab);
    const auto chosen = out.find("UIWindow", first + 1);
    ASSERT_NE(chosen, std::string::npos) << out;
    EXPECT_NE(out.substr(first, chosen - first).find("Recommendation For You"), std::string::npos);
    EXPECT_EQ(out.find("Recommendation For You", chosen), std::string::npos) << out.substr(chosen, 3000);
}

} // namespace
