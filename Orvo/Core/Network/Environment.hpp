#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
class Bundle;
}

namespace orvo {

// The flavour the app was built as, read from its bundle identifier.
enum class Environment { development, staging, production };

// Development when the identifier contains ".dev-orvo", else staging when it contains ".rc-orvo",
// else production. Both are case-sensitive substring tests and the development one comes first.
Environment environmentFor(std::string_view bundleIdentifier);

// The environment's section in ServiceHosts.json: "development", "staging" or "production".
std::string_view environmentName(Environment environment);

// Every environment-dependent address of the service and its web pages.
enum class ServiceAddress {
    restBaseV1,
    restBaseV2,
    restBaseV3,
    shortVideoApiBase,
    newsApiBase,
    adsApiBase,
    uploadStatusBase,
    uploadFilesEndpoint,
    newsWebBase,
    radioWebBase,
    gamesWebUrl,
    partnerPageUrl,
    shortVideoWebBase,
    privacyPolicyUrl,
    termsUrl,
    faqUrl,
};

// The address for the flavour `bundle` selects, with the host names of its ServiceHosts.json.
// Hosts the flavours name per environment come from that environment's section; a host that is the
// same for every flavour (the sister services' hosts, the main web site, the radio host) comes from
// the "production" section. A host missing from the file gives the empty text (which no request
// accepts as a URL), after one diagnostic line.
std::string serviceAddress(ServiceAddress address, const platform::Bundle& bundle);

// Banner ad units of the ad network.
enum class AdUnit { middle, overlayLiveTv, overlayLiveEvent, zapDisplay };

// The unit's full path ("/21865661642/RC_MIDDLE_APP_IOS"): development and staging share the "RC_"
// units, production uses the "PRO_" ones.
std::string adUnit(AdUnit unit, Environment environment);
// The short-video feed's video-ad unit names, without the network path: pre-, mid- and post-roll.
std::array<std::string, 3> adUnitZapRolls(Environment environment);
// The ad network's path, "/" + its code + "/", that every ad unit starts with.
std::string_view adNetworkPath();

// The values of the running app. Each is computed from platform::Bundle::main() on its first read
// (concurrent first reads wait for one computation) and stays until the main run loop resets.
std::string restBaseV1();
std::string restBaseV2();
std::string restBaseV3();
std::string shortVideoApiBase();
std::string newsApiBase();
std::string adsApiBase();
std::string uploadStatusBase();
std::string uploadFilesEndpoint();
std::string newsWebBase();
std::string radioWebBase();
std::string gamesWebUrl();
std::string partnerPageUrl();
std::string shortVideoWebBase();
std::string privacyPolicyUrl();
std::string termsUrl();
std::string faqUrl();

std::string adUnitMiddle();
std::string adUnitOverlayLiveTv();
std::string adUnitOverlayLiveEvent();
std::string adUnitZapDisplay();
std::array<std::string, 3> adUnitZapRolls();

} // namespace orvo
