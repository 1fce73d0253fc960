#include "Core/Network/Environment.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <cstdio>
#include <mutex>
#include <optional>

namespace orvo {

namespace {

constexpr std::string_view kDevelopmentMarker = ".dev-orvo";
constexpr std::string_view kStagingMarker = ".rc-orvo";
constexpr std::string_view kAdNetworkPath = "/21865661642/";

// A host of a kind, from the section of `environment`. Empty, after a diagnostic, when missing.
std::string host(const platform::Bundle& bundle, std::string_view kind, Environment environment) {
    if (auto name = bundle.serviceHost(kind, environmentName(environment))) {
        return *name;
    }
    std::fprintf(stderr, "Environment: ServiceHosts.json has no \"%.*s\" host for %.*s\n",
                 static_cast<int>(kind.size()), kind.data(),
                 static_cast<int>(environmentName(environment).size()), environmentName(environment).data());
    return {};
}

// A host that is the same for every flavour.
std::string sharedHost(const platform::Bundle& bundle, std::string_view kind) {
    return host(bundle, kind, Environment::production);
}

// "<scheme>://<host><path>", or the empty text when the host is missing.
std::string address(std::string_view scheme, const std::string& hostName, std::string_view path = {}) {
    if (hostName.empty()) {
        return {};
    }
    return std::string(scheme) + "://" + hostName + std::string(path);
}

std::string https(const std::string& hostName, std::string_view path = {}) {
    return address("https", hostName, path);
}

// A settings page of the short-video web site: its root with the path appended as text.
std::string shortVideoPage(const platform::Bundle& bundle, std::string_view path) {
    std::string root = serviceAddress(ServiceAddress::shortVideoWebBase, bundle);
    return root.empty() ? std::string() : root + std::string(path);
}

std::string restAddress(ServiceAddress address, const platform::Bundle& bundle, Environment environment) {
    const bool production = environment == Environment::production;
    switch (address) {
    case ServiceAddress::restBaseV1:
        return https(host(bundle, "api", environment), "/api/v1");
    case ServiceAddress::restBaseV2:
        return https(host(bundle, "api", environment), "/api/v2");
    case ServiceAddress::restBaseV3:
        return https(host(bundle, "api", environment), "/api/v3");
    case ServiceAddress::shortVideoApiBase:
        return https(host(bundle, production ? "shortvideo-api" : "api", environment));
    case ServiceAddress::newsApiBase:
        return https(host(bundle, production ? "news-api" : "api", environment), "/news/api/v1");
    case ServiceAddress::adsApiBase:
        // Development builds use the staging API host for ads.
        return https(host(bundle, "api", production ? Environment::production : Environment::staging),
                     "/ads/v1");
    case ServiceAddress::uploadStatusBase:
        // HTTPS, not plain HTTP: the upload-status request carries the session token.
        return https(host(bundle, "upload", environment), "/v1");
    case ServiceAddress::uploadFilesEndpoint:
        // HTTPS too, like every other service address that receives the user's data.
        return https(host(bundle, "upload", environment), "/files/");
    default:
        return {};
    }
}

std::string webAddress(ServiceAddress address, const platform::Bundle& bundle, Environment environment) {
    const bool production = environment == Environment::production;
    switch (address) {
    case ServiceAddress::newsWebBase:
        return https(host(bundle, "mobile-web", environment), "/news");
    case ServiceAddress::radioWebBase:
        // HTTPS in every flavour: the radio site hands the app its play lists through the script
        // bridge, which takes messages only from an HTTPS origin.
        return https(sharedHost(bundle, production ? "radio" : "fenno-staging"));
    case ServiceAddress::gamesWebUrl:
        return https(sharedHost(bundle, "altura-web"), "/games");
    case ServiceAddress::partnerPageUrl:
        // HTTPS, not plain HTTP: the page receives the session token (docs/decisions/0010).
        return https(sharedHost(bundle, "www"), production ? "/rozudu/content" : "/rozudu/content_test");
    case ServiceAddress::shortVideoWebBase:
        return https(host(bundle, "shortvideo-web", environment));
    case ServiceAddress::privacyPolicyUrl:
        return shortVideoPage(bundle, "/general/privacy-policy?platform=android&header=0");
    case ServiceAddress::termsUrl:
        return shortVideoPage(bundle, "/general/tnc?platform=android&header=0");
    case ServiceAddress::faqUrl:
        return shortVideoPage(bundle, "/general/faq?platform=android&header=0");
    default:
        return {};
    }
}

std::string_view adUnitName(AdUnit unit) {
    switch (unit) {
    case AdUnit::middle:
        return "MIDDLE_APP_IOS";
    case AdUnit::overlayLiveTv:
        return "IOS-APP_OVERLAY_LIVE-TV";
    case AdUnit::overlayLiveEvent:
        return "IOS-APP_OVERLAY_LIVE-EVENT";
    case AdUnit::zapDisplay:
        return "ZAP_IOS-APP_DISPLAY";
    }
    return {};
}

std::string_view adUnitPrefix(Environment environment) {
    return environment == Environment::production ? "PRO_" : "RC_";
}

Environment mainEnvironment() {
    return environmentFor(platform::Bundle::main().identifier());
}

std::string mainAddress(ServiceAddress address) {
    return serviceAddress(address, platform::Bundle::main());
}

} // namespace

Environment environmentFor(std::string_view bundleIdentifier) {
    if (bundleIdentifier.find(kDevelopmentMarker) != std::string_view::npos) {
        return Environment::development;
    }
    if (bundleIdentifier.find(kStagingMarker) != std::string_view::npos) {
        return Environment::staging;
    }
    return Environment::production;
}

std::string_view environmentName(Environment environment) {
    switch (environment) {
    case Environment::development:
        return "development";
    case Environment::staging:
        return "staging";
    case Environment::production:
        return "production";
    }
    return "production";
}

std::string serviceAddress(ServiceAddress address, const platform::Bundle& bundle) {
    const Environment environment = environmentFor(bundle.identifier());
    if (address <= ServiceAddress::uploadFilesEndpoint) {
        return restAddress(address, bundle, environment);
    }
    return webAddress(address, bundle, environment);
}

std::string adUnit(AdUnit unit, Environment environment) {
    return std::string(kAdNetworkPath) + std::string(adUnitPrefix(environment)) +
           std::string(adUnitName(unit));
}

std::string_view adNetworkPath() {
    return kAdNetworkPath;
}

std::array<std::string, 3> adUnitZapRolls(Environment environment) {
    const std::string prefix(adUnitPrefix(environment));
    return {prefix + "ZAP_IOS-APP_VOD_PRE-ROLL", prefix + "ZAP_IOS-APP_VOD_MID-ROLL",
            prefix + "ZAP_IOS-APP_VOD_POST-ROLL"};
}

// A value of the running app, read from the main bundle on its first use after the main run loop
// last reset: once a process in the app, and once a test in the tests, which install a bundle of
// their own (a value read while none was installed would otherwise stay empty for every later
// test). Reads from any thread wait for one computation and get a copy.
template <class Value> class MainValue {
public:
    explicit MainValue(Value (*compute)()) : compute_(compute) {
        platform::resetWithMainLoop([this] { forget(); });
    }

    Value get() {
        std::lock_guard lock(mutex_);
        if (!value_) {
            value_ = compute_();
        }
        return *value_;
    }

private:
    void forget() {
        std::lock_guard lock(mutex_);
        value_.reset();
    }

    Value (*const compute_)();
    std::mutex mutex_;
    std::optional<Value> value_;
};

using ZapRolls = std::array<std::string, 3>;

// Made once and never destroyed: a reset may run while the process ends.
#define ORVO_MAIN_VALUE(type, name, computation)                                                             \
    type name() {                                                                                            \
        static auto* value = new MainValue<type>([] { return computation; });                                \
        return value->get();                                                                                 \
    }

#define ORVO_SERVICE_ADDRESS(name) ORVO_MAIN_VALUE(std::string, name, mainAddress(ServiceAddress::name))

ORVO_SERVICE_ADDRESS(restBaseV1)
ORVO_SERVICE_ADDRESS(restBaseV2)
ORVO_SERVICE_ADDRESS(restBaseV3)
ORVO_SERVICE_ADDRESS(shortVideoApiBase)
ORVO_SERVICE_ADDRESS(newsApiBase)
ORVO_SERVICE_ADDRESS(adsApiBase)
ORVO_SERVICE_ADDRESS(uploadStatusBase)
ORVO_SERVICE_ADDRESS(uploadFilesEndpoint)
ORVO_SERVICE_ADDRESS(newsWebBase)
ORVO_SERVICE_ADDRESS(radioWebBase)
ORVO_SERVICE_ADDRESS(gamesWebUrl)
ORVO_SERVICE_ADDRESS(partnerPageUrl)
ORVO_SERVICE_ADDRESS(shortVideoWebBase)
ORVO_SERVICE_ADDRESS(privacyPolicyUrl)
ORVO_SERVICE_ADDRESS(termsUrl)
ORVO_SERVICE_ADDRESS(faqUrl)

ORVO_MAIN_VALUE(std::string, adUnitMiddle, adUnit(AdUnit::middle, mainEnvironment()))
ORVO_MAIN_VALUE(std::string, adUnitOverlayLiveTv, adUnit(AdUnit::overlayLiveTv, mainEnvironment()))
ORVO_MAIN_VALUE(std::string, adUnitOverlayLiveEvent, adUnit(AdUnit::overlayLiveEvent, mainEnvironment()))
ORVO_MAIN_VALUE(std::string, adUnitZapDisplay, adUnit(AdUnit::zapDisplay, mainEnvironment()))
ORVO_MAIN_VALUE(ZapRolls, adUnitZapRolls, adUnitZapRolls(mainEnvironment()))

#undef ORVO_SERVICE_ADDRESS
#undef ORVO_MAIN_VALUE

} // namespace orvo
