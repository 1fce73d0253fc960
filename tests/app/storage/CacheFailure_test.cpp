/*
 * Drives the on-disk cache through failures: a folder that cannot be made, a damaged store file, a
 * write lock held by another connection, and entity or attribute names the model does not have.
 * Each test sets up its fault, calls the cache and reads what was printed to standard error,
 * because a save or delete returns nothing to check. Where data should survive, the test
 * relaunches and reads again, so that the rows must come from the store.
 */
#include "CacheFixture.hpp"

#include <sqlite3.h>

#include <functional>

namespace orvo::cache_test {
namespace {

// Only text that ends in a newline becomes a line: "a\nb" gives "a" alone. The line counts checked
// below rely on each message ending its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        result.push_back(text.substr(start, end - start));
    }
    return result;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

ItemScheduleModel item(std::string title) {
    return ItemScheduleModel{1, "10:00", "11:00", std::move(title), {}};
}

using CacheFailureTest = CacheTest;

TEST_F(CacheFailureTest, AStoreThatCannotLoadLeavesEveryOperationFailingVisibly) {
    std::filesystem::create_directories(root_ / "Library");
    // A plain file takes the folder's name, so creating the folder under Library must fail.
    std::ofstream(root_ / "Library" / "Application Support") << "a file where the folder belongs";

    ::testing::internal::CaptureStderr();
    // The first use sets up the store, so its two lines are captured apart from those of the
    // operations.
    auto& cache = util();
    auto setupLines = lines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(setupLines.size(), 2u);
    EXPECT_TRUE(startsWith(setupLines[0], "Unresolved error Could not create the store folder"))
        << setupLines[0];
    EXPECT_NE(setupLines[0].find(", [NSFilePath: "), std::string::npos) << setupLines[0];
    EXPECT_TRUE(startsWith(setupLines[1], "SQLite path: "));

    HomePageContentModel page;
    page.data = std::vector<ItemHomePageContentModel>{ItemHomePageContentModel{}};
    EpisodeModel episodes;
    episodes.data = std::vector<DataEpisode>{DataEpisode{}};
    struct Case {
        // Saves and deletes return nothing, so their lambdas use a comma to run the call and then
        // answer true; for them the printed lines are the whole proof.
        std::function<bool()> operation; // true when the answer is the failure answer
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {[&] { return cache.getChannels("ChannelEntity", "orvo").empty(); }, {"Cannot get channels : "}},
        {[&] { return (cache.saveChannels("ChannelEntity", "orvo", {item("x")}), true); },
         {"Cannot save channel : "}},
        {[&] { return (cache.deleteChannels("ChannelEntity", "2023-11-14"), true); },
         {"Cannot delete channel : "}},
        {[&] { return (cache.saveEpisodes("Episode", episodes), true); },
         {"error executing fetch request: ", "Cannot save channel : "}},
        {[&] { return (cache.saveHomePageContents("HomePageEntity", page), true); },
         {"error executing fetch request: ", "Cannot save home page contents : "}},
        {[&] { return cache.getHomePageContents(1).empty(); }, {"Could not fetch. "}},
        {[&] { return !cache.isHomePageContentSaved("HomePageEntity", 1, 1); },
         {"error executing fetch request: "}},
        {[&] { return !cache.isDataExist("Episode", "episodeId", 1); }, {"error executing fetch request: "}},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(c.operation()) << c.printed.back();
        auto printed = lines(::testing::internal::GetCapturedStderr());
        // Saving episodes or home page contents fetches before it saves, so those print two
        // errors, in that order. The exact count catches a silent failure as well as a repeated
        // message.
        ASSERT_EQ(printed.size(), c.printed.size()) << c.printed.back();
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_TRUE(startsWith(printed[i], c.printed[i])) << printed[i];
        }
    }
}

TEST_F(CacheFailureTest, ADamagedStoreFileIsReplacedAtFirstUse) {
    std::filesystem::create_directories(storeFile().parent_path());
    std::ofstream(storeFile()) << std::string(5000, 'x');
    ::testing::internal::CaptureStderr();
    util().saveChannels("ChannelEntity", "orvo", {item("after recovery")});
    auto printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("set aside as OrvoTVModel.sqlite.corrupt"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Unresolved error"), std::string::npos) << printed;
    relaunch();
    EXPECT_EQ(util().getChannels("ChannelEntity", "orvo").at(0).title, "after recovery");
}

TEST_F(CacheFailureTest, FailedSavesKeepTheirChangesAndTheNextSaveWritesThem) {
    util().saveChannels("ChannelEntity", "orvo", {item("a"), item("b")});

    // Another connection holding the write lock makes every save fail for a while.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. The two saved
    // rows then give two delete errors, and the insert gives one more.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ::testing::internal::CaptureStderr();
    util().deleteChannels("ChannelEntity", "2023-11-14");
    util().saveChannels("ChannelEntity", "kavi", {item("pending")});
    auto printed = lines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(printed.size(), 3u) << "one line per failed row save, then the failed insert save";
    EXPECT_TRUE(startsWith(printed[0], "Cannot delete channel : "));
    EXPECT_TRUE(startsWith(printed[1], "Cannot delete channel : "));
    EXPECT_TRUE(startsWith(printed[2], "Cannot save channel : "));
    EXPECT_TRUE(util().getChannels("ChannelEntity", "orvo").empty()) << "deleted in the context";
    EXPECT_EQ(util().getChannels("ChannelEntity", "kavi").size(), 1u) << "inserted in the context";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock gone this save carries the waiting changes with it: "a" and "b" are deleted,
    // and "pending" is written along with "later".
    util().saveChannels("ChannelEntity", "varo", {item("later")});
    relaunch();
    std::vector<std::string> titles;
    for (const auto& row : util().getChannels("ChannelEntity", "")) {
        titles.push_back(*row.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"pending", "later"}));
}

TEST_F(CacheFailureTest, NamesOutsideTheModelAreRefusedNotRun) {
    ::testing::internal::CaptureStderr();
    util().saveChannels("NoSuchEntity", "orvo", {item("x")});
    // Run as SQL, this name would close a bracket and add a condition that is true for every row.
    // The answer false shows that it was looked up in the model and refused.
    EXPECT_FALSE(util().isDataExist("Episode", "episodeId) OR 1=1 --", 1));
    EXPECT_TRUE(util().getChannels("ChannelEntity\"; DROP TABLE \"Episode", "orvo").empty());
    auto printed = lines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(printed.size(), 4u);
    // Indexes 1 to 3 hold one line for each of the three refused calls, in order; index 0 comes
    // before them and is not checked.
    EXPECT_TRUE(
        startsWith(printed[1], "Cannot save channel : The model has no entity named \"NoSuchEntity\""));
    EXPECT_TRUE(startsWith(printed[2], "error executing fetch request: The entity Episode has no attribute"));
    EXPECT_TRUE(startsWith(printed[3], "Cannot get channels : The model has no entity named"));
}

} // namespace
} // namespace orvo::cache_test
