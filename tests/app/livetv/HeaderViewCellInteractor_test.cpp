#include "Classes/UI/Home/Header/HeaderViewCellInteractor.hpp"

#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/LazyPersistentContainer.hpp"
#include "Extension/Extension+Date.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvo::testing {
namespace {

class ScheduleCacheOwner : public PersistentContainerOwner {
public:
    std::shared_ptr<platform::PersistentContainer> persistentContainer() override { return container.get(); }
    LazyPersistentContainer container;
};

class HeaderViewCellInteractorTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        CoreDataUtil::resetShared();
        owner = std::make_shared<ScheduleCacheOwner>();
        interactor = std::make_unique<HeaderViewCellInteractor>(owner);
    }
    void TearDown() override {
        interactor.reset();
        CoreDataUtil::resetShared();
        AppServiceFixture::TearDown();
    }

    // Refreshes and waits for the cache to settle.
    void refresh(const std::string& channel, const std::string& date) {
        bool done = false;
        interactor->refreshSchedule(channel, date, [&] { done = true; });
        ASSERT_TRUE(loop().runUntil([&] { return done; }, support::kWaitTimeoutSeconds));
    }

    std::size_t cached(const std::string& channel) {
        return CoreDataUtil::shared(owner).getChannels("ChannelEntity", channel).size();
    }

    std::shared_ptr<ScheduleCacheOwner> owner;
    std::unique_ptr<HeaderViewCellInteractor> interactor;
};

TEST_F(HeaderViewCellInteractorTest, KeepsOneDayOfScheduleAndAsksOnlyWhenItIsStale) {
    const std::string today = currentDateString("yyyy-MM-dd");
    refresh("kavi", today);
    EXPECT_EQ(cached("kavi"), 9u);
    ASSERT_EQ(demo().requests().size(), 1u);
    EXPECT_EQ(demo().requests()[0].queryItems.find("channel")->second, "kavi");
    EXPECT_EQ(demo().requests()[0].queryItems.find("date")->second, today);

    // Already today's: nothing is sent.
    demo().clearRequests();
    refresh("kavi", today);
    EXPECT_TRUE(demo().requests().empty());

    // Another day: the cached day goes, the new one is stored.
    refresh("kavi", "2099-01-01");
    EXPECT_EQ(demo().requests().size(), 1u);
    EXPECT_EQ(cached("kavi"), 9u);
}

TEST_F(HeaderViewCellInteractorTest, ARefusedOrBrokenAnswerStoresNothing) {
    const std::string today = currentDateString("yyyy-MM-dd");
    for (auto answer : {demo_service::Response::statusBlock(200, 5, "Nope", ""),
                        demo_service::Response::text("<html/>", 500, "text/html")}) {
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/epg", answer);
        refresh("varo", today);
        EXPECT_EQ(cached("varo"), 0u);
    }
}

} // namespace
} // namespace orvo::testing
