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
#include <vector>

namespace orvo::testing {
namespace {

class ScheduleCacheOwner : public PersistentContainerOwner {
public:
    std::shared_ptr<platform::PersistentContainer> persistentContainer() override { return container.get(); }
    LazyPersistentContainer container;
};

// Records the channels whose answer it heard, and whether each was a schedule.
struct HeardSchedules : HeaderScheduleOutput {
    std::vector<std::string> heard;
    void scheduleAnswered(std::string channel, ApiOutcome<ScheduleModel> outcome) override {
        heard.push_back(channel + (outcome.isSuccess() ? " schedule" : " failure"));
    }
};

class HeaderViewCellInteractorTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        CoreDataUtil::resetShared();
        owner = std::make_shared<ScheduleCacheOwner>();
        interactor = std::make_unique<HeaderViewCellInteractor>(owner);
        interactor->output = heard;
    }
    void TearDown() override {
        interactor.reset();
        CoreDataUtil::resetShared();
        AppServiceFixture::TearDown();
    }

    // Refreshes and waits until the output has heard the answer; returns what it heard.
    std::string refresh(const std::string& channel, const std::string& date) {
        heard->heard.clear();
        EXPECT_TRUE(interactor->refreshSchedule(channel, date)) << "a request went out";
        EXPECT_TRUE(loop().runUntil([&] { return !heard->heard.empty(); }, support::kWaitTimeoutSeconds));
        return heard->heard.empty() ? "" : heard->heard.front();
    }

    std::size_t cached(const std::string& channel) {
        return CoreDataUtil::shared(owner).getChannels("ChannelEntity", channel).size();
    }

    std::shared_ptr<ScheduleCacheOwner> owner;
    std::unique_ptr<HeaderViewCellInteractor> interactor;
    std::shared_ptr<HeardSchedules> heard = std::make_shared<HeardSchedules>();
};

TEST_F(HeaderViewCellInteractorTest, KeepsOneDayOfScheduleAndAsksOnlyWhenItIsStale) {
    const std::string today = currentDateString("yyyy-MM-dd");
    EXPECT_EQ(refresh("kavi", today), "kavi schedule");
    EXPECT_EQ(cached("kavi"), 9u);
    ASSERT_EQ(demo().requests().size(), 1u);
    EXPECT_EQ(demo().requests()[0].queryItems.find("channel")->second, "kavi");
    EXPECT_EQ(demo().requests()[0].queryItems.find("date")->second, today);

    // Already today's: nothing is sent.
    demo().clearRequests();
    heard->heard.clear();
    EXPECT_FALSE(interactor->refreshSchedule("kavi", today));
    ASSERT_TRUE(drain());
    EXPECT_TRUE(demo().requests().empty());
    EXPECT_TRUE(heard->heard.empty());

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
        EXPECT_EQ(refresh("varo", today), "varo failure");
        EXPECT_EQ(cached("varo"), 0u);
    }
}

// The home page sets no output: the answer is stored all the same.
TEST_F(HeaderViewCellInteractorTest, AnAnswerNoOneHearsIsStillStored) {
    heard.reset();
    EXPECT_TRUE(interactor->refreshSchedule("kavi", currentDateString("yyyy-MM-dd")));
    ASSERT_TRUE(loop().runUntil([&] { return cached("kavi") > 0; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(demo().requests().size(), 1u);
}

} // namespace
} // namespace orvo::testing
