#pragma once

#include "platform/foundation/Timer.hpp"

#include <memory>

namespace orvo {

// The ad-timing settings the players share, in seconds.
class PlayerHelper {
public:
    static PlayerHelper& shared();

    bool isAdsBannerLoaded = false;
    double adsBannerReloadInterval = 600;
    double adsBannerAutocloseInterval = 15;
    double adsRollCappingInterval = 600;
    bool isReadyAdsRoll = true;
    std::shared_ptr<platform::Timer> cappingTimer;

private:
    PlayerHelper() = default;
};

} // namespace orvo
