/*
 * Owns the service objects that monitor playback and tracks whether an ad break is open.
 * startSession cleans up the old objects, has setup replace them, then attaches the player and
 * requests playback with the given content information. The ad break calls use the resulting video
 * object and pair up through isAdsPlaying. Without service objects the reports are skipped, but
 * the flag still changes.
 */
#include "Analytics/ConvivaManager.hpp"

#include "Core/Network/Environment.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/services/VideoQualityAnalytics.hpp"
#include "platform/services/VideoQualityService.hpp"
#include "platform/services/VideoQualityVideoAnalytics.hpp"

#include <cstdint>

namespace orvo {

namespace {

// The bundle settings that hold the service's customer keys and test gateway.
constexpr std::string_view productionKeySetting = "videoQualityCustomerKeyProduction";
constexpr std::string_view testKeySetting = "videoQualityCustomerKeyTest";
constexpr std::string_view testGatewaySetting = "videoQualityTestGatewayUrl";

std::string setting(const platform::Bundle& bundle, std::string_view name) {
    return bundle.settingString(name).value_or(std::string());
}

} // namespace

ConvivaManager& ConvivaManager::shared() {
    static ConvivaManager instance;
    // A second static, so the reset is registered once, on the first call. The lambda captures
    // nothing because instance is static.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void ConvivaManager::setup() {
    auto& service = platform::VideoQualityService::shared();
    const platform::Bundle bundle = platform::Bundle::main();
    const std::string& identifier = bundle.identifier();
    std::shared_ptr<platform::VideoQualityAnalytics> created;
    // An empty bundle identifier counts as not production and goes on to the test key.
    if (!identifier.empty() && environmentFor(identifier) == Environment::production) {
        created = service.createWithCustomerKey(setting(bundle, productionKeySetting));
    }
    // Reached in a non-production build and also when creation with the production key gave
    // nothing.
    if (!created) {
        platform::ServiceParameters settings{{"gatewayurl", setting(bundle, testGatewaySetting)},
                                             {"loglevel", std::int64_t{0}}};
        created = service.createWithCustomerKey(setting(bundle, testKeySetting), settings);
    }
    analytics = std::move(created);
    // Made from the analytics object, so both pointers must be replaced together.
    videoAnalytics = analytics ? analytics->createVideoAnalytics() : nullptr;
}

void ConvivaManager::startSession(std::shared_ptr<platform::AVPlayer> player,
                                  const ContentInfo& contentInfo) {
    // Cleanup has to precede setup(), which overwrites these pointers.
    if (analytics) {
        analytics->cleanup();
    }
    if (videoAnalytics) {
        videoAnalytics->cleanup();
    }
    // A break that never ended belongs to the old session.
    isAdsPlaying = false;
    setup();
    if (videoAnalytics) {
        std::optional<std::string> address;
        // The address is read before the player is moved into setPlayer below.
        if (player && player->url()) {
            address = player->url()->absoluteString();
        }
        videoAnalytics->setPlayer(std::move(player), std::move(address));
        videoAnalytics->reportPlaybackRequested(contentInfo);
    }
}

void ConvivaManager::reportAdBreakStarted() {
    if (isAdsPlaying) {
        return;
    }
    if (videoAnalytics) {
        videoAnalytics->reportAdBreakStarted(1, 0, {{"Ads", std::string("Ads Playing")}});
    }
    // Set even without a service object, so a repeated start is still ignored.
    isAdsPlaying = true;
}

void ConvivaManager::reportAdBreakEnded() {
    if (!isAdsPlaying) {
        return;
    }
    if (videoAnalytics) {
        videoAnalytics->reportAdBreakEnded();
    }
    isAdsPlaying = false;
}

void ConvivaManager::reset() {
    analytics.reset();
    videoAnalytics.reset();
    isAdsPlaying = false;
}

} // namespace orvo
