#pragma once

#include "kits/http/Plugin.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kits::http {

// Prints each request and its outcome as plain diagnostic lines, secrets masked (see
// SecretMasking.hpp). Verbose adds the headers and bodies; otherwise one line each way.
class NetworkLoggerPlugin final : public Plugin {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Lines go to standard error unless a sink is given (and are then also appended to the file
    // ORVO_REQUEST_LOG names, when set).
    explicit NetworkLoggerPlugin(bool verbose = false, Sink sink = {});

    void willSend(const Request& request, const Target& target) override;
    void didReceive(const Result& result, const Target& target) override;

private:
    using Lines = std::vector<std::string>;

    // Writes one callback's lines.
    void print(const Lines& lines) const;
    // Appends lines already ended with a line break.
    static void copyToLogFile(const std::string& text);

    bool verbose_;
    Sink sink_;
};

} // namespace kits::http
