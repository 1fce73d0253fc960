/*
 * Exercises a key-value store kept as one JSON file: typed reads and writes, saves that replace
 * the file, recovery from damaged contents, and flushes running behind the saves. A typical test
 * writes through one store and reads through another opened on the same path, because the writer's
 * own answers would prove its memory and not the file. The fixture points the process-wide
 * standard store at a sandbox and resets it around each test. Problems are reported on standard
 * error, so tests that provoke them capture that stream.
 */
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <boost/json/parse.hpp>

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "support/TestSandbox.hpp"

using platform::Data;
using platform::UserDefaults;

namespace {

// Gives "" for a file that cannot be opened, just as for an empty one, so an expected "" does not
// prove that the file exists.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The stream is a temporary, flushed and closed when the statement ends, so a store opened on the
// next line sees the whole text. The parent folder must exist already; a failure to open goes
// unnoticed here.
void writeDefaultsFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// GoogleTest builds a new fixture object for each test, so the sandbox member exists before SetUp
// and outlasts TearDown.
class UserDefaultsTest : public ::testing::Test {
protected:
    // The root and the bundle identifier together decide where the standard store lives, so both
    // are set before a test first asks for it. The reset discards a store that is still open on an
    // earlier location.
    void SetUp() override {
        platform::Sandbox::setRoot(sandbox.path());
        platform::Bundle::setMain(platform::Bundle().withIdentifier("tv.orvo.test"));
        UserDefaults::resetStandard();
    }
    // Drops the standard store while its sandbox still exists, as members are destroyed after
    // TearDown.
    void TearDown() override { UserDefaults::resetStandard(); }

    // Spelled out by hand instead of asked from the store, so a change of the store's location
    // makes the tests fail.
    std::filesystem::path file() const { return sandbox / "Library/Preferences/tv.orvo.test.json"; }

    support::TestSandbox sandbox;
};

// One set call is enough to put the file on the disk; no synchronize() is needed for it to exist.
TEST_F(UserDefaultsTest, TheStandardStoreIsTheBundlesFileInPreferences) {
    UserDefaults::standard().setString("token", "abc");
    EXPECT_EQ(UserDefaults::standard().path(), file());
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(UserDefaultsTest, EveryKeyReadsAsAbsentUntilWrittenAndAfterRemoval) {
    UserDefaults& defaults = UserDefaults::standard();
    // Runs every typed read on one key, since absence has to look the same whichever type the
    // caller expects.
    auto expectAbsent = [&](const std::string& key) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(defaults.object(key));
        EXPECT_FALSE(defaults.string(key));
        EXPECT_FALSE(defaults.integer(key));
        EXPECT_FALSE(defaults.number(key));
        EXPECT_FALSE(defaults.boolean(key));
        // An absent key reads as plain false here, so a caller who must tell "never set" from "set
        // to false" uses boolean() instead.
        EXPECT_FALSE(defaults.boolForKey(key));
        EXPECT_FALSE(defaults.data(key));
        EXPECT_FALSE(defaults.integerArray(key));
        EXPECT_FALSE(defaults.stringArray(key));
        EXPECT_FALSE(defaults.dictionaryArray(key));
    };
    expectAbsent("token");
    expectAbsent("launchedBefore");

    defaults.setString("token", "");
    EXPECT_EQ(defaults.string("token"), ""); // the empty text is a value, not absence
    defaults.setBool("launchedBefore", true);
    EXPECT_TRUE(defaults.boolForKey("launchedBefore"));

    defaults.remove("token");
    defaults.setObject("launchedBefore", nullptr); // storing nothing removes, as on the phone
    expectAbsent("token");
    expectAbsent("launchedBefore");
    // A second store on the same file shows that the removals were saved and not just applied in
    // memory.
    UserDefaults reopened(file());
    EXPECT_FALSE(reopened.object("token"));
    EXPECT_FALSE(reopened.object("launchedBefore"));
}

TEST_F(UserDefaultsTest, EveryTypeRoundTripsThroughTheFile) {
    Data bytes;
    // Covers all 256 byte values, NUL and invalid UTF-8 among them. The counter is an int because
    // a std::uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        bytes.push_back(static_cast<std::uint8_t>(b));
    }
    const std::vector<UserDefaults::Dictionary> history{
        {{"title", "kuis"}, {"date", "05-March-2021 10:00:00"}}, {{"title", "Tom & Jerry"}, {"date", ""}}};
    const boost::json::value record = boost::json::parse(R"({"homepageId":7,"canLoadMore":true})");
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setString("text", "Senin, 03 Jan 2022 — ñ \"quoted\"\n");
        // The extremes catch a detour through double, whose 53-bit significand cannot hold
        // 9223372036854775807 exactly.
        defaults.setInteger("max", INT64_MAX);
        defaults.setInteger("min", INT64_MIN);
        defaults.setNumber("ratio", 0.1);
        // A whole-valued double has to keep its type in the file: written as a bare 3 it could
        // come back as an integer.
        defaults.setNumber("whole", 3.0);
        defaults.setBool("no", false);
        defaults.setData("bytes", bytes);
        defaults.setData("empty", {});
        // 4000000000 is above 2147483647, so elements cut to 32 signed bits would not survive.
        defaults.setIntegerArray("bookmarkEpisodeArray", {12, -3, 4000000000});
        defaults.setIntegerArray("noBookmarks", {});
        defaults.setStringArray("names", {"a", "", "ü"});
        defaults.setDictionaryArray("HistorySearchTalentNew2", history);
        defaults.setObject("record", record);
    }
    // Discards the loaded store, so the reads below have to come from the file. The block above
    // ends first, which keeps its reference to the old store from being used again.
    UserDefaults::resetStandard();
    UserDefaults& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.string("text"), "Senin, 03 Jan 2022 — ñ \"quoted\"\n");
    EXPECT_EQ(defaults.integer("max"), INT64_MAX);
    EXPECT_EQ(defaults.integer("min"), INT64_MIN);
    // Exact comparison is intended: the decimal text in the file has to parse back to the very
    // same double.
    EXPECT_EQ(defaults.number("ratio"), 0.1);
    EXPECT_EQ(defaults.number("whole"), 3.0);
    EXPECT_FALSE(defaults.integer("whole")); // a number stored as double stays a double
    EXPECT_EQ(defaults.boolean("no"), false);
    EXPECT_EQ(defaults.data("bytes"), bytes);
    EXPECT_EQ(defaults.data("empty"), Data{});
    EXPECT_EQ(defaults.integerArray("bookmarkEpisodeArray"), (std::vector<std::int64_t>{12, -3, 4000000000}));
    EXPECT_EQ(defaults.integerArray("noBookmarks"), std::vector<std::int64_t>{});
    EXPECT_EQ(defaults.stringArray("names"), (std::vector<std::string>{"a", "", "ü"}));
    EXPECT_EQ(defaults.dictionaryArray("HistorySearchTalentNew2"), history);
    EXPECT_EQ(defaults.object("record"), record);
}

// Typed reads do not convert between types, with one exception: an integer may be read as a
// number, so 1 gives 1.0. The text "1" is no integer and the Boolean true is no 1. Arrays are
// judged as a whole, so a single element of the wrong type makes the entire read absent.
TEST_F(UserDefaultsTest, ATypedReadOfAValueOfAnotherTypeIsAbsent) {
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setString("text", "1");
    defaults.setString("base64Text", "AAEC"); // valid base64, but stored as text
    defaults.setInteger("integer", 1);
    defaults.setBool("flag", true);
    defaults.setData("data", {1, 2});
    defaults.setObject("mixedArray", boost::json::parse(R"([1, "2"])"));
    // The outer shape is right, an array of dictionaries, but the inner value is an object where
    // text is expected, so the check has to reach into each dictionary.
    defaults.setObject("nestedDictionary", boost::json::parse(R"([{"title": {"a": 1}}])"));

    EXPECT_FALSE(defaults.integer("text"));
    EXPECT_FALSE(defaults.boolean("text"));
    EXPECT_FALSE(defaults.data("base64Text"));
    EXPECT_FALSE(defaults.string("integer"));
    EXPECT_FALSE(defaults.boolean("integer")); // "Tracking" must be a real Boolean
    EXPECT_EQ(defaults.number("integer"), 1.0);
    EXPECT_FALSE(defaults.integer("flag"));
    EXPECT_FALSE(defaults.string("data"));
    EXPECT_FALSE(defaults.integerArray("mixedArray"));
    EXPECT_FALSE(defaults.stringArray("mixedArray"));
    EXPECT_FALSE(defaults.dictionaryArray("nestedDictionary"));
    EXPECT_TRUE(defaults.object("mixedArray")); // the raw value is still there
}

TEST_F(UserDefaultsTest, StaleTemporaryFilesOfAnInterruptedSaveAreRemovedOnLoad) {
    UserDefaults::standard().setString("token", "abc");
    // The leftovers are cleared while a store loads, so the open store is dropped before they are
    // planted and the next standard() call does the clearing.
    UserDefaults::resetStandard();
    // The name follows the pattern of a dot, the store's file name, ".tmp-" and a suffix. The
    // unrelated "other.json" beside it shows that the cleaning goes by this pattern and does not
    // sweep the folder.
    std::filesystem::path stale = file().parent_path() / ".tv.orvo.test.json.tmp-a1b2c3";
    std::filesystem::path other = file().parent_path() / "other.json";
    writeDefaultsFile(stale, "{\"tok");
    writeDefaultsFile(other, "{}");

    EXPECT_EQ(UserDefaults::standard().string("token"), "abc");
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));
}

// A damaged file must neither stop the program nor be lost: opening the store moves it to a
// ".corrupt" name, reports that in a single line, and carries on with no values.
TEST_F(UserDefaultsTest, AnUnreadableStoreIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string contents;
    };
    // The binary row gives its length, 4, because a literal that begins with NUL would otherwise
    // convert to "" and repeat the empty-file row.
    const std::vector<Case> cases{
        {"torn JSON", "{\"token\":\"ab"},
        {"empty file", ""},
        {"not an object", "[\"token\"]"},
        {"binary", std::string("\x00\xff\xfe{", 4)},
    };
    std::filesystem::create_directories(file().parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path aside = file();
        aside += ".corrupt";
        // The copy from the previous row has to go, or this row's file would be set aside under a
        // numbered name and the comparison below would read the old one.
        std::filesystem::remove(aside);
        writeDefaultsFile(file(), c.contents);

        testing::internal::CaptureStderr();
        UserDefaults defaults(file());
        std::string diagnostics = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(defaults.object("token"));
        // The damaged file is moved and no new one is written in its place until the first save.
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_EQ(readFile(aside), c.contents); // nothing of the old file is lost
        EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 1) << diagnostics;
        EXPECT_NE(diagnostics.find(aside.string()), std::string::npos) << diagnostics;

        defaults.setString("token", "fresh");
        EXPECT_EQ(UserDefaults(file()).string("token"), "fresh");
        std::filesystem::remove(file());
    }
}

TEST_F(UserDefaultsTest, ASecondCorruptFileDoesNotReplaceTheFirstOneSetAside) {
    std::filesystem::create_directories(file().parent_path());
    writeDefaultsFile(file(), "first");
    // Opening is all it takes to set the file aside; the temporary store is gone at the end of the
    // statement. The braces matter: UserDefaults(file()); would be read as the declaration of a
    // function called file and would open nothing.
    UserDefaults{file()};
    writeDefaultsFile(file(), "second");
    UserDefaults{file()};

    std::filesystem::path first = file();
    first += ".corrupt";
    std::filesystem::path second = file();
    // Later copies are numbered from 2, since the first one has the bare ".corrupt" name.
    second += ".corrupt-2";
    EXPECT_EQ(readFile(first), "first");
    EXPECT_EQ(readFile(second), "second");
}

TEST_F(UserDefaultsTest, AFileInThePlaceOfTheStoreIsSetAsideToo) {
    // Creates a folder at the store's own path, parents included. The store has to move it away
    // whole, because a file cannot be renamed over a folder.
    std::filesystem::create_directories(file()); // a folder where the file should be
    UserDefaults defaults(file());
    defaults.setString("token", "abc");
    EXPECT_EQ(UserDefaults(file()).string("token"), "abc");
    std::filesystem::path aside = file();
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::is_directory(aside));
}

TEST_F(UserDefaultsTest, AFailedWriteKeepsTheValueAndSynchronizeSavesItLater) {
    std::filesystem::path blocker = sandbox / "Blocked";
    // A regular file in place of the parent folder makes each save fail whatever rights the tests
    // run with, unlike a read-only folder, which does not stop root.
    writeDefaultsFile(blocker, "a file where the store's folder should be");
    std::filesystem::path path = blocker / "store.json";
    // Opening succeeds even though the path cannot exist yet; the trouble surfaces at the first
    // save.
    UserDefaults defaults(path);

    testing::internal::CaptureStderr();
    defaults.setString("token", "abc");
    std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_NE(diagnostics.find("could not save"), std::string::npos) << diagnostics;
    EXPECT_EQ(defaults.string("token"), "abc");
    testing::internal::CaptureStderr();
    // The retry fails too, since the blocker is still there, and says so in its result. The
    // capture around it keeps the expected message out of the test output.
    EXPECT_FALSE(defaults.synchronize());
    testing::internal::GetCapturedStderr();

    // With the blocker gone, synchronize() creates the "Blocked" folder and writes the value that
    // had been held in memory since the failed save.
    std::filesystem::remove(blocker);
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(UserDefaults(path).string("token"), "abc");
}

// Each save replaces the file by a new one (a new inode): a write that changes nothing must not
// cost a replacement, and one that follows a failed save must still reach the disk.
TEST_F(UserDefaultsTest, AWriteThatChangesNothingLeavesTheFileAlone) {
    // Zero stands for "no file", which is why the first result is checked against it before being
    // compared.
    auto inode = [&] {
        struct stat info {};
        return ::stat(file().c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    auto& defaults = UserDefaults::standard();
    defaults.setString("selected", "");
    defaults.setInteger("count", 3);
    const auto first = inode();
    ASSERT_NE(first, ino_t{0});
    defaults.setString("selected", "");
    defaults.setInteger("count", 3);
    // Removing a key that is not there counts as no change, so it must not cause a save either.
    defaults.remove("absent");
    EXPECT_EQ(inode(), first);
    defaults.setInteger("count", 4);
    // Just one save lies between the two readings. The new file exists beside the old one before
    // it takes over the name, so it cannot have been given the same inode number.
    EXPECT_NE(inode(), first);
    EXPECT_EQ(UserDefaults(file()).integer("count"), 4);

    std::filesystem::path blocker = sandbox / "Blocked";
    writeDefaultsFile(blocker, "a file where the store's folder should be");
    UserDefaults blocked(blocker / "store.json");
    testing::internal::CaptureStderr();
    blocked.setString("token", "abc");
    testing::internal::GetCapturedStderr();
    std::filesystem::remove(blocker);
    // Memory already holds "abc" from the failed attempt, so comparing old and new values alone
    // would skip this write. The store also has to remember that its last save did not reach the
    // file.
    blocked.setString("token", "abc");
    EXPECT_EQ(UserDefaults(blocker / "store.json").string("token"), "abc");
}

// Text is checked before it enters the store, both keys and values. A refused write changes
// nothing: the earlier value stays, the other keys remain, and a message is printed. Valid but
// unusual text, such as an embedded NUL, has to pass without one.
TEST_F(UserDefaultsTest, ValuesThatAreNotUTF8AreRefusedAndTheOldValueStays) {
    struct Case {
        const char* name;
        std::string key;
        std::string value;
        bool accepted;
    };
    // The length is given so that the NUL and the "b" after it belong to the text.
    const std::string nul("a\0b", 3);
    // The overlong row spells "/" (0x2F) in two bytes where UTF-8 allows one, and the surrogate
    // row encodes U+D800, which is no character. A check that looks just at lead and continuation
    // bytes would let both through. The large row is 1048576 bytes.
    const std::vector<Case> cases{
        {"a byte that starts no character", "channel", "\xff", false},
        {"a cut-off sequence", "channel", "caf\xc3", false},
        {"an overlong slash", "channel", "\xc0\xaf", false},
        {"a surrogate", "channel", "\xed\xa0\x80", false},
        {"a key that is not UTF-8", "chan\xfe", "pelotv", false},
        {"NUL inside", "channel", nul, true},
        {"one megabyte", "channel", std::string(1 << 20, 'x'), true},
        {"four-byte characters", "channel", "\xf0\x9f\x93\xba tv", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file and the loaded store both have to go, or values from the previous row would
        // carry over into this one.
        std::filesystem::remove(file());
        UserDefaults::resetStandard();
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setString("channel", "kept");
        defaults.setString("token", "other");

        testing::internal::CaptureStderr();
        defaults.setString(c.key, c.value);
        // For accepted rows this replaces the text just set, which is why the check below reads an
        // array. For refused rows both calls must be turned down.
        defaults.setStringArray(c.key, {c.value}); // any shape of value
        std::string diagnostics = testing::internal::GetCapturedStderr();

        UserDefaults reloaded(file());
        EXPECT_EQ(reloaded.string("token"), "other");
        if (c.accepted) {
            EXPECT_EQ(reloaded.stringArray(c.key), std::vector<std::string>{c.value});
            EXPECT_EQ(diagnostics, "");
        } else {
            EXPECT_EQ(reloaded.string("channel"), "kept");
            // After a refusal "channel" still holds "kept", so its object is present, whereas the
            // malformed key must not appear at all.
            EXPECT_EQ(reloaded.object(c.key).has_value(), c.key == "channel");
            EXPECT_NE(diagnostics.find("not UTF-8"), std::string::npos) << diagnostics;
        }
    }
}

// Damage in one entry costs that entry and not the whole store, unlike text that does not parse as
// a JSON object.
TEST_F(UserDefaultsTest, AnEntryThatIsNotUTF8IsLeftOutAndTheOthersLoad) {
    struct Case {
        const char* name;
        std::string entry;
    };
    // These are raw pieces of JSON, spliced into a larger object below. The last one hides the
    // cut-off byte two arrays and an object deep, so the check has to descend into nested values.
    const std::vector<Case> cases{
        {"a string value", "\"channel\":\"\xff\""},
        {"a name", "\"chan\xff\":\"pelotv\""},
        {"deep inside a value", "\"channel\":[{\"a\":[\"ok\",\"\xc3\"]}]"},
    };
    std::filesystem::create_directories(file().parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder, so the copy set aside for the previous row cannot push this row's
        // copy to a numbered name.
        for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
            std::filesystem::remove_all(entry.path());
        }
        // The bad entry sits between two good ones, so finding "launchedBefore" shows that loading
        // went on past it.
        const std::string contents = "{\"token\":\"abc\"," + c.entry + ",\"launchedBefore\":true}";
        writeDefaultsFile(file(), contents);

        testing::internal::CaptureStderr();
        UserDefaults defaults(file());
        std::string diagnostics = testing::internal::GetCapturedStderr();

        EXPECT_EQ(defaults.string("token"), "abc");
        EXPECT_EQ(defaults.boolean("launchedBefore"), true);
        EXPECT_FALSE(defaults.object("channel"));
        EXPECT_NE(diagnostics.find("left out entry"), std::string::npos) << diagnostics;
        // The file as found is kept aside; the store's file no longer holds the entry.
        std::filesystem::path aside = file();
        aside += ".corrupt";
        EXPECT_EQ(readFile(aside), contents);
        testing::internal::CaptureStderr();
        // The first opening has already rewritten the file without the entry, so a second one
        // finds nothing to report.
        UserDefaults again(file());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(again.string("token"), "abc");
    }
}

TEST_F(UserDefaultsTest, APipeInPlaceOfTheFileIsNotReadButSetAside) {
    std::filesystem::create_directories(file().parent_path());
    // An ordinary open of a named pipe for reading blocks until some process opens it for writing.
    // The store therefore has to look at the kind of file before reading, or this test would hang.
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);

    testing::internal::CaptureStderr();
    UserDefaults defaults(file()); // returns at once: nothing waits for a writer
    std::string diagnostics = testing::internal::GetCapturedStderr();

    EXPECT_NE(diagnostics.find("not a regular file"), std::string::npos) << diagnostics;
    std::filesystem::path aside = file();
    aside += ".corrupt";
    // The pipe is moved, not copied, so it is still a pipe under its new name, and the old name is
    // free for the save that follows.
    EXPECT_TRUE(std::filesystem::is_fifo(aside));
    defaults.setString("token", "abc");
    EXPECT_EQ(UserDefaults(file()).string("token"), "abc");
}

// Three copies are kept. Numbering carries on as older ones are deleted, so the sixth damaged file
// gets ".corrupt-6" although ".corrupt" and the next two are gone.
TEST_F(UserDefaultsTest, SetAsideCopiesAreBoundedAndTheNewestAreKept) {
    std::filesystem::create_directories(file().parent_path());
    const int rounds = 6;
    for (int round = 1; round <= rounds; ++round) {
        writeDefaultsFile(file(), "broken " + std::to_string(round));
        testing::internal::CaptureStderr();
        UserDefaults{file()};
        testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> kept;
    // No store has saved anything, so the folder holds nothing but the copies set aside.
    for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
        kept.push_back(readFile(entry.path()));
    }
    // Directory order is unspecified, hence the sort. It compares text, so with more than nine
    // rounds "broken 10" would come before "broken 9".
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"broken 4", "broken 5", "broken 6"}));
    std::filesystem::path newest = file();
    newest += ".corrupt-6";
    EXPECT_EQ(readFile(newest), "broken 6");
}

// A save's flush to the disk runs behind it on a thread of its own: a store gone before its flushes
// end must leave them nothing of its own to touch, and a store opened again syncs what they took.
TEST_F(UserDefaultsTest, AStoreMayGoWhileItsSavesAreStillBeingFlushed) {
    // Each pass destroys its store right after two saves, when their flushes may still be running,
    // and the next pass opens the same file at once.
    for (int round = 0; round < 20; ++round) {
        UserDefaults defaults(file());
        defaults.setInteger("round", round);
        defaults.setString("token", "abc");
    }
    UserDefaults reopened(file());
    // This store has changed nothing itself, yet it still has to report true for what the earlier
    // ones wrote. The last of the 20 rounds is 19.
    EXPECT_TRUE(reopened.synchronize());
    EXPECT_EQ(reopened.integer("round"), 19);
    reopened.setString("token", "def");
    EXPECT_TRUE(reopened.synchronize());
    EXPECT_EQ(UserDefaults(file()).string("token"), "def");
}

// The flushes behind every store's saves share one thread: saves to several stores, interleaved,
// are all flushed, and each store's synchronize() returns once its own are on the disk.
TEST_F(UserDefaultsTest, SavesToSeveralStoresAreAllFlushedBehindThem) {
    const std::vector<std::filesystem::path> files = {file(), sandbox / "Library/Preferences/second.json",
                                                      sandbox / "Library/Preferences/third.json"};
    {
        // The stores are held together so that all three are open while their saves alternate: ten
        // rounds of three saves, 30 in all.
        std::vector<std::unique_ptr<UserDefaults>> stores;
        for (const auto& path : files)
            stores.push_back(std::make_unique<UserDefaults>(path));
        for (int round = 0; round < 10; ++round) {
            for (auto& store : stores)
                store->setInteger("round", round);
        }
        for (auto& store : stores)
            EXPECT_TRUE(store->synchronize());
    }
    // The block above has destroyed the writers, so the value 9 from the last round is read by a
    // new store from each file.
    for (const auto& path : files)
        EXPECT_EQ(UserDefaults(path).integer("round"), 9) << path;
}

// A child made by fork() while the parent's flushes run has no thread of the parent's: its own
// saves are flushed all the same (a child left waiting for the parent's thread would never end).
TEST_F(UserDefaultsTest, AForkedChildFlushesItsOwnSaves) {
    UserDefaults parent(file());
    // The parent saves just before each fork, and repeating it 50 times makes it likely that some
    // forks fall while its flush thread is at work.
    for (int round = 0; round < 50; ++round) {
        parent.setInteger("round", round);
        // fork() carries over just the calling thread. The child's copy of memory may still
        // describe a flush thread that does not exist there, so its first save has to start one of
        // its own.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefaults own(sandbox / "Library/Preferences/child.json");
            // The child reports through its exit status and leaves by _exit, so it runs neither
            // the rest of the test nor the destructors of objects copied from the parent.
            own.setInteger("round", round);
            ::_exit(own.synchronize() ? 0 : 1);
        }
        int status = 0;
        // Waits without a limit, so a child stuck in synchronize() shows up as a hang here, not as
        // a failed expectation.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    EXPECT_TRUE(parent.synchronize());
    EXPECT_EQ(UserDefaults(sandbox / "Library/Preferences/child.json").integer("round"), 49);
}

// The descriptors this process holds on `path` or on what was at `path` before it was replaced.
int descriptorsOn(const std::filesystem::path& path) {
    int count = 0;
    // On Linux each entry of this folder is a link to what the descriptor has open. A replaced or
    // deleted file keeps its old path there with " (deleted)" added, so matching the beginning of
    // the target counts both the present file and its predecessors.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be closed between being listed and being read; such an entry is skipped
        // instead of ending the count with an exception.
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(entry.path(), unreadable).string();
        count += !unreadable && target.starts_with(path.string()) ? 1 : 0;
    }
    return count;
}

// A save holds what it replaces until the flush behind it lets go of it (so the saving thread does
// not wait for its blocks to be freed). Whatever was in the file's place is replaced without being
// read or waited for, nothing outside is touched through a link, and after synchronize() nothing is
// held any more, however many saves came before one flush.
TEST_F(UserDefaultsTest, WhatASaveReplacesIsLetGoByTheFlushBehindIt) {
    const std::filesystem::path outside = sandbox / "outside.json";
    // Each row names what a save will find and gives the function that puts it there. An ASSERT
    // inside such a function leaves just that function, so the loop below would still go on after
    // a failed mkfifo.
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> cases = {
        {"nothing", [](const std::filesystem::path&) {}},
        {"a store file", [](const std::filesystem::path& path) { writeDefaultsFile(path, R"({"a":1})"); }},
        {"a link to a file outside",
         [&](const std::filesystem::path& path) {
             // The link's target is written first and compared at the end of the test: a save that
             // wrote through the link would have changed it.
             writeDefaultsFile(outside, "outside");
             std::filesystem::create_symlink(outside, path);
         }},
        {"a pipe", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& [found, make] : cases) {
        SCOPED_TRACE(found);
        const std::filesystem::path path = sandbox / "Library/Preferences" / (found + ".json");
        UserDefaults defaults(path); // opened first: the load would set a pipe aside
        std::filesystem::remove(path);
        make(path);
        // Round 0 replaces the planted item, and the later rounds replace the store's own file.
        // Ten quick saves may share one flush, which then has several replaced files to let go of.
        for (int round = 0; round < 10; ++round)
            defaults.setInteger("round", round); // returns: the pipe's open waits for nobody
        EXPECT_TRUE(defaults.synchronize());
        EXPECT_EQ(descriptorsOn(path), 0);
        EXPECT_EQ(UserDefaults(path).integer("round"), 9);
        // symlink_status does not follow links. Asking about the path directly would also accept a
        // link left in place, since its target is a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
    EXPECT_EQ(readFile(outside), "outside");
}

TEST_F(UserDefaultsTest, SynchronizeReportsWhetherTheDiskHoldsTheStore) {
    // The static call must cope with no standard store being open, which is the state SetUp leaves
    // behind.
    EXPECT_TRUE(UserDefaults::synchronizeStandard()) << "nothing opened, nothing to do";
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setString("token", "abc");
    EXPECT_TRUE(UserDefaults::synchronizeStandard());
    EXPECT_TRUE(defaults.synchronize()) << "nothing new";
    EXPECT_EQ(UserDefaults(file()).string("token"), "abc");
}

// A child process saves the store over and over and is killed at a random moment; each time the file
// must load and hold either the last value the child finished saving or the one it was saving.
TEST_F(UserDefaultsTest, AWriterKilledInTheMiddleOfASaveLeavesTheOldOrTheNewValue) {
    int loops = 12;
    if (const char* configured = std::getenv("ORVO_CRASH_LOOPS")) {
        // atoi gives 0 for text that is no number, so the lower bound keeps at least one round
        // running.
        loops = std::max(1, std::atoi(configured));
    }
    const std::filesystem::path path = sandbox / "Library/Preferences/crash.json";
    const std::string padding(128 * 1024, 'x'); // a large value makes a long write to be killed in
    // The number before the colon tells which save produced a value, and the 131072 bytes after it
    // let the comparison notice a value that was cut short.
    auto valueFor = [&](int n) { return std::to_string(n) + ":" + padding; };

    // How long one save takes here, to spread the kills over a few of them.
    UserDefaults seed(path);
    auto started = std::chrono::steady_clock::now();
    // Besides being timed, this save puts value 0 into the file, which is what `current` starts
    // from.
    seed.setString("value", valueFor(0));
    auto saveTime = std::chrono::steady_clock::now() - started;

    // Shown with a failure so that the same delays can be drawn again, though the exact moment of
    // a kill still depends on scheduling.
    const unsigned randomSeed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(randomSeed));
    std::mt19937 random(randomSeed);
    // The delay is up to three times the measured save. If a save takes 2 ms, the kill falls
    // between 0 and 6 ms after the child reports ready, so it can hit the first save or a later
    // one.
    std::uniform_real_distribution<double> fraction(0.0, 3.0);
    // The number the file holds at the start of a round; the child counts on from it.
    int current = 0;
    for (int loop = 1; loop <= loops; ++loop) {
        // The child sends the numbers of its finished saves through this pipe: saved[0] is the
        // reading end, saved[1] the writing end.
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saved[0]);
            UserDefaults writer(path);
            ::write(saved[1], &current, sizeof current); // ready
            // Runs until the child is killed. A number is sent after its setString has returned,
            // so each number the parent receives belongs to a completed save.
            for (int n = current + 1;; ++n) {
                writer.setString("value", valueFor(n));
                if (::write(saved[1], &n, sizeof n) != sizeof n) {
                    ::_exit(1);
                }
            }
        }
        ::close(saved[1]);
        int acknowledged = 0;
        // Blocks until the child has loaded the store and sent `current`, so the delay starts with
        // the saving and not with the fork. It also covers a child killed before its first save
        // ends.
        ASSERT_EQ(::read(saved[0], &acknowledged, sizeof acknowledged),
                  static_cast<ssize_t>(sizeof acknowledged));
        auto delay =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(saveTime * fraction(random));
        // Spins instead of sleeping, because a sleep may overrun by more than one short save takes
        // and bunch the kills together.
        for (auto until = std::chrono::steady_clock::now() + delay;
             std::chrono::steady_clock::now() < until;) {
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Data left in a pipe outlives its writer, so the numbers sent before the kill can still
        // be read, and the last one wins. The loop ends because the dead child and the parent's
        // earlier close leave no writing end open, which makes read return 0.
        for (int n = 0; ::read(saved[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
            acknowledged = n;
        }
        ::close(saved[0]);

        UserDefaults reloaded(path);
        std::optional<std::string> value = reloaded.string("value");
        ASSERT_TRUE(value) << "loop " << loop;
        // The kill can land after a save but before its number is sent. If 7 was the last number
        // received, the file may hold 7 or 8; anything else is a lost or mixed save.
        ASSERT_TRUE(*value == valueFor(acknowledged) || *value == valueFor(acknowledged + 1))
            << "loop " << loop << ": last saved " << acknowledged << ", holds " << value->substr(0, 12);
        std::filesystem::path aside = path;
        aside += ".corrupt";
        // A half-written file would have been moved here by the load, so its absence shows that
        // the store's own name did not lead to torn contents.
        ASSERT_FALSE(std::filesystem::exists(aside)) << "loop " << loop;
        // Takes the number from the file, not from the pipe, so the next child goes on from what
        // was really stored.
        current = std::stoi(value->substr(0, value->find(':')));
    }
}

} // namespace
