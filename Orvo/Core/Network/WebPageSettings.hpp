#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// The hosts and addresses the web pages' navigation policies compare with, from the main bundle's
// Settings.json. A missing setting is the empty text (or list), which matches no address.
struct WebPageSettings {
    std::string linkShortenerDomain;         // "webLinkShortenerDomain"
    std::string adClickHost;                 // "webAdClickHost"
    std::string adServicesHost;              // "webAdServicesHost"
    std::vector<std::string> newsShareHosts; // development, staging, production
    std::string appStoreWebHost;             // "appStoreHost"
    std::string sisterAudioAppStoreUrl;
    std::string partnerSignInHost;
    std::string appLinkHost;
    std::string partnerStorePageURL;
    std::string partnerPayHost;
    std::string partnerGameDevHost;
    // Partner sites whose pages the in-app browser listens to and identifies the device for.
    std::vector<std::string> browserPartnerOrigins;

    static WebPageSettings current();

    bool isNewsShareHost(std::string_view host) const;
    // The hosts whose chat and social share links raise the share sheet: the news site's and "send".
    bool isShareLinkHost(std::string_view host) const { return isNewsShareHost(host) || host == "send"; }
};

// The text mixed into the in-app browser's identity signature (a secret: never logged).
std::string identitySignatureConstant();

// "https://<host>" of every host of the service: the origins whose pages may talk to the app.
std::vector<std::string> serviceWebOrigins();

} // namespace orvo
