/*
 * Builds a Request from a target, or gives an Error when its address is unusable. The base address
 * is checked and joined with the path, the target's headers are copied, and then the task fills in
 * the query or the body. Headers come before the task because a body adds its own Content-Type
 * only when none is there yet.
 */
#include "kits/http/RequestBuilder.hpp"

#include "kits/http/Address.hpp"
#include "kits/http/MultipartBody.hpp"

#include "CaseInsensitive.hpp"

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cctype>

namespace kits::http {

namespace {

// Takes unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 127 can be.
bool isTokenCharacter(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isHeaderName(std::string_view name) {
    // The empty test is needed: all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return isTokenCharacter(static_cast<unsigned char>(c));
    });
}

// Line breaks in a value would start a header (or a request) of their own; they are dropped.
std::string headerValue(std::string_view value) {
    std::string clean;
    for (char c : value) {
        if (c != '\r' && c != '\n' && c != '\0')
            clean += c;
    }
    return clean;
}

void addHeaders(Request& request, const std::optional<Headers>& headers) {
    if (!headers)
        return;
    for (const auto& [name, value] : *headers) {
        // A bad name drops the whole header without an error, while a bad value only loses
        // characters: "a\r\nb" is sent as "ab".
        if (isHeaderName(name))
            request.headers.emplace_back(name, headerValue(value));
    }
}

void setBody(Request& request, std::string body, std::string_view contentType) {
    request.body = std::move(body);
    // Set even when the text is empty, so an empty body still counts as one.
    request.hasBody = true;
    const bool typed = std::any_of(request.headers.begin(), request.headers.end(), [](const auto& header) {
        return equalsIgnoringCase(header.first, "Content-Type");
    });
    if (!typed && !contentType.empty())
        request.headers.emplace_back("Content-Type", headerValue(contentType));
}

std::optional<Error> addressError(std::string_view address) {
    switch (checkAddress(address)) {
    case AddressCheck::valid:
        return std::nullopt;
    case AddressCheck::malformed:
        return Error::make(ErrorKind::invalidURL, "not a URL: " + std::string(address));
    case AddressCheck::unsupported:
        return Error::make(ErrorKind::unsupportedURL, "unsupported scheme: " + std::string(address));
    }
    return std::nullopt;
}

// Holds the request by reference, which is why the const call operators can still change it.
struct ApplyTask {
    Request& request;

    void operator()(const PlainTask&) const {}
    void operator()(const ParametersTask& task) const {
        if (task.encoding == ParameterEncoding::urlQuery) {
            // The parameters go onto the URL that is already joined; no body or Content-Type is
            // set.
            request.url = appendQuery(request.url, task.parameters);
            return;
        }
        boost::json::object object;
        for (const auto& [name, value] : task.parameters)
            object[name] = value.toJson();
        setBody(request, boost::json::serialize(object), "application/json");
    }
    void operator()(const RawBodyTask& task) const { setBody(request, task.body, task.contentType); }
    void operator()(const FileBodyTask& task) const {
        // The text stays empty; this call marks the body as present and sets its type, and
        // bodyFile names the part of the file to use.
        setBody(request, {}, task.contentType);
        request.bodyFile = FileBody{task.path, task.offset, task.length};
    }
    void operator()(const MultipartTask& task) const {
        auto multipart = encodeMultipart(task.parts);
        setBody(request, std::move(multipart.body), multipart.contentType);
    }
};

} // namespace

std::variant<Request, Error> buildRequest(const Target& target, double timeoutSeconds) {
    if (auto error = addressError(target.baseURL))
        return *error;
    auto address = joinAddress(target.baseURL, target.path);
    if (!address)
        return Error::make(ErrorKind::invalidURL, "no URL from " + target.baseURL + " and " + target.path);
    Request request;
    request.method = target.method;
    request.url = std::move(*address);
    request.timeoutSeconds = timeoutSeconds;
    request.followRedirects = target.followRedirects;
    addHeaders(request, target.headers);
    // Needs the URL and headers already in place: a task may extend the one and searches the other
    // for a Content-Type.
    std::visit(ApplyTask{request}, target.task);
    // Checked again, since the path and the query have changed the address since the first check.
    if (auto error = addressError(request.url))
        return *error;
    return request;
}

} // namespace kits::http
