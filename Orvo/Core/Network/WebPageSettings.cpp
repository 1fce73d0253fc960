/*
 * Reads the values that navigation checks compare with from the main bundle, looking them up
 * afresh on each call and caching nothing here. Missing texts become empty strings, so callers
 * handle no optionals but can't tell a missing setting from a blank one. The service origins are
 * built from ServiceHosts instead.
 */
#include "Core/Network/WebPageSettings.hpp"

#include "Core/Network/ServiceHosts.hpp"
#include "platform/foundation/Bundle.hpp"

#include <algorithm>

namespace orvo {

namespace {

std::string settingText(const platform::Bundle& bundle, std::string_view key) {
    return bundle.settingString(key).value_or("");
}

} // namespace

WebPageSettings WebPageSettings::current() {
    const platform::Bundle bundle = platform::Bundle::main();
    WebPageSettings settings;
    settings.linkShortenerDomain = settingText(bundle, "webLinkShortenerDomain");
    settings.adClickHost = settingText(bundle, "webAdClickHost");
    settings.adServicesHost = settingText(bundle, "webAdServicesHost");
    settings.newsShareHosts = bundle.settingStrings("newsShareHosts");
    settings.appStoreWebHost = settingText(bundle, "appStoreHost");
    settings.sisterAudioAppStoreUrl = settingText(bundle, "sisterAudioAppStoreUrl");
    settings.partnerSignInHost = settingText(bundle, "partnerSignInHost");
    settings.appLinkHost = settingText(bundle, "appLinkHost");
    settings.partnerStorePageURL = settingText(bundle, "partnerStorePageURL");
    settings.partnerPayHost = settingText(bundle, "partnerPayHost");
    settings.partnerGameDevHost = settingText(bundle, "partnerGameDevHost");
    settings.browserPartnerOrigins = bundle.settingStrings("browserPartnerOrigins");
    return settings;
}

bool WebPageSettings::isNewsShareHost(std::string_view host) const {
    return !host.empty() &&
           std::find(newsShareHosts.begin(), newsShareHosts.end(), host) != newsShareHosts.end();
}

std::string identitySignatureConstant() {
    return platform::Bundle::main().settingString("identitySignatureConstant").value_or("");
}

std::vector<std::string> serviceWebOrigins() {
    std::vector<std::string> origins;
    for (const auto& host : ServiceHosts::all()) {
        origins.push_back("https://" + host);
    }
    return origins;
}

} // namespace orvo
