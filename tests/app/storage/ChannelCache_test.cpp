/*
 * Saves schedule rows through the shared CoreDataUtil, reads them back and compares titles, order
 * and day stamps. The container comes into being on the first util() call, and a saved row is
 * stamped with the day that the virtual clock shows in the current time zone. relaunch() drops the
 * shared instance and the application object, so rows read after it must come from the store file.
 */
#include "CacheFixture.hpp"

namespace orvo::cache_test {
namespace {

// The first and last fields stay fixed at 0 and nullopt, so a test varies just the times and the
// title.
ItemScheduleModel item(std::string start, std::string end, std::string title) {
    return ItemScheduleModel{0, std::move(start), std::move(end), std::move(title), std::nullopt};
}

std::vector<std::string> titles(const std::vector<ChannelModel>& rows) {
    std::vector<std::string> result;
    for (const auto& row : rows) {
        result.push_back(row.title.value_or("<none>"));
    }
    return result;
}

using ChannelCacheTest = CacheTest;

TEST_F(ChannelCacheTest, SetupMakesTheContainerAndPrintsTheDocumentsPath) {
    // This check has to come before the first util() call, which creates the container.
    EXPECT_FALSE(appDelegate_->container.isCreated()) << "nothing before first use";
    ::testing::internal::CaptureStderr();
    auto& cache = util();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "SQLite path: " + platform::Sandbox::documents().string() + "\n");
    EXPECT_TRUE(appDelegate_->container.isCreated());
    EXPECT_TRUE(std::filesystem::exists(storeFile()));
    // A null owner is enough here because the instance already exists; the address shows that no
    // second one is made.
    EXPECT_EQ(&CoreDataUtil::shared(nullptr), &cache) << "one instance for every caller";
}

TEST_F(ChannelCacheTest, ChannelRowsAreSortedByStartTimeAsTextAndCarryTheAskedChannel) {
    const std::string tricky = "Tom's \"Show\"; DROP TABLE ChannelEntity; --";
    util().saveChannels(
        "ChannelEntity", "orvo",
        {item("10:00", "11:00", "News"), item("9:00", "10:00", tricky), item("09:30", "10:00", "Quiz")});
    util().saveChannels("ChannelEntity", "kavi", {item("08:00", "09:00", "Cartoons")});

    auto rows = util().getChannels("ChannelEntity", "orvo");
    // Text compares character by character: '0' < '1' < '9' puts "09:30" first, then "10:00", then
    // "9:00".
    EXPECT_EQ(titles(rows), (std::vector<std::string>{"Quiz", "News", tricky}))
        << "\"9:00\" sorts after \"10:00\"";
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ChannelModel{"2023-11-14", "orvo", "Quiz", "09:30", "10:00", "", "", ""}));

    // Every row, in store order; each answer carries the (empty) channel asked for.
    auto all = util().getChannels("ChannelEntity", "");
    EXPECT_EQ(titles(all), (std::vector<std::string>{"News", tricky, "Quiz", "Cartoons"}));
    for (const auto& row : all) {
        EXPECT_EQ(row.channel, "");
    }
    // fetchRequest() still holds the request of the last read, so this must directly follow the
    // read for the empty channel.
    EXPECT_TRUE(util().fetchRequest()->sortDescriptors.empty());
    EXPECT_EQ(util().entity()->name(), "ChannelEntity");
}

TEST_F(ChannelCacheTest, SavingTwiceStoresEveryItemTwice) {
    const std::vector<ItemScheduleModel> day = {item("06:00", "07:00", "Morning"),
                                                item("07:00", "08:00", "Talk")};
    util().saveChannels("ChannelEntity", "pelotv", day);
    util().saveChannels("ChannelEntity", "pelotv", day);
    EXPECT_EQ(titles(util().getChannels("ChannelEntity", "pelotv")),
              (std::vector<std::string>{"Morning", "Morning", "Talk", "Talk"}));
}

TEST_F(ChannelCacheTest, TheDayStampFollowsTheDeviceTimeZone) {
    // Jakarta is UTC+7, so 22:13:20 UTC on the 14th is 05:13:20 on the 15th there.
    platform::TimeZone::setCurrent(*platform::TimeZone::named("Asia/Jakarta"));
    util().saveChannels("ChannelEntity", "varo", {item("23:00", "23:59", "Late")});
    EXPECT_EQ(util().getChannels("ChannelEntity", "varo").at(0).channelDate, "2023-11-15");
}

TEST_F(ChannelCacheTest, DeletingADayRemovesEveryChannelsRowsOfThatDayOnly) {
    util().saveChannels("ChannelEntity", "orvo", {item("10:00", "11:00", "Old orvo")});
    util().saveChannels("ChannelEntity", "kavi", {item("10:00", "11:00", "Old kavi")});
    // One full day later the next row is stamped 2023-11-15, outside the day deleted below.
    platform::RunLoop::main().advance(24 * 3600);
    util().saveChannels("ChannelEntity", "orvo", {item("10:00", "11:00", "New orvo")});

    util().deleteChannels("ChannelEntity", "2023-11-14");
    // Read before relaunch(), which discards the instance holding this request.
    EXPECT_EQ(util().fetchRequest()->predicate->terms.at(0).key, "channelDate");

    relaunch(); // each deletion was saved
    EXPECT_EQ(titles(util().getChannels("ChannelEntity", "")), std::vector<std::string>{"New orvo"});
    EXPECT_EQ(util().getChannels("ChannelEntity", "orvo").at(0).channelDate, "2023-11-15");
}

TEST_F(ChannelCacheTest, RowsSurviveARestart) {
    util().saveChannels("ChannelEntity", "orvo", {item("10:00", "11:00", "News")});
    relaunch();
    EXPECT_EQ(titles(util().getChannels("ChannelEntity", "orvo")), std::vector<std::string>{"News"});
}

} // namespace
} // namespace orvo::cache_test
