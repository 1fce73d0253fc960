#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace orvo::sim {

// What `orvo` was asked to do on its command line.
struct Options {
    bool help = false;
    bool version = false;
    bool gallery = false;
    bool demo = false;
    std::optional<std::string> script;
    std::optional<std::string> dataDir;
    std::optional<std::string> bundleId;
    std::optional<std::string> launchPush;
    // Where the app's own lines (its request log among them) go.
    std::optional<std::string> log;
    // The HTTPS and HTTP ports of a demo service already running, to use instead of starting one.
    std::optional<std::pair<int, int>> servicePorts;
    // The loopback port of a tus server that takes the app's video uploads.
    std::optional<int> uploadPort;
    std::filesystem::path screenshotFolder;
    // A visibility finding on a screen the script shows fails the script.
    bool strict = false;
    // Where to write the controller classes the script's screens showed, one a line.
    std::optional<std::string> screensReached;
};

extern const char* const usageText;

// The options, or none with an error text.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

} // namespace orvo::sim
