// orvo: the simulator shell. Hosts a window on the main run loop and takes commands from standard
// input or a script (see `help`).

#include "DemoHost.hpp"
#include "Gallery.hpp"
#include "ScreenCommands.hpp"
#include "Shell.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
    bool gallery = false;
    bool demo = false;
    std::optional<std::string> script;
    std::optional<std::string> dataDir;
    std::optional<std::string> bundleId;
};

const char* const usage = "usage: orvo --gallery [--script FILE]\n"
                          "       orvo --demo [--data-dir DIR] [--bundle-id ID] [--script FILE]\n";

// The value after an option, or an error text.
bool optionValue(int argc, char** argv, int& i, std::optional<std::string>& value, std::string& error) {
    if (i + 1 >= argc) {
        error = std::string(argv[i]) + " needs a value";
        return false;
    }
    value = argv[++i];
    return true;
}

// Options, or an error text.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--gallery") {
            options.gallery = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--script") {
            if (i + 1 >= argc) {
                error = "--script needs a file";
                return std::nullopt;
            }
            options.script = argv[++i];
        } else if (argument == "--data-dir") {
            if (!optionValue(argc, argv, i, options.dataDir, error))
                return std::nullopt;
        } else if (argument == "--bundle-id") {
            if (!optionValue(argc, argv, i, options.bundleId, error))
                return std::nullopt;
        } else {
            error = "unknown option: " + argument;
            return std::nullopt;
        }
    }
    if (options.gallery == options.demo) {
        error = options.gallery ? "--gallery and --demo exclude each other" : "nothing to run";
        return std::nullopt;
    }
    if (options.gallery && (options.dataDir || options.bundleId)) {
        error = "--data-dir and --bundle-id go with --demo";
        return std::nullopt;
    }
    return options;
}

// Runs the shell's commands from the script, or from standard input without one.
int runCommands(orvo::sim::Shell& shell, const std::optional<std::string>& scriptPath) {
    if (!scriptPath) {
        return shell.runInteractive();
    }
    std::ifstream script(*scriptPath);
    if (!script) {
        std::cerr << "cannot read script: " << *scriptPath << '\n';
        return 2;
    }
    return shell.runScript(script);
}

int runGallery(const Options& options) {
    using namespace platform;
    RunLoop::main().useRealClock();
    auto window = std::make_shared<UIWindow>();
    window->setBackgroundColor(UIColor::white());
    window->setRootViewController(
        std::make_shared<UINavigationController>(std::make_shared<orvo::sim::GalleryViewController>()));
    window->makeKeyAndVisible();

    orvo::sim::Shell shell;
    orvo::sim::registerScreenCommands(shell);
    orvo::sim::settleScreen();
    int status = runCommands(shell, options.script);
    window->setRootViewController(nullptr);
    return status;
}

int runDemo(const Options& options) {
    if (options.script && !std::ifstream(*options.script)) {
        std::cerr << "cannot read script: " << *options.script << '\n';
        return 2;
    }
    orvo::sim::DemoOptions demo;
    if (options.dataDir) {
        demo.dataDir = *options.dataDir;
    }
    demo.bundleIdentifier = options.bundleId;
    // Scripts run on the virtual clock, so their waits take no real time.
    demo.virtualClock = options.script.has_value();

    orvo::sim::DemoHost host;
    if (auto error = host.start(demo)) {
        std::cerr << *error << '\n';
        return 1;
    }
    orvo::sim::Shell shell;
    orvo::sim::registerScreenCommands(shell);
    host.registerCommands(shell);
    int status = runCommands(shell, options.script);
    host.stop();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << error << '\n' << usage;
        return 2;
    }
    return options->demo ? runDemo(*options) : runGallery(*options);
}
