#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/web/WKScriptMessage.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class WKUserContentController;

enum class WKUserScriptInjectionTime { atDocumentStart, atDocumentEnd };

// A script the app adds to every page of a web view. There is no script engine: the controller
// keeps it, in order, for the page (and tests) to read.
struct WKUserScript {
    std::string source;
    WKUserScriptInjectionTime injectionTime = WKUserScriptInjectionTime::atDocumentEnd;
    bool forMainFrameOnly = true;
};

class WKScriptMessageHandler : public virtual Object {
public:
    virtual void didReceiveScriptMessage(WKUserContentController& controller,
                                         const WKScriptMessage& message) = 0;
};

// The page's script-message handlers, by name. Handlers are held weakly: a screen that registers
// itself is not kept alive by its own web view.
//
// A message is delivered only when it comes from the main frame of an allowed origin: the origins
// set with setAllowedOrigins(), or, when none are set, the origin of the first address the app
// loaded in the web view. Other messages are dropped with a log line that leaves out their body.
class WKUserContentController {
public:
    // The most a message body may hold, in bytes of JSON text.
    static constexpr std::size_t kMaxMessageBytes = 1 << 20;

    void addScriptMessageHandler(WKScriptMessageHandler* handler, std::string name);
    void removeScriptMessageHandler(std::string_view name);
    void removeAllScriptMessageHandlers();
    // The registered names, in the order they were added.
    std::vector<std::string> handlerNames() const;

    void addUserScript(WKUserScript script) { userScripts_.push_back(std::move(script)); }
    const std::vector<WKUserScript>& userScripts() const { return userScripts_; }

    void setAllowedOrigins(std::vector<std::string> origins);
    const std::vector<std::string>& allowedOrigins() const { return allowedOrigins_; }
    // The origin allowed when no list is set (the web view sets it at its first load).
    void setDefaultOrigin(std::string origin) { defaultOrigin_ = std::move(origin); }

    // A message as the page's script sends it: `bodyJSON` is the JSON text of the body. Returns an
    // error text when the message is dropped (unknown name, refused origin, body not strict JSON or
    // too large), nothing once a handler got it.
    std::optional<std::string> postMessage(const std::string& name, std::string_view bodyJSON,
                                           const std::string& frameOrigin, bool isMainFrame = true);

    // Messages dropped so far, as their log lines (never with their bodies).
    const std::vector<std::string>& droppedMessages() const { return dropped_; }

private:
    struct Entry {
        std::string name;
        WeakRef<WKScriptMessageHandler> handler;
    };

    bool originAllowed(const std::string& origin) const;
    std::optional<std::string> drop(std::string line);

    std::vector<Entry> handlers_;
    std::vector<std::string> allowedOrigins_;
    std::string defaultOrigin_;
    std::vector<std::string> dropped_;
    std::vector<WKUserScript> userScripts_;
};

// "scheme://host[:port]" of an address, the port only when it is not the scheme's default; empty
// when the address does not parse or has no host.
std::string webOrigin(std::string_view url);

} // namespace platform
