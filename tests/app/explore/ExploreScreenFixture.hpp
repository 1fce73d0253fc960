#pragma once

#include "support/AppServiceFixture.hpp"
#include "support/UIKitFixture.hpp"

#include "kits/imagecache/ImageDownloader.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>
#include <string>

namespace orvo::testing {

// Explore screens in a visible window, against the demo service, on the virtual clock.
class ExploreScreenFixture : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
    }
    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        kits::imagecache::ImageDownloader::resetShared();
        support::resetUIKit();
        AppServiceFixture::TearDown();
    }

    // Shows `screen` as the root of a navigation controller in a new key window.
    void show(std::shared_ptr<platform::UIViewController> screen) {
        navigation = std::make_shared<platform::UINavigationController>(std::move(screen));
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
    }

    // The requests of the log whose path is `path`.
    std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : demo().requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    // The raw query of the last request to `path` (empty when there was none).
    std::string lastQueryTo(const std::string& path) {
        std::string query;
        for (const auto& request : demo().requests()) {
            if (request.path == path) {
                query = request.query;
            }
        }
        return query;
    }

    // Whether any request to `path` carried `query` (requests sent together may arrive in any
    // order, so the last one is not always the one sent last).
    bool askedWith(const std::string& path, const std::string& query) {
        for (const auto& request : demo().requests()) {
            if (request.path == path && request.query == query) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo::testing
