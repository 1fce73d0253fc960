#include "commands/Commands.hpp"

#include "ScreenSearch.hpp"
#include "Settle.hpp"
#include "Shell.hpp"

#include "platform/web/WKWebView.hpp"

namespace orvo::sim {
namespace {

CommandResult webMessage(const std::string& argument) {
    auto [name, body] = splitFirstWord(argument);
    if (name.empty() || body.empty()) {
        return CommandResult::failure("usage: web-message NAME BODY (BODY is JSON)");
    }
    auto webView = findVisibleView<platform::WKWebView>();
    if (!webView) {
        return CommandResult::failure("no web view on screen");
    }
    // The page's own script posts it: the main frame of the page shown.
    if (auto dropped =
            webView->configuration().userContentController->postMessage(name, body, webView->url())) {
        return CommandResult::failure(*dropped);
    }
    settleScreen();
    return CommandResult::ok();
}

CommandResult webNavigate(const std::string& argument) {
    std::string url = unquote(argument);
    if (url.empty()) {
        return CommandResult::failure("usage: web-navigate URL");
    }
    auto webView = findVisibleView<platform::WKWebView>();
    if (!webView) {
        return CommandResult::failure("no web view on screen");
    }
    webView->followLink(url);
    settleScreen();
    return CommandResult::ok();
}

} // namespace

CommandResult webMessageCommand(CommandContext&, const std::string& argument) {
    return webMessage(argument);
}

CommandResult webNavigateCommand(CommandContext&, const std::string& argument) {
    return webNavigate(argument);
}

} // namespace orvo::sim
