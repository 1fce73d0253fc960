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
#include <cstdio>

namespace orvo {

namespace {

using platform::WKNavigationActionPolicy;

// Every "www." removed from the address text.
std::string withoutWww(std::string text) {
    for (auto at = text.find("www."); at != std::string::npos; at = text.find("www.", at)) {
        text.erase(at, 4);
    }
    return text;
}

} // namespace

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

    if (!settings_.partnerSignInHost.empty() && host == settings_.partnerSignInHost) {
        // The partner's sign-in: the older sign-in screen, with this browser told when it is done.
        ++legacySignInRequests;
        ModuleBuilder::openLoginModule(*this, this);
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    if (settings_.isShareLinkHost(host)) {
        if (auto text = address.shareLinkText()) {
            shareText(*text);
        }
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    if (!settings_.appLinkHost.empty() && host == settings_.appLinkHost) {
        decisionHandler(WKNavigationActionPolicy::cancel);
        loadInPlace(settings_.partnerStorePageURL);
        return;
    }
    if (!settings_.partnerPayHost.empty() && host == settings_.partnerPayHost) {
        decisionHandler(WKNavigationActionPolicy::cancel);
        loadInPlace(withoutWww(address.absoluteString));
        return;
    }
    if ((!settings_.appStoreWebHost.empty() && host == settings_.appStoreWebHost) ||
        (!settings_.adClickHost.empty() && host == settings_.adClickHost) || address.scheme == "mailto") {
        openOutside(address.absoluteString);
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    if (address.scheme == "js-bridge") {
        decisionHandler(WKNavigationActionPolicy::cancel);
        runBridgeCommand(address.absoluteString);
        return;
    }
    decisionHandler(WKNavigationActionPolicy::allow);
}

bool SmartWKWebViewController::pageMayIdentify() const {
    if (!webView) {
        return false;
    }
    const std::string origin = platform::webOrigin(webView->url());
    const auto& partners = settings_.browserPartnerOrigins;
    return !origin.empty() && std::find(partners.begin(), partners.end(), origin) != partners.end();
}

void SmartWKWebViewController::runBridgeCommand(const std::string& command) {
    if (command == kTestConnectionCommand) {
        webView->evaluateJavaScript("NativeBridge.resultForCallback(NativeBridge.testConnectionCallback)");
    } else if (command == kIdentifyUserCommand) {
        if (!pageMayIdentify()) {
            std::printf("SmartWKWebViewController: identifyUser refused for a page that is no partner's\n");
            return;
        }
        const platform::Date now = platform::Date::now();
        const auto parts = platform::Calendar::current().components(now);
        const auto record = makeIdentityRecord(
            currentDeviceId(), identitySignatureConstant(), now.timeIntervalSince1970, parts.hour.value_or(0),
            parts.minute.value_or(0), platform::UIDevice::current().systemVersion());
        webView->evaluateJavaScript(identityReplyScript(record));
    } else if (command == kBackCommand) {
        dismissBrowser();
    }
}

} // namespace orvo
