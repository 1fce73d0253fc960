// orvo: the simulator shell. Hosts a window on the main run loop and takes commands from standard
// input or a script (see `help`).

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
    std::optional<std::string> script;
};

const char* const usage = "usage: orvo --gallery [--script FILE]\n";

// Options, or an error text.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--gallery") {
            options.gallery = true;
        } else if (argument == "--script") {
            if (i + 1 >= argc) {
                error = "--script needs a file";
                return std::nullopt;
            }
            options.script = argv[++i];
        } else {
            error = "unknown option: " + argument;
            return std::nullopt;
        }
    }
    if (!options.gallery) {
        error = "nothing to run";
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    using namespace platform;
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << error << '\n' << usage;
        return 2;
    }

    RunLoop::main().useRealClock();
    auto window = std::make_shared<UIWindow>();
    window->setBackgroundColor(UIColor::white());
    window->setRootViewController(
        std::make_shared<UINavigationController>(std::make_shared<orvo::sim::GalleryViewController>()));
    window->makeKeyAndVisible();

    orvo::sim::Shell shell;
    orvo::sim::registerScreenCommands(shell);
    orvo::sim::settleScreen();

    int status = 0;
    if (options->script) {
        std::ifstream script(*options->script);
        if (!script) {
            std::cerr << "cannot read script: " << *options->script << '\n';
            return 2;
        }
        status = shell.runScript(script);
    } else {
        status = shell.runInteractive();
    }
    window->setRootViewController(nullptr);
    return status;
}
