#include "commands/Commands.hpp"

#include "ScreenSearch.hpp"
#include "Settle.hpp"
#include "Shell.hpp"

#include "platform/web/WKWebView.hpp"

namespace orvo::sim {
namespace {

CommandResult webMessage(const std::string& argument) {
    // "--from ORIGIN" plays a frame of another site posting to the page's handlers: the page is
    // expected to ignore it, so a dropped message is the command's answer, not its failure.
    std::string rest = argument;
    std::string foreignOrigin;
    if (rest.rfind("--from ", 0) == 0) {
        auto [origin, remainder] = splitFirstWord(rest.substr(7));
        foreignOrigin = origin;
        rest = remainder;
    }
    auto [name, body] = splitFirstWord(rest);
    if (name.empty() || body.empty()) {
        return CommandResult::failure(
            "usage: web-message NAME BODY (BODY is JSON; --from ORIGIN first for another site)");
    }
    auto webView = findVisibleView<platform::WKWebView>();
    if (!webView) {
        return CommandResult::failure("no web view on screen");
    }
    // Without --from the page's own script posts it: the main frame of the page shown.
    const std::string origin = foreignOrigin.empty() ? webView->url() : foreignOrigin;
    auto dropped = webView->configuration().userContentController->postMessage(name, body, origin);
    if (dropped && foreignOrigin.empty()) {
        return CommandResult::failure(*dropped);
    }
    settleScreen();
    return CommandResult::ok(dropped ? "ignored: " + *dropped + "\n" : std::string());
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
