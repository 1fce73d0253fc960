#include "kits/http/NetworkLoggerPlugin.hpp"

#include "kits/http/Address.hpp"
#include "kits/http/SecretMasking.hpp"

#include "CaseInsensitive.hpp"

#include <cstdio>
#include <cstdlib>

namespace kits::http {

namespace {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

std::string describeHeaders(const HeaderList& headers) {
    std::string text = "[";
    for (const auto& [name, value] : headers) {
        if (text.size() > 1)
            text += ", ";
        text += name;
        text += ": ";
        text += isSecretName(name) ? std::string_view(kMask) : std::string_view(value);
    }
    text += ']';
    return text;
}

std::string contentTypeOf(const HeaderList& headers) {
    for (const auto& [name, value] : headers) {
        if (equalsIgnoringCase(name, "Content-Type"))
            return value;
    }
    return {};
}

} // namespace

NetworkLoggerPlugin::NetworkLoggerPlugin(bool verbose, Sink sink)
    : verbose_(verbose), sink_(std::move(sink)) {}

void NetworkLoggerPlugin::willSend(const Request& request, const Target&) {
    Lines lines{"Request: " + std::string(methodName(request.method)) + " " + maskAddress(request.url)};
    if (verbose_) {
        lines.push_back("Request Headers: " + describeHeaders(request.headers));
        if (request.bodyFile)
            lines.push_back("Request Body: " + std::to_string(request.bodyFile->length) + " bytes of a file");
        else if (request.hasBody)
            lines.push_back("Request Body: " + maskBody(request.body, contentTypeOf(request.headers)));
    }
    print(lines);
}

void NetworkLoggerPlugin::didReceive(const Result& result, const Target& target) {
    const std::string method(methodName(target.method));
    if (const Error* error = result.error()) {
        print({"Error: " + error->localizedDescription + " (" + error->detail + ") " + method + " " +
               maskAddress(joinAddress(target.baseURL, target.path).value_or(target.baseURL))});
        return;
    }
    const Response& response = *result.response();
    Lines lines{"Response: " + std::to_string(response.statusCode) + " " + method + " " +
                maskAddress(response.url)};
    if (verbose_) {
        lines.push_back("Response Headers: " + describeHeaders(response.headers));
        lines.push_back("Response Body: " + maskBody(response.body, contentTypeOf(response.headers)));
    }
    print(lines);
}

void NetworkLoggerPlugin::print(const Lines& lines) const {
    if (sink_) {
        for (const auto& line : lines)
            sink_(line);
        return;
    }
    // A callback's lines, each with its end, in one write: standard error is unbuffered, so each
    // line written alone costs a system call, and the lines show whole even beside other
    // threads' output.
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    copyToLogFile(text);
}

// ORVO_REQUEST_LOG names a file that gets a copy of every line (the test suite collects its
// request logs there and checks that no secret reached them). A callback's lines are one append.
void NetworkLoggerPlugin::copyToLogFile(const std::string& text) {
    const char* path = std::getenv("ORVO_REQUEST_LOG");
    if (path == nullptr || *path == '\0') {
        return;
    }
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

} // namespace kits::http
