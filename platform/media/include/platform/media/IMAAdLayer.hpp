#pragma once

#include "platform/uikit/CALayer.hpp"

#include <memory>

namespace platform {

class IMAAdsManager;

// The layer an ads manager draws its break into, on its display container's view, while the
// break runs; hosts such as the simulator find the ad on screen through it.
class IMAAdLayer : public CALayer {
public:
    explicit IMAAdLayer(std::weak_ptr<const IMAAdsManager> manager) : manager_(std::move(manager)) {}

    std::shared_ptr<const IMAAdsManager> manager() const { return manager_.lock(); }
    const char* kindName() const override { return "IMAAdLayer"; }

private:
    std::weak_ptr<const IMAAdsManager> manager_;
};

} // namespace platform
