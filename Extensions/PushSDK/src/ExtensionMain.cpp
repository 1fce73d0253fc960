/*
 * Runs the two notification extensions as plain processes: standard input is read up to a limit,
 * parsed to one JSON object and passed to an object that the caller's factory makes. The service
 * side prints the content its handler is given, the content side the lines of its view. The
 * SIGTERM flag is shared by the reader and the service side, so a warning ends the wait for input.
 * Both return 0 at a normal end and 1 for an unusable payload; the service side returns 2 without
 * a folder argument.
 */
#include "push_sdk/ExtensionMain.hpp"

#include "push_sdk/NotificationPayload.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace push_sdk {
namespace {

// The handler does nothing but set this flag, as little else is allowed inside a signal handler;
// normal code polls it.
volatile std::sig_atomic_t timeWillExpire = 0;

void warn(int) {
    timeWillExpire = 1;
}

// Standard input, at most kMaxPayloadBytes + 1 bytes; stops early at the time limit's warning.
std::string readInput() {
    std::string text;
    char buffer[4096];
    while (text.size() <= kMaxPayloadBytes && !timeWillExpire) {
        ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // Zero is the end of input and a negative count an error or an interrupted read; the text
        // so far is returned in each case.
        if (count <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

std::optional<boost::json::object> parsePayload(const std::string& text) {
    if (text.size() > kMaxPayloadBytes) {
        return std::nullopt;
    }
    boost::system::error_code error;
    auto value = boost::json::parse(text, error);
    if (error || !value.is_object()) {
        return std::nullopt;
    }
    return std::move(value.as_object());
}

int serviceExtensionMain(
    int argc, char** argv,
    const std::function<std::unique_ptr<QGNotificationService>(std::filesystem::path)>& make) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s APP-GROUP-FOLDER < payload.json\n", argv[0]);
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = warn; // no SA_RESTART: a waiting read returns at the warning
    sigaction(SIGTERM, &action, nullptr);
    auto service = make(argv[1]);
    bool answered = false;
    // A later call of the handler is dropped, so standard output holds one JSON object at most.
    auto answer = [&](const boost::json::object& content) {
        if (!answered) {
            answered = true;
            std::cout << boost::json::serialize(content) << std::flush;
        }
    };
    auto payload = parsePayload(readInput());
    if (timeWillExpire) {
        service->serviceExtensionTimeWillExpire();
        return 0;
    }
    if (!payload) {
        std::fprintf(stderr, "service extension: the payload is not a JSON object\n");
        return 1;
    }
    service->didReceiveNotificationRequest(*payload, answer);
    if (!answered && timeWillExpire) {
        service->serviceExtensionTimeWillExpire();
    }
    return 0;
}

int contentExtensionMain(const std::function<std::unique_ptr<QGNotificationContentViewController>()>& make) {
    auto payload = parsePayload(readInput());
    if (!payload) {
        std::fprintf(stderr, "content extension: the payload is not a JSON object\n");
        return 1;
    }
    auto controller = make();
    controller->viewDidLoad();
    controller->didReceiveNotification(*payload);
    for (const auto& line : controller->shownLines()) {
        std::cout << line << '\n';
    }
    return 0;
}

} // namespace push_sdk
