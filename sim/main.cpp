// orvo: the simulator shell. Hosts a window on the main run loop and takes commands from standard
// input or a script (see `help`). Answers go to standard output; the app's own diagnostic lines
// and the shell's errors go to standard error.

#include "AppLog.hpp"
#include "DemoHost.hpp"
#include "Gallery.hpp"
#include "ImageGlyphMap.hpp"
#include "LaunchWaits.hpp"
#include "Options.hpp"
#include "ScreenChecker.hpp"
#include "ScreensReached.hpp"
#include "Settle.hpp"
#include "Shell.hpp"
#include "commands/Command.hpp"
#include "commands/PushPayload.hpp"
#include "commands/RouteOutcome.hpp"
#include "kits/http/EngineVersion.hpp"

#include "platform/foundation/AddressSanitizer.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/HeapSettings.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/TextLayoutPreparation.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <ext/stdio_filebuf.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

using orvo::sim::Options;

// Runs the script's lines, each screen it shows checked for what a person cannot see, read or
// reach; records the screens it reached where the options ask.
int runScript(orvo::sim::Shell& shell, const Options& options, orvo::sim::CommandContext& context,
              std::istream& script) {
    std::string error;
    auto checker = orvo::sim::ScreenChecker::make(options.strict, error);
    if (!checker) {
        shell.errors() << error << '\n';
        return 2;
    }
    orvo::sim::ScreensReached reached;
    context.checker = &*checker;
    // A step whose answers did not land within the settle's bound fails the walk where it happened.
    shell.setAfterScriptCommand([&reached](const std::string& line) {
        reached.record(line);
        std::string late = orvo::sim::takeLateAnswers();
        return late.empty() ? late : "\"" + line + "\": " + late;
    });
    int status = shell.runScript(script);
    shell.setAfterScriptCommand(nullptr);
    context.checker = nullptr;
    if (options.screensReached) {
        if (std::string problem = reached.write(*options.screensReached); !problem.empty()) {
            shell.errors() << problem << '\n';
            status = status != 0 ? status : 1;
        }
    }
    return status;
}

// Runs the shell's commands from the script, or from standard input without one.
int runCommands(orvo::sim::Shell& shell, const Options& options, orvo::sim::CommandContext& context,
                const std::string& banner) {
    if (!options.script)
        return shell.runInteractive(banner, ::isatty(STDIN_FILENO) != 0);
    std::ifstream script(*options.script);
    if (!script) {
        shell.errors() << "cannot read script: " << *options.script << '\n';
        return 2;
    }
    return runScript(shell, options, context, script);
}

int runGallery(orvo::sim::Shell& shell, const Options& options) {
    using namespace platform;
    RunLoop::main().useRealClock();
    // The kit reads its texts from the app's bundle (its localized strings).
    std::string error;
    if (auto bundle = Bundle::load(ORVO_APP_RESOURCES, error)) {
        Bundle::setMain(*bundle);
    } else {
        shell.errors() << "the app's bundle does not load: " << error << '\n';
        return 1;
    }
    auto window = std::make_shared<UIWindow>();
    window->setBackgroundColor(UIColor::white());
    auto navigation =
        std::make_shared<UINavigationController>(std::make_shared<orvo::sim::GalleryViewController>());
    // The bar's buttons in black, which reads on the light bar and under a dialog's dimming alike (the
    // system blue does not under the dimming; the app's own bars set their tint too).
    navigation->navigationBar().setTintColor(UIColor::black());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();

    orvo::sim::CommandContext context{shell, nullptr, false, options.screenshotFolder};
    orvo::sim::registerCommands(shell, context);
    orvo::sim::settleScreen();
    int status = runCommands(shell, options, context,
                             "orvo: the interface kit's gallery. Type help for the commands.");
    window->setRootViewController(nullptr);
    return status;
}

// Whether the process may end without taking the app down first: not under the address sanitizer,
// whose leak check at the end needs everything freed that the teardown frees, and whose walks are
// the teardown's test.
constexpr bool endsWithoutTeardown = !ORVO_ADDRESS_SANITIZER;

// Ends the process with `status` once the app has been told it ends (its stores are on the disk):
// the answers and the app's lines are flushed; the memory, the threads and the connections are left
// to the system, which takes them back at once, as the phone does with an app that has ended.
[[noreturn]] void endNow(orvo::sim::Shell& shell, int status) {
    shell.output().flush();
    std::cout.flush();
    std::cerr.flush();
    shell.errors().flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

int runDemo(orvo::sim::Shell& shell, const Options& options) {
    if (options.script && !std::ifstream(*options.script)) {
        shell.errors() << "cannot read script: " << *options.script << '\n';
        return 2;
    }
    orvo::sim::DemoOptions demo;
    if (options.dataDir)
        demo.dataDir = *options.dataDir;
    demo.bundleIdentifier = options.bundleId;
    demo.servicePorts = options.servicePorts;
    demo.uploadPort = options.uploadPort;
    // Scripts run on the virtual clock, so their waits take no real time.
    demo.virtualClock = options.script.has_value();
    if (options.launchPush) {
        std::string error;
        demo.launchNotification =
            orvo::sim::readPushPayload(*options.launchPush, "--launch-push needs a file", error);
        if (!demo.launchNotification) {
            shell.errors() << error << '\n';
            return 2;
        }
    }

    orvo::sim::DemoHost host;
    if (auto error = host.start(demo)) {
        shell.errors() << *error << '\n';
        return 1;
    }
    orvo::sim::CommandContext context{shell, host.app(), host.virtualClock(), options.screenshotFolder,
                                      host.service()};
    orvo::sim::registerCommands(shell, context);
    if (demo.launchNotification) {
        // The notification's link is routed a moment after the launch: let it run, say where it led.
        shell.output() << orvo::sim::settleRoute().output << '\n';
    }
    int status =
        runCommands(shell, options, context,
                    "orvo: the app runs against the local demo service. Type help for the commands.");
    if (const char* waits = std::getenv(orvo::sim::launchWaitsVariable)) {
        if (auto problem = orvo::sim::writeLaunchWaits(waits)) {
            shell.errors() << *problem << '\n';
            status = status != 0 ? status : 1;
        }
    }
    host.terminateApp();
    if (endsWithoutTeardown && host.ownsNothingButTheApp())
        endNow(shell, status);
    host.stop();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Two heaps for all threads: the picture decoder, the transfers and the demo service each kept
    // a heap of their own otherwise, and the memory freed in one stays with the program (a walk of
    // every screen held about a fifth more).
    ::mallopt(M_ARENA_MAX, 2);
    platform::keepLargeHeapBlocks();
    std::string error;
    auto options = orvo::sim::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << error << '\n' << orvo::sim::usageText;
        return 2;
    }
    if (options->help) {
        std::cout << orvo::sim::usageText;
        return 0;
    }
    if (options->version) {
        std::cout << "orvo, HTTP: " << kits::http::engineVersion() << '\n';
        return 0;
    }
    // The text layout's libraries and fonts load on a thread of their own from here, while this
    // thread sets the app up and sends its first requests (the app asks for it again at launch).
    platform::prepareTextLayout();
    // The catalogue's images are drawn as the icon font's glyphs the app's map gives them.
    if (auto problem = orvo::sim::loadImageGlyphs(ORVO_APP_RESOURCES "/ImageGlyphs.json")) {
        std::cerr << *problem << '\n';
        return 1;
    }
    // The shell's answers keep standard output to themselves: what the app prints, on either
    // stream, goes to its log from here on (standard error with --script, for the runner to read).
    std::cout.flush();
    int answersFd = ::dup(STDOUT_FILENO);
    int errorsFd = ::dup(STDERR_FILENO);
    std::string logProblem;
    auto log = orvo::sim::openAppLog(*options, logProblem);
    if (answersFd < 0 || errorsFd < 0 || !log || ::dup2(log->fd, STDOUT_FILENO) < 0 ||
        (log->fd != STDERR_FILENO && ::dup2(log->fd, STDERR_FILENO) < 0)) {
        std::cerr << (logProblem.empty() ? std::string("cannot set up standard output") : logProblem) << '\n';
        return 1;
    }
    if (log->fd != STDERR_FILENO)
        ::close(log->fd);
    // The app's lines show as they are printed, not when a buffer fills.
    std::cout << std::unitbuf;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    __gnu_cxx::stdio_filebuf<char> answersBuffer(answersFd, std::ios::out);
    std::ostream answers(&answersBuffer);
    __gnu_cxx::stdio_filebuf<char> errorsBuffer(errorsFd, std::ios::out);
    std::ostream errors(&errorsBuffer);
    errors << std::unitbuf;
    if (!log->announce.empty())
        answers << log->announce << std::endl;

    orvo::sim::Shell shell;
    shell.setOutput(answers);
    shell.setErrors(errors);
    return options->demo ? runDemo(shell, *options) : runGallery(shell, *options);
}
