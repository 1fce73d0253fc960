// orvo-demo-service: the demo service as a program of its own.
//
//   orvo-demo-service [--https-port N] [--http-port N] [--state-dir DIR] [--fixtures DIR]
//
// Ports 0 (the default) pick free ones. Once serving it prints one JSON line on standard output,
//   {"httpsPort":N,"httpPort":N,"caFile":"..."}
// logs each request on standard error, and serves until SIGTERM or SIGINT, or until its standard
// input closes.
#include "demo_service/DemoService.hpp"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

namespace {

using demo_service::DemoService;

const char* const kUsage =
    "usage: orvo-demo-service [--https-port N] [--http-port N] [--state-dir DIR] [--fixtures DIR]\n";

void usage(const std::string& problem) {
    std::cerr << "orvo-demo-service: " << problem << "\n" << kUsage;
}

void printHelp() {
    std::cout << kUsage
              << "Serves the app's service from fixture files over HTTPS and HTTP on loopback.\n"
                 "  --https-port N, --http-port N  ports to listen on (0, the default, picks free ones)\n"
                 "  --state-dir DIR                where the certificate and stored state are kept\n"
                 "  --fixtures DIR                 the fixture folder to answer from\n"
                 "Once serving it prints {\"httpsPort\":N,\"httpPort\":N,\"caFile\":\"...\"} on one line,\n"
                 "logs each request on standard error, and serves until SIGTERM or SIGINT, or until its\n"
                 "standard input closes.\n";
}

bool asksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return true;
        }
    }
    return false;
}

bool readPort(const std::string& text, int& port) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 65535) {
        return false;
    }
    port = static_cast<int>(value);
    return true;
}

std::filesystem::path defaultStateDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path base = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    return base / ("orvo-demo-service-" + std::to_string(::getuid()));
}

// Reads "--name value" and "--name=value" pairs; false after printing the problem.
bool readOptions(int argc, char** argv, DemoService::Options& options) {
    std::map<std::string, std::string> values;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        auto equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        if (equals != std::string::npos) {
            values[name] = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            values[name] = argv[++i];
        } else {
            usage(name + " needs a value");
            return false;
        }
    }
    options.stateDir = defaultStateDir();
    for (const auto& [name, value] : values) {
        if (name == "--https-port" || name == "--http-port") {
            if (!readPort(value, name == "--https-port" ? options.httpsPort : options.httpPort)) {
                usage("bad port \"" + value + "\"");
                return false;
            }
        } else if (name == "--state-dir") {
            options.stateDir = value;
        } else if (name == "--fixtures") {
            options.fixturesDir = value;
        } else {
            usage("unknown option " + name);
            return false;
        }
    }
    return true;
}

// Prints one line per request. Only the method, host, path and status: queries and headers may
// carry tokens.
void printRequest(const demo_service::RecordedRequest& request, int status) {
    std::string line = "demo-service: " + request.method + " " + (request.tls ? "https://" : "http://") +
                       request.host + request.path + " -> " + std::to_string(status) +
                       (request.unexpected ? " (no fixture)" : "") + "\n";
    std::cerr << line << std::flush;
}

// Waits for SIGTERM, SIGINT or the end of standard input.
void waitForEnd(int signals) {
    pollfd watched[] = {{signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    char buffer[4096];
    while (true) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (watched[0].revents != 0) {
            return;
        }
        if (watched[1].revents != 0 && ::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (asksForHelp(argc, argv)) {
        printHelp();
        return 0;
    }
    DemoService::Options options;
    if (!readOptions(argc, argv, options)) {
        return 2;
    }
    options.onRequest = printRequest;
    std::signal(SIGPIPE, SIG_IGN);
    // Blocked before any server thread starts, so that only the signal descriptor sees them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    int signals = ::signalfd(-1, &ending, SFD_CLOEXEC);
    if (signals < 0) {
        std::cerr << "orvo-demo-service: cannot watch signals\n";
        return 1;
    }

    DemoService service(options);
    if (auto error = service.start()) {
        std::cerr << "orvo-demo-service: " << *error << "\n";
        return 1;
    }
    boost::json::object ready{{"httpsPort", service.httpsPort()},
                              {"httpPort", service.httpPort()},
                              {"caFile", service.caFile().string()}};
    std::cout << boost::json::serialize(ready) << std::endl;

    waitForEnd(signals);
    service.stop();
    ::close(signals);
    return 0;
}
