#include "Options.hpp"

#include <map>

namespace orvo::sim {

const char* const usageText =
    "usage: orvo --gallery [--script FILE] [--screenshots DIR]\n"
    "       orvo --demo [--data-dir DIR] [--bundle-id ID] [--launch-push PAYLOAD.json] [--script FILE]\n"
    "                   [--screenshots DIR]\n"
    "       orvo --help\n"
    "\n"
    "  --gallery       show the interface kit's gallery\n"
    "  --demo          run the app against the local demo service (on loopback)\n"
    "  --script FILE   run the commands in FILE (on the app's virtual clock) instead of reading them\n"
    "                  from standard input\n"
    "  --data-dir DIR  keep the app's installation in DIR between runs (a fresh one otherwise)\n"
    "  --bundle-id ID  the bundle identifier, which picks the environment\n"
    "  --launch-push PAYLOAD.json\n"
    "                  start the app from a notification with that payload\n"
    "  --screenshots DIR\n"
    "                  where screenshots with a relative path go (the working folder otherwise)\n"
    "\n"
    "Answers go to standard output, the app's own lines and errors to standard error.\n"
    "Type help in the shell for its commands.\n";

namespace {

// The options that take a value, and where it goes.
std::optional<std::string>* valueSlot(Options& options, const std::string& name) {
    const std::map<std::string, std::optional<std::string> Options::*> slots = {
        {"--script", &Options::script},
        {"--data-dir", &Options::dataDir},
        {"--bundle-id", &Options::bundleId},
        {"--launch-push", &Options::launchPush}};
    auto it = slots.find(name);
    return it == slots.end() ? nullptr : &(options.*(it->second));
}

std::optional<std::string> checkCombination(const Options& options) {
    if (options.gallery == options.demo)
        return options.gallery ? "--gallery and --demo exclude each other" : "nothing to run";
    if (options.gallery && (options.dataDir || options.bundleId || options.launchPush))
        return "--data-dir, --bundle-id and --launch-push go with --demo";
    return std::nullopt;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return options;
        }
        if (argument == "--gallery") {
            options.gallery = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (auto* slot = valueSlot(options, argument); slot || argument == "--screenshots") {
            if (i + 1 >= argc) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            if (slot)
                *slot = argv[++i];
            else
                options.screenshotFolder = argv[++i];
        } else {
            error = "unknown option: " + argument;
            return std::nullopt;
        }
    }
    if (auto problem = checkCombination(options)) {
        error = *problem;
        return std::nullopt;
    }
    return options;
}

} // namespace orvo::sim
