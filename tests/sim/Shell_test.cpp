/*
 * Tests the simulator shell from outside, as a program: each test starts the built binary or
 * scripts/demo through std::system, with its output sent to files, and checks the exit status and
 * the text that came back. Most go through SimulatorShell::run, which passes the commands as a
 * script file; the interactive tests feed them on standard input instead, and the demo test builds
 * its own command line. The files of a test lie in the fixture's folder, which is made before it
 * and removed after it.
 */
#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include "support/CaseFolder.hpp"
#include "support/ChildOutput.hpp"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// One run of the simulator shell with a script, in a folder of its own.
struct ShellRun {
    // Stays -1 for a child that did not exit normally, a value no exit status can have.
    int status = -1;
    std::string out;
    std::string err;
};

// Gives each test a new folder and the means to run the shell in it; ShellErrors builds on it for
// the table of refused input.
class SimulatorShell : public ::testing::Test {
protected:
    void SetUp() override { folder = support::freshCaseFolder("orvo-sim-test-"); }
    // GoogleTest calls this after a failed ASSERT too, so whatever a failure should show has to be
    // in its message.
    void TearDown() override { fs::remove_all(folder); }

    // Binary, because screenshots are compared byte for byte through it. A missing file reads as
    // empty.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Writes the script, runs the shell to its end and reads both outputs into strings. A second
    // run in the same test overwrites the files of the first, whose ShellRun keeps its own texts.
    ShellRun run(const std::string& arguments, const std::string& script = {}) {
        fs::path scriptFile = folder / "script.txt";
        // The temporary stream closes here, so the script is on disk before the shell starts.
        std::ofstream(scriptFile) << script;
        std::string command = std::string(ORVO_BINARY_DIR) + "/sim/orvo " + arguments;
        // An empty script means no --script at all, which the --help, --version and command-line
        // error cases need.
        if (!script.empty())
            command += " --script " + scriptFile.string();
        // Standard input is /dev/null, so a shell that reads commands from it meets the end at
        // once instead of waiting on a terminal.
        command +=
            " >" + (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string() + " </dev/null";
        int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code: it has to be unpacked before it can
        // be compared with 0, 1 or 2.
        ShellRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(folder / "out.txt"),
                     read(folder / "err.txt")};
        support::recordChildOutput(run.out);
        support::recordChildOutput(run.err);
        return run;
    }

    fs::path folder;
};

struct ErrorCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits
    // only.
    const char* name;
    const char* arguments;
    // Empty runs the shell without a script.
    const char* script;
    // 1 when a command of the script is refused, 2 when the command line is; this also chooses the
    // output that is searched for the error.
    int status;
    const char* error;
};

class ShellErrors : public SimulatorShell, public ::testing::WithParamInterface<ErrorCase> {};

// For unknownCommand the shell must exit with 1, say "unknown command: fly" on standard output and
// report the stop on standard error. For nothingToRun it must exit with 2 and print its usage on
// standard error.
TEST_P(ShellErrors, ReportsAndStops) {
    const ErrorCase& c = GetParam();
    ShellRun result = run(c.arguments, c.script);
    EXPECT_EQ(result.status, c.status) << result.err;
    // A command-line error is told on standard error; a refused command among the answers, and the
    // script's end on standard error.
    const std::string& told = c.status == 2 ? result.err : result.out;
    EXPECT_NE(told.find(c.error), std::string::npos) << told;
    // Only the start of the message is compared; the line number after it is left open.
    if (c.status == 1)
        EXPECT_NE(result.err.find(std::string("the script stopped at line ")), std::string::npos)
            << result.err;
}

// A new refusal needs only a row here. Rows with status 1 need a script, since the refusal has to
// come from one of its commands.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShellErrors,
    ::testing::Values(
        ErrorCase{"unknownCommand", "--gallery", "screen\nfly away\nscreen\n", 1, "unknown command: fly"},
        ErrorCase{"targetNotOnScreen", "--gallery", "tap Nowhere\n", 1, "not on screen: Nowhere"},
        ErrorCase{"identifierNotOnScreen", "--gallery", "tap #nothing\n", 1, "not on screen: #nothing"},
        ErrorCase{"scrollWithoutNumbers", "--gallery", "scroll up\n", 1, "usage: scroll [#id] DX DY"},
        ErrorCase{"typingWithoutAField", "--gallery", "type hello\n", 1, "no text field is being edited"},
        ErrorCase{"backAtTheRoot", "--gallery", "back\n", 1, "nothing to go back to"},
        ErrorCase{"waitForever", "--gallery", "wait inf\n", 1, "usage: wait SECONDS"},
        ErrorCase{"waitNegative", "--gallery", "wait -1\n", 1, "usage: wait SECONDS"},
        ErrorCase{"appCommandWithoutApp", "--gallery", "open orvoplus://orvo/news\n", 1,
                  "unknown command: open"},
        ErrorCase{"animationsWithoutAMode", "--gallery", "animations slow\n", 1,
                  "usage: animations clock|at-once"},
        ErrorCase{"unknownRemoteCommand", "--gallery", "remote rewind\n", 1,
                  "usage: remote play|pause|toggle|next|previous"},
        ErrorCase{"screenshotNotAPicture", "--gallery", "screenshot x.txt\n", 1,
                  "a screenshot is a PNG picture: name it FILE.png"},
        ErrorCase{"expectAnotherScreen", "--gallery", "expect top AlertSampleViewController\n", 1,
                  "expected AlertSampleViewController on top; now: GalleryViewController"},
        ErrorCase{"expectTextNotShown", "--gallery", "expect text \"Answered Yes\"\n", 1,
                  "expected \"Answered Yes\" on screen; now: GalleryViewController"},
        ErrorCase{"expectNothing", "--gallery", "expect top\n", 1, "usage: expect top CLASS"},
        ErrorCase{"unknownOption", "--gallery --fast", "", 2, "unknown option: --fast"},
        ErrorCase{"nothingToRun", "", "", 2, "usage: orvo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatorShell, HelpPrintsTheUsageAndSucceeds) {
    // The last one shows that --help wins over a mode given before it.
    for (const char* option : {"--help", "-h", "--demo --help"}) {
        ShellRun result = run(option);
        EXPECT_EQ(result.status, 0) << option;
        // rfind from position 0 can match only at the start, so this is a test for a prefix. Help
        // asked for goes to standard output, while the usage told as an error goes to standard
        // error.
        EXPECT_EQ(result.out.rfind("usage: orvo --gallery", 0), 0u) << result.out;
        EXPECT_NE(result.out.find("--launch-push PAYLOAD.json"), std::string::npos);
    }
}

// The version names the HTTP library the programs carry and the Debian revision it was built from,
// which is what tells whether a security fix reached it.
TEST_F(SimulatorShell, VersionNamesTheHttpLibraryAndItsDebianRevision) {
    ShellRun result = run("--version");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("orvo, HTTP: libcurl/", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("(Debian source revision "), std::string::npos) << result.out;
}

// Interactive use: a banner, then one answer per command on standard output, each command of the
// table listed by help with one line.
TEST_F(SimulatorShell, InteractiveModeGreetsAndHelpListsEveryCommand) {
    // Fed through standard input instead of --script, which is what makes the shell interactive;
    // run() can't do that, as it ties the input to /dev/null.
    std::ofstream(folder / "input.txt") << "help\nquit\n";
    std::string command = std::string(ORVO_BINARY_DIR) + "/sim/orvo --gallery --log " +
                          (folder / "app.log").string() + " <" + (folder / "input.txt").string() + " >" +
                          (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
    // The raw wait status is 0 only for a normal exit with 0, so it needs no unpacking here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string out = read(folder / "out.txt");
    EXPECT_EQ(out.rfind("orvo: the interface kit's gallery. Type help for the commands.\n", 0), 0u) << out;
    // The two spaces in front and the one behind tie each name to its row in the table, so the
    // same word inside a description doesn't count.
    for (const char* line : {"  back ", "  help ", "  quit ", "  screen ", "  screenshot FILE.png ",
                             "  scroll [#id] DX DY ", "  tap TEXT|#id ", "  type TEXT ", "  wait SECONDS "})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_NE(out.find("-DX: next page right"), std::string::npos) << "help tells the sign of scroll";
    EXPECT_EQ(out.find("  open URL"), std::string::npos) << "the gallery runs no app";
}

// A person typing commands reads answers only: the app's request log goes to a file the shell
// names as it starts (or the one --log names), refusals come among the answers, in order.
TEST_F(SimulatorShell, InteractiveModeKeepsTheAppLogOutOfTheAnswers) {
    // The refused tap must not end an interactive session: the next command is still answered and
    // the exit status is 0, where a script would stop with 1.
    std::ofstream(folder / "input.txt") << "tap Nowhere\nscreen\nquit\n";
    // No --log here, so that the shell has to choose a log file and name it.
    const std::string input = " <" + (folder / "input.txt").string() + " >" + (folder / "out.txt").string() +
                              " 2>" + (folder / "err.txt").string();
    ASSERT_EQ(std::system((std::string(ORVO_BINARY_DIR) + "/sim/orvo --demo" + input).c_str()), 0);
    std::string out = read(folder / "out.txt");
    support::recordChildOutput(out);
    const std::string announce = "orvo: the app's log goes to ";
    ASSERT_EQ(out.rfind(announce, 0), 0u) << out;
    // The path runs from the end of the announcement to the next space. The announcement is 28
    // characters long, so with "/tmp/x.log" the space is at 38 and 38 - 28 = 10 characters are
    // taken.
    const fs::path log = out.substr(announce.size(), out.find(' ', announce.size()) - announce.size());
    std::string logged = read(log);
    support::recordChildOutput(logged);
    // The shell chose this path itself, and TearDown removes only the test's own folder.
    fs::remove(log);
    // Shows that requests were logged at all; without it, their absence from the answers below
    // would prove nothing.
    EXPECT_NE(logged.find("Request: GET https://"), std::string::npos) << logged.substr(0, 2000);
    EXPECT_EQ(out.find("Request: "), std::string::npos) << out;
    EXPECT_EQ(read(folder / "err.txt"), "");
    const auto refused = out.find("not on screen: Nowhere");
    EXPECT_NE(refused, std::string::npos) << out;
    EXPECT_LT(refused, out.find("HomeViewController")) << "the refusal comes before the next answer";
}

// `type` presses a key a character, so a field's length rule keeps what fits and the shell says how
// much it took (the nickname takes 16); `clear` empties the field the same way.
TEST_F(SimulatorShell, TypingIsKeyByKeyAndSaysWhatTheFieldRefused) {
    // The way to the field: sign in through the login link, open the profile from the account
    // screen and tap the nickname. The 20 letters a to t must be cut to the 16 from a to p. The
    // second `clear` matters for "short": a field still holding 16 characters would have no room
    // for it.
    ShellRun result =
        run("--demo", "tap Skip\nopen orvoplus://orvo/login\ntap #login.emailPhone\n"
                      "type viewer@orvo.example\ntap #login.password\ntype new-password-1\n"
                      "tap #login.button\nwait 3\ntap Account\nwait 1\ntap \"Demo Viewer\"\nwait 2\n"
                      "tap #editProfile.nickname\nwait 1\ntap #field.text\nclear\n"
                      "type abcdefghijklmnopqrst\nexpect text \"abcdefghijklmnop\"\nclear\n"
                      "type short\nexpect text \"short\"\nquit\n");
    // Shows at most the last 3000 characters of the errors. The size is compared first because the
    // subtraction is unsigned and would wrap on a shorter text.
    ASSERT_EQ(result.status, 0) << result.out
                                << result.err.substr(result.err.size() > 3000 ? result.err.size() - 3000 : 0);
    EXPECT_NE(result.out.find("the field took 16 of 20 characters"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("the field kept"), std::string::npos) << result.out;
}

// Of several views that match, `tap` names how many and which it took; a number after a quoted text
// or an #id picks one top to bottom (the gallery's rows each end in a "›").
TEST_F(SimulatorShell, TapSaysWhichOfSeveralMatchesAndANumberPicksOne) {
    // Number 2 must open the second row's screen. Number 12 is beyond the 9 matches, so the script
    // is meant to end with status 1.
    ShellRun result = run("--gallery", "tap \"›\" 2\nexpect text \"No-data dialog\"\nback\ntap \"›\" 12\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("9 on screen match ›: tap › 1 to 9"), std::string::npos) << result.out;

    // Without a number the same tap is no error: the shell takes one match and says which.
    result = run("--gallery", "tap \"›\"\nquit\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("9 views match ›; tapped the front-most (9 of 9 top to bottom)"),
              std::string::npos)
        << result.out;
}

// `open` says when a link of a known route was not taken and which item it lacks (the app's own
// table of what each route needs), and where a link that was taken led.
TEST_F(SimulatorShell, OpenSaysWhyALinkWasNotTaken) {
    struct LinkCase {
        const char* link;
        const char* answer;
    };
    // In the order they are opened, since the answers are looked for in this order. The last link
    // is complete and must lead to its screen.
    const std::vector<LinkCase> cases = {
        {"orvoplus://orvo/programs", "the link was not taken: programs needs program_id, a whole number"},
        {"orvoplus://orvo/programs?program_id=seventy",
         "the link was not taken: programs needs program_id, a whole number"},
        {"orvoplus://orvo/trailer?program_title=x", "the link was not taken: trailer needs url"},
        {"orvoplus://orvo/zapcompetitioncategory?competition_id=1&category_id=2",
         "the link was not taken: zapcompetitioncategory needs category_title"},
        {"orvoplus://orvo/nowhere", "(no route \"nowhere\")"},
        {"orvoplus://orvo/programs?program_id=70", "now: ProgramDetailController"},
    };
    // Skip is tapped once, before the first link; all links then run in one session. A link that
    // isn't taken doesn't stop the script, so the run still ends with 0.
    std::string script = "tap Skip\n";
    for (const auto& c : cases)
        script += std::string("open ") + c.link + "\n";
    ShellRun result = run("--demo", script + "quit\n");
    ASSERT_EQ(result.status, 0) << result.out;
    std::size_t at = 0;
    for (const auto& c : cases) {
        const std::size_t found = result.out.find(c.answer, at);
        EXPECT_NE(found, std::string::npos) << c.link << "\n" << result.out;
        // The next search starts where this answer was found, so no answer may come before the one
        // of an earlier link. After a miss it stays put, and the remaining links are still
        // checked.
        at = found == std::string::npos ? at : found;
    }
    // The same refusal is right for the first two links, so the search starts at program_id=70 and
    // not at the top.
    EXPECT_EQ(result.out.find("the link was not taken: programs needs", result.out.find("program_id=70")),
              std::string::npos);
}

// scripts/demo takes paths from the folder it is run in and puts screenshots where asked.
TEST_F(SimulatorShell, TheDemoScriptResolvesPathsFromTheCallersFolder) {
    fs::create_directories(folder / "work");
    std::ofstream(folder / "work" / "shots.script") << "screenshot first.png\nquit\n";
    const std::string demo = std::string(ORVO_SOURCE_DIR) + "/scripts/demo";
    const std::string binary = std::string(ORVO_BINARY_DIR) + "/sim/orvo";
    // The `cd` happens in the child's shell only, so the test's own working folder stays as it
    // was. The script's name and both output files are relative and so belong to "work".
    std::string command = "cd " + (folder / "work").string() + " && ORVO_DEMO_BINARY=" + binary + " " + demo +
                          " --gallery --script shots.script >out.txt 2>err.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << read(folder / "work" / "err.txt");
    // Without --screenshots the pictures go to a folder "screenshots" below the caller's.
    EXPECT_TRUE(fs::exists(folder / "work" / "screenshots" / "first.png"));

    // Another folder name than the default, so the picture left by the first run can't satisfy the
    // check.
    command = "cd " + (folder / "work").string() + " && ORVO_DEMO_BINARY=" + binary + " " + demo +
              " --gallery --screenshots pictures --script shots.script >out.txt 2>err.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << read(folder / "work" / "err.txt");
    EXPECT_TRUE(fs::exists(folder / "work" / "pictures" / "first.png"));
}

// `screen` lists the views with class, identifier and text, so the label's translation can be read
// from its line.
TEST_F(SimulatorShell, TheGalleryShowsTheKitsTranslatedTexts) {
    ShellRun result = run("--gallery", "tap Buttons and labels\nscreen\nquit\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("LocalizeLabel #label.localized \"Done\""), std::string::npos) << result.out;
}

TEST_F(SimulatorShell, AScriptTapsThroughScreensAndSavesScreenshots) {
    // Full paths, so the pictures land in the test's folder wherever the shell is run.
    std::string first = (folder / "alert.png").string();
    std::string second = (folder / "answered.png").string();
    // One picture is taken with the alert open and one after its answer. The last line comes after
    // `quit` and would be refused if it ran, so status 0 also shows that `quit` ends the script
    // there.
    ShellRun result = run("--gallery", "# open the sample, answer its alert\n"
                                       "tap Alert\n"
                                       "tap #showAlert\n"
                                       "screenshot " +
                                           first +
                                           "\n"
                                           "tap Yes\n"
                                           "screen\n"
                                           "screenshot " +
                                           second +
                                           "\n"
                                           "expect top AlertSampleViewController\n"
                                           "expect text \"Answered Yes\"\n"
                                           "expect text Answered\n"
                                           "back\n"
                                           "expect top GalleryViewController\n"
                                           "screen\n"
                                           "remote play\n"
                                           "quit\n"
                                           "tap never reached\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("saved " + first), std::string::npos) << "a screenshot names its file";
    EXPECT_NE(result.out.find("UILabel #answer \"Answered Yes\""), std::string::npos) << result.out;
    // `screen` runs twice, on the sample and again after `back`; the last "UIWindow" begins the
    // second listing, which must show the gallery.
    std::string last = result.out.substr(result.out.rfind("UIWindow"));
    EXPECT_NE(last.find("[GalleryViewController]"), std::string::npos) << last;
    // A remote command that nothing handles is an answer, not a refusal: the script goes on and
    // the status stays 0.
    EXPECT_NE(result.out.find("remote play: commandFailed"), std::string::npos) << "nothing handles it here";
    std::string alert = read(first), answered = read(second);
    ASSERT_GT(alert.size(), 8u);
    // The eight bytes that open every PNG file, so the picture is one in content and not just by
    // its name.
    EXPECT_EQ(alert.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The alert is open in the first picture and gone in the second, so equal files would mean
    // that the tap changed nothing on screen.
    EXPECT_NE(alert, answered);
}

} // namespace
