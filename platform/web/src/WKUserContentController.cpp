/*
 * Passes messages from a page's scripts to native handlers registered by name. postMessage checks
 * the handler, the frame and its origin, the body's size and its JSON, in that order; the first
 * check that fails logs and records a line and returns it, and no value means the message was
 * delivered. Origins are compared as the text webOrigin builds, so both sides must go through it.
 */
#include "platform/web/WKUserContentController.hpp"

#include "platform/foundation/URL.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/parse_options.hpp>

#include <algorithm>
#include <cstdio>

namespace platform {

std::string webOrigin(std::string_view url) {
    auto parsed = URL::parse(url);
    if (!parsed || parsed->host().empty()) {
        return {};
    }
    std::string origin = parsed->scheme() + "://" + parsed->host();
    auto port = parsed->port();
    // The scheme's own port is left out, so https with port 443 and https with none give the same
    // origin, while port 8443 is written out.
    bool defaultPort =
        !port || (parsed->scheme() == "https" && *port == 443) || (parsed->scheme() == "http" && *port == 80);
    if (!defaultPort) {
        origin += ':';
        origin += std::to_string(*port);
    }
    return origin;
}

void WKUserContentController::addScriptMessageHandler(WKScriptMessageHandler* handler, std::string name) {
    // Removing first keeps names unique: the newest handler for a name replaces the old one and
    // goes to the end.
    removeScriptMessageHandler(name);
    handlers_.push_back({std::move(name), handler});
}

void WKUserContentController::removeScriptMessageHandler(std::string_view name) {
    std::erase_if(handlers_, [&](const Entry& entry) { return entry.name == name; });
}

void WKUserContentController::removeAllScriptMessageHandlers() {
    handlers_.clear();
}

std::vector<std::string> WKUserContentController::handlerNames() const {
    std::vector<std::string> names;
    for (const auto& entry : handlers_) {
        names.push_back(entry.name);
    }
    return names;
}

void WKUserContentController::setAllowedOrigins(std::vector<std::string> origins) {
    allowedOrigins_.clear();
    for (const auto& origin : origins) {
        // Entries may be whole addresses, as only their origin is kept; one without a host is
        // skipped.
        auto normalised = webOrigin(origin);
        if (!normalised.empty()) {
            allowedOrigins_.push_back(std::move(normalised));
        }
    }
}

bool WKUserContentController::originAllowed(const std::string& origin) const {
    // An address without an origin must not match a default origin that is still empty.
    if (origin.empty()) {
        return false;
    }
    // With no list set, only the default origin passes; WKWebView supplies it from the first page
    // address that has one.
    if (allowedOrigins_.empty()) {
        return origin == defaultOrigin_;
    }
    return std::find(allowedOrigins_.begin(), allowedOrigins_.end(), origin) != allowedOrigins_.end();
}

std::optional<std::string> WKUserContentController::drop(std::string line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    dropped_.push_back(line);
    // Returned so that postMessage can log and report a reason in one statement.
    return line;
}

std::optional<std::string> WKUserContentController::postMessage(const std::string& name,
                                                                std::string_view bodyJSON,
                                                                const std::string& frameOrigin,
                                                                bool isMainFrame) {
    auto found = std::find_if(handlers_.begin(), handlers_.end(),
                              [&](const Entry& entry) { return entry.name == name; });
    if (found == handlers_.end() || !found->handler) {
        return drop("script message \"" + name + "\" dropped: no handler");
    }
    std::string origin = webOrigin(frameOrigin);
    if (!isMainFrame || !originAllowed(origin)) {
        // When no origin could be read, the line quotes at most 200 characters of what the frame
        // gave.
        return drop("script message \"" + name + "\" dropped: " + (isMainFrame ? "" : "sub-frame of ") +
                    "origin \"" + (origin.empty() ? frameOrigin.substr(0, 200) : origin) +
                    "\" is not allowed");
    }
    // Checked before parsing, so an oversized body costs no parse.
    if (bodyJSON.size() > kMaxMessageBytes) {
        return drop("script message \"" + name + "\" dropped: body of " + std::to_string(bodyJSON.size()) +
                    " bytes is too large");
    }
    boost::system::error_code error;
    boost::json::parse_options strict; // no comments, no trailing commas, depth 32
    boost::json::value body = boost::json::parse(bodyJSON, error, {}, strict);
    if (error) {
        return drop("script message \"" + name + "\" dropped: body is not JSON (" + error.message() + ")");
    }
    WKScriptMessage message{name, std::move(body), origin, isMainFrame};
    // The iterator is not used after this call, so a handler may add or remove handlers while it
    // runs.
    found->handler->didReceiveScriptMessage(*this, message);
    return std::nullopt;
}

} // namespace platform
