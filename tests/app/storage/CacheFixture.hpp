#pragma once

#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/LazyPersistentContainer.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "support/AppFixture.hpp"
#include "support/TestSandbox.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace orvo::cache_test {

// Stands in for the application object: it owns the app's container, made on first use.
class FakeAppDelegate : public PersistentContainerOwner {
public:
    std::shared_ptr<platform::PersistentContainer> persistentContainer() override { return container.get(); }
    LazyPersistentContainer container;
};

// A fresh sandbox and clock per test; relaunch() starts over with a new application object, as a
// restart of the app does.
class CacheTest : public support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        platform::Sandbox::setRoot(root_);
        platform::RunLoop::main().useVirtualClock(1700000000.0); // 2023-11-14 22:13:20 UTC
        relaunch();
    }
    void TearDown() override {
        appDelegate_.reset();
        AppFixture::TearDown();
    }

    void relaunch() {
        CoreDataUtil::resetShared();
        appDelegate_ = std::make_shared<FakeAppDelegate>();
    }

    // The shared instance, set up on first use like every caller does.
    CoreDataUtil& util() { return CoreDataUtil::shared(appDelegate_); }

    std::filesystem::path storeFile() const {
        return platform::Sandbox::applicationSupport() / "OrvoTVModel.sqlite";
    }

    support::TestSandbox sandbox_;
    const std::filesystem::path& root_ = sandbox_.path();
    std::shared_ptr<FakeAppDelegate> appDelegate_;
};

} // namespace orvo::cache_test
