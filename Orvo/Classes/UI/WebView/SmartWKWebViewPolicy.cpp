// The in-app browser's navigation policy and its "js-bridge:" commands.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/WebView/IdentityReply.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Core/Network/WebAddress.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "kits/http/SecretMasking.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/web/WKUserContentController.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orvo {

namespace {

using platform::WKNavigationActionPolicy;

// The address with a leading "www." removed from its host; the path, query and fragment (a return
// address such as "next=https://www.bank.example/") stay as written.
std::string withoutWww(std::string text) {
    // Only text after the first "//" can hold a host, so an address without one, such as a
    // "mailto:" link, comes back unchanged.
    const auto slashes = text.find("//");
    if (slashes == std::string::npos) {
        return text;
    }
    const auto authorityStart = slashes + 2;
    // The authority ends at the first "/", "?" or "#". With none of them the search gives npos,
    // which min() turns into the text's length.
    const auto authorityEnd = std::min(text.find_first_of("/?#", authorityStart), text.size());
    const auto at = text.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    const auto hostStart = at != std::string::npos && at >= authorityStart ? at + 1 : authorityStart;
    const std::string_view prefix = "www.";
    // Compares without regard to case and reads four characters from hostStart, so it may run only
    // after the length check below.
    const auto startsWithWww = [&] {
        return std::equal(
            prefix.begin(), prefix.end(), text.begin() + static_cast<std::ptrdiff_t>(hostStart),
            [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
    };
    if (hostStart + prefix.size() <= authorityEnd && startsWithWww()) {
        text.erase(hostStart, 4);
    }
    return text;
}

} // namespace

// The rules are tried from top to bottom and the first that matches decides, so their order
// matters. Each path calls decisionHandler exactly once; a new rule must do the same and then
// return.
void SmartWKWebViewController::decidePolicyForNavigationAction(platform::WKWebView&,
                                                               const platform::WKNavigationAction& action,
                                                               DecisionHandler decisionHandler) {
    if (action.url.empty()) {
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    const WebAddress address =
        WebAddress::logged(action.url, "browser", static_cast<int>(action.navigationType));
    const std::string& host = address.host;

    // The test for an empty setting, repeated in the rules below, keeps an unset host from
    // matching an address that has no host of its own.
    if (!settings_.partnerSignInHost.empty() && host == settings_.partnerSignInHost) {
        // The partner's sign-in: the older sign-in screen, with this browser told when it is done.
        ++legacySignInRequests_;
        ModuleBuilder::openLoginModule(*this, this);
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    // The page still loads here, whether or not the address carried a text to share.
    if (settings_.isShareLinkHost(host)) {
        if (auto text = address.shareLinkText()) {
            shareText(*text);
        }
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    // The link's own address is never loaded: its navigation is cancelled and the configured store
    // page takes its place.
    if (!settings_.appLinkHost.empty() && host == settings_.appLinkHost) {
        decisionHandler(WKNavigationActionPolicy::cancel);
        loadInPlace(settings_.partnerStorePageURL);
        return;
    }
    if (!settings_.partnerPayHost.empty() && host == settings_.partnerPayHost) {
        // Loaded again without "www."; an address that has none to lose (the setting names a host
        // without it) loads as it is rather than asking this policy again for ever.
        const std::string rewritten = withoutWww(address.absoluteString);
        // A changed address is cancelled and loaded anew. An unchanged one falls through to the
        // rules below, normally reaching the final allow.
        if (rewritten != address.absoluteString) {
            decisionHandler(WKNavigationActionPolicy::cancel);
            loadInPlace(rewritten);
            return;
        }
    }
    // A "mailto" address is recognised by its scheme alone, whatever its host; the other two cases
    // compare hosts.
    if ((!settings_.appStoreWebHost.empty() && host == settings_.appStoreWebHost) ||
        (!settings_.adClickHost.empty() && host == settings_.adClickHost) || address.scheme == "mailto") {
        openOutside(address.absoluteString);
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    // These addresses are commands and not pages, so the navigation is always cancelled. The
    // answer is given before the command runs, because the "back" command closes the browser.
    if (address.scheme == "js-bridge") {
        decisionHandler(WKNavigationActionPolicy::cancel);
        runBridgeCommand(address.absoluteString);
        return;
    }
    decisionHandler(WKNavigationActionPolicy::allow);
}

// Judges the page now shown in the web view, not the command's address. Without a web view, or
// when the page has no origin, the answer is no.
bool SmartWKWebViewController::pageMayIdentify() const {
    if (!webView_) {
        return false;
    }
    const std::string origin = platform::webOrigin(webView_->url());
    const auto& partners = settings_.browserPartnerOrigins;
    // Origins are compared as whole strings, so a listed origin does not cover its subdomains.
    return !origin.empty() && std::find(partners.begin(), partners.end(), origin) != partners.end();
}

// The whole command text must equal a known command; anything else is ignored without a reply.
void SmartWKWebViewController::runBridgeCommand(const std::string& command) {
    if (command == kTestConnectionCommand) {
        webView_->evaluateJavaScript("NativeBridge.resultForCallback(NativeBridge.testConnectionCallback)");
    } else if (command == kIdentifyUserCommand) {
        // The check comes before the record is built, so a refused page causes no device
        // identifier to be read and gets no answer.
        if (!pageMayIdentify()) {
            std::printf("SmartWKWebViewController: identifyUser refused for a page that is no partner's\n");
            return;
        }
        // One reading of the clock feeds the timestamp as well as the hour and minute, so the
        // three cannot disagree across a minute change.
        const platform::Date now = platform::Date::now();
        const auto parts = platform::Calendar::current().components(now);
        const auto record = makeIdentityRecord(
            currentDeviceId(), identitySignatureConstant(), now.timeIntervalSince1970, parts.hour.value_or(0),
            parts.minute.value_or(0), platform::UIDevice::current().systemVersion());
        // The navigation was cancelled, so the reply reaches the page as a script run inside it.
        webView_->evaluateJavaScript(identityReplyScript(record));
    } else if (command == kBackCommand) {
        dismissBrowser();
    }
}

} // namespace orvo
