/*
 * Turns the command line into an Options value in two steps: a loop reads the arguments from left
 * to right, then a check sees that the chosen options fit together. One table serves the options
 * that keep their value as plain text, while the ports and the screenshot folder have branches of
 * their own. A failure at either step puts a text in error and returns no options. --help and
 * --version end the reading at once and skip the final check.
 */
#include "Options.hpp"

#include <charconv>
#include <map>

namespace orvo::sim {

const char* const usageText =
    "usage: orvo --gallery [--script FILE [--strict] [--screens-reached FILE]] [--screenshots DIR]\n"
    "       orvo --demo [--data-dir DIR] [--bundle-id ID] [--launch-push PAYLOAD.json]\n"
    "                   [--script FILE [--strict] [--screens-reached FILE]] [--screenshots DIR]\n"
    "                   [--service-ports HTTPS,HTTP] [--upload-port PORT] [--log FILE]\n"
    "       orvo --help | --version\n"
    "\n"
    "  --version       print the versions of the HTTP library the app was built with\n"
    "  --gallery       show the interface kit's gallery\n"
    "  --demo          run the app against the local demo service (on loopback)\n"
    "  --script FILE   run the commands in FILE (on the app's virtual clock) instead of reading them\n"
    "                  from standard input; `screen` and `screenshot` then run the visibility\n"
    "                  check and report what a person could not see, read or reach\n"
    "  --strict        a visibility finding fails the script (unless tests/sim/visibility-exceptions.txt\n"
    "                  lets it pass)\n"
    "  --screens-reached FILE\n"
    "                  write the controller classes the script's screens showed to FILE\n"
    "  --data-dir DIR  keep the app's installation in DIR between runs (a fresh one otherwise)\n"
    "  --bundle-id ID  the bundle identifier, which picks the environment\n"
    "  --launch-push PAYLOAD.json\n"
    "                  start the app from a notification with that payload\n"
    "  --screenshots DIR\n"
    "                  where screenshots with a relative path go (the working folder otherwise)\n"
    "  --service-ports HTTPS,HTTP\n"
    "                  use the demo service already running on these loopback ports (started by\n"
    "                  orvo-demo-service with its default state folder) instead of starting one\n"
    "  --upload-port PORT\n"
    "                  pass the app's video uploads on to the tus server on this loopback port\n"
    "\n"
    "  --log FILE      write the app's own lines (its request log among them) and the process's\n"
    "                  error output to FILE; without it they go to a file in the temporary folder\n"
    "                  that the shell names as it starts, or, with --script, to standard error\n"
    "\n"
    "Answers and refused commands go to standard output, one line or more a command.\n"
    "Type help in the shell for its commands.\n";

namespace {

// The options that take a value, and where it goes.
std::optional<std::string>* valueSlot(Options& options, const std::string& name) {
    // Pointers to members let the table name fields without being tied to one Options object. Only
    // fields of type optional string fit in it.
    const std::map<std::string, std::optional<std::string> Options::*> slots = {
        {"--script", &Options::script},
        {"--data-dir", &Options::dataDir},
        {"--bundle-id", &Options::bundleId},
        {"--launch-push", &Options::launchPush},
        {"--log", &Options::log},
        {"--screens-reached", &Options::screensReached}};
    auto it = slots.find(name);
    // The result points into the caller's object, so writing through it sets the option. Null
    // tells parseOptions that the name is not in the table.
    return it == slots.end() ? nullptr : &(options.*(it->second));
}

// "HTTPS,HTTP": two port numbers from 1 to 65535.
std::optional<std::pair<int, int>> readServicePorts(const std::string& text) {
    int ports[2] = {0, 0};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 2; ++i) {
        // from_chars accepts no leading space or plus sign, and reports a number too large for int
        // through ec. It stops at the first character that does not belong to the number: in
        // "443,80" the first round stops at the comma.
        auto [next, ec] = std::from_chars(at, end, ports[i]);
        if (ec != std::errc() || ports[i] < 1 || ports[i] > 65535 || next == at)
            return std::nullopt;
        at = next;
        // Steps past the comma, after the first number only. The end is tested first, so *at never
        // reads beyond the text: "443" fails here, while "443,80" goes on with "80".
        if (i == 0 && (at == end || *at++ != ','))
            return std::nullopt;
    }
    // Text left over after the second number, as in "443,80x" or "443,80,1", spoils the whole
    // pair.
    if (at != end)
        return std::nullopt;
    return std::make_pair(ports[0], ports[1]);
}

std::optional<int> readPort(const std::string& text) {
    int port = 0;
    auto [next, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The number must fill the whole text: "8080x" stops short of the end, and an empty text sets
    // an error code.
    if (ec != std::errc() || next != text.data() + text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

std::optional<std::string> checkCombination(const Options& options) {
    // Equal flags mean that both or neither were given, so one test covers both mistakes. Past it,
    // exactly one of the two is set.
    if (options.gallery == options.demo)
        return options.gallery ? "--gallery and --demo exclude each other" : "nothing to run";
    // --script, --screenshots and --log are not listed, so they are accepted with the gallery too.
    if (options.gallery && (options.dataDir || options.bundleId || options.launchPush ||
                            options.servicePorts || options.uploadPort))
        return "--data-dir, --bundle-id, --launch-push, --service-ports and --upload-port go with --demo";
    if ((options.strict || options.screensReached) && !options.script)
        return "--strict and --screens-reached go with --script";
    if (options.uploadPort && options.servicePorts)
        return "--upload-port needs the demo service the app starts (not --service-ports)";
    return std::nullopt;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Later arguments are not looked at, but a mistake in an earlier one has already ended the
        // parse with an error.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return options;
        }
        if (argument == "--version") {
            options.version = true;
            return options;
        }
        if (argument == "--gallery") {
            options.gallery = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else if (auto* slot = valueSlot(options, argument); slot || argument == "--screenshots" ||
                                                              argument == "--service-ports" ||
                                                              argument == "--upload-port") {
            // Only the end of the command line counts as a missing value. The next argument is
            // taken whatever it looks like, so "--script --strict" makes "--strict" the script's
            // name.
            if (i + 1 >= argc) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            // Each branch steps i past the value, so that the loop does not read it as an option.
            // An option given twice keeps its last value.
            if (slot) {
                *slot = argv[++i];
            } else if (argument == "--screenshots") {
                options.screenshotFolder = argv[++i];
            } else if (argument == "--upload-port") {
                if (!(options.uploadPort = readPort(argv[++i]))) {
                    error = "--upload-port needs a port from 1 to 65535";
                    return std::nullopt;
                }
            } else if (!(options.servicePorts = readServicePorts(argv[++i]))) {
                error = "--service-ports needs two ports: HTTPS,HTTP";
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + argument;
            return std::nullopt;
        }
    }
    // This waits until the loop is done because options may come in any order: --strict may stand
    // before its --script.
    if (auto problem = checkCombination(options)) {
        error = *problem;
        return std::nullopt;
    }
    return options;
}

} // namespace orvo::sim
