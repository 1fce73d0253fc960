#include "Classes/UI/Home/Header/HeaderViewCellInteractor.hpp"

#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/LazyPersistentContainer.hpp"
#include "Extension/Extension+Date.hpp"

#include "support/ScriptedAppFixture.hpp"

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

using support::ScriptedAnswer;

class HeaderViewCellInteractorTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        CoreDataUtil::resetShared();
        owner = std::make_shared<ScheduleCacheOwner>();
        interactor = std::make_unique<HeaderViewCellInteractor>(owner);
        interactor->output = heard;
    }
    void TearDown() override {
        interactor.reset();
        CoreDataUtil::resetShared();
        ScriptedAppFixture::TearDown();
    }

    // The day's schedule request of `channel`, answered `answer`.
    void script(const std::string& channel, const std::string& date, ScriptedAnswer answer) {
        service().get("/api/v1/epg?date=" + date + "&channel=" + channel + "&appierid=" + deviceIdentifier(),
                      std::move(answer));
    }
    // A channel's day of nine programmes, as the demo service has it.
    static ScriptedAnswer nineProgrammes() { return ScriptedAnswer::fixtureBody("livetv/epg-kavi.json"); }

    // Refreshes and waits until the output has heard the answer; returns what it heard.
    std::string refresh(const std::string& channel, const std::string& date) {
        heard->heard.clear();
        EXPECT_TRUE(interactor->refreshSchedule(channel, date)) << "a request went out";
        EXPECT_TRUE(drain());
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
    script("kavi", today, nineProgrammes());
    script("kavi", "2099-01-01", nineProgrammes());
    EXPECT_EQ(refresh("kavi", today), "kavi schedule");
    EXPECT_EQ(cached("kavi"), 9u);
    EXPECT_EQ(service().requests().size(), 1u);

    // Already today's: nothing is sent.
    heard->heard.clear();
    EXPECT_FALSE(interactor->refreshSchedule("kavi", today));
    ASSERT_TRUE(drain());
    EXPECT_EQ(service().requests().size(), 1u);
    EXPECT_TRUE(heard->heard.empty());

    // Another day: the cached day goes, the new one is stored.
    refresh("kavi", "2099-01-01");
    EXPECT_EQ(service().requests().size(), 2u);
    EXPECT_EQ(cached("kavi"), 9u);
}

TEST_F(HeaderViewCellInteractorTest, ARefusedOrBrokenAnswerStoresNothing) {
    const std::string today = currentDateString("yyyy-MM-dd");
    for (auto answer : {ScriptedAnswer::statusBlock(200, 5, "Nope", ""),
                        ScriptedAnswer::text("<html/>", 500, "text/html")}) {
        service().clear();
        script("varo", today, answer);
        EXPECT_EQ(refresh("varo", today), "varo failure");
        EXPECT_EQ(cached("varo"), 0u);
    }
}

// The home page sets no output: the answer is stored all the same.
TEST_F(HeaderViewCellInteractorTest, AnAnswerNoOneHearsIsStillStored) {
    const std::string today = currentDateString("yyyy-MM-dd");
    script("kavi", today, nineProgrammes());
    heard.reset();
    EXPECT_TRUE(interactor->refreshSchedule("kavi", today));
    ASSERT_TRUE(drain());
    EXPECT_EQ(cached("kavi"), 9u);
    EXPECT_EQ(service().requests().size(), 1u);
}

} // namespace
} // namespace orvo::testing
