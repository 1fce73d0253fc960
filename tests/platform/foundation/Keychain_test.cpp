/*
 * Runs the keychain against real files in a sandbox folder: stored values must survive reopening,
 * the file and its folder must end up readable by the owner alone, and trouble must be reported
 * without printing a value. The path of the standard store comes from the sandbox root and the
 * main bundle's identifier, so the fixture sets both before it resets the shared instance. Tests
 * use that shared store or open another Keychain on the same path to see what reached the disk.
 */
#include "platform/foundation/Keychain.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "support/TestSandbox.hpp"

using platform::Keychain;

namespace {

mode_t permissions(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // The mask drops the file type bits, which stat puts in the same field, so a regular file
    // compares as 0600 and not as 0100600.
    return status.st_mode & 07777;
}

class KeychainTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Sandbox::setRoot(sandbox.path());
        platform::Bundle::setMain(platform::Bundle().withIdentifier("tv.orvo.test"));
        Keychain::resetStandard();
    }
    // Lets go of the shared instance, so that the next test does not go on using a store whose
    // path lies in this test's sandbox.
    void TearDown() override { Keychain::resetStandard(); }

    std::filesystem::path file() const { return sandbox / "Library/Keychain/tv.orvo.test.json"; }

    support::TestSandbox sandbox;
};

TEST_F(KeychainTest, CredentialsPersistUntilRemoved) {
    Keychain& keychain = Keychain::standard();
    EXPECT_FALSE(keychain.get("token"));
    EXPECT_TRUE(keychain.set("token", "visitor-1"));
    EXPECT_TRUE(keychain.set("token", "session-2"));
    EXPECT_TRUE(keychain.set("loginNew", "session-2"));
    EXPECT_TRUE(keychain.set("tokenNews", "news-3"));
    EXPECT_TRUE(keychain.remove("loginNew"));
    // Removing a key that was never stored counts as success, so callers need not look first.
    EXPECT_TRUE(keychain.remove("never-set"));

    // Without this, the reads below could be answered from memory and would prove nothing about
    // the file.
    Keychain::resetStandard();
    Keychain& reopened = Keychain::standard();
    EXPECT_EQ(reopened.path(), file());
    EXPECT_EQ(reopened.get("token"), "session-2");
    EXPECT_FALSE(reopened.get("loginNew"));
    EXPECT_EQ(reopened.get("tokenNews"), "news-3");

    EXPECT_TRUE(reopened.removeAll());
    EXPECT_FALSE(Keychain(file()).get("token"));
    EXPECT_FALSE(Keychain(file()).get("tokenNews"));
}

TEST_F(KeychainTest, OnlyTheUserCanReachTheFileWhateverTheUmask) {
    // A zero umask strips nothing from the modes the code asks for, so a file created with a plain
    // 0666 would show here. The umask belongs to the whole process, hence the restore before
    // anything is checked.
    mode_t previous = ::umask(0);
    Keychain::standard().set("token", "secret");
    ::umask(previous);

    EXPECT_EQ(permissions(file()), 0600u);
    EXPECT_EQ(permissions(file().parent_path()), 0700u);
}

TEST_F(KeychainTest, ALooseFolderIsTightenedWhenTheKeychainOpens) {
    std::filesystem::create_directories(file().parent_path());
    ::chmod(file().parent_path().c_str(), 0755);
    Keychain::standard().set("token", "secret");
    EXPECT_EQ(permissions(file().parent_path()), 0700u);
}

TEST_F(KeychainTest, AFailedSaveIsReportedWithoutTheValue) {
    std::filesystem::path blocker = sandbox / "Blocked";
    std::ofstream(blocker) << "a file where the keychain's folder should be";
    // A regular file stands where a folder is needed, so the save fails whoever runs the test; a
    // folder without write permission would not stop root.
    Keychain keychain(blocker / "keychain.json");

    testing::internal::CaptureStderr();
    bool saved = keychain.set("token", "s3cr3t-value");
    std::string diagnostics = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(saved);
    EXPECT_NE(diagnostics.find("could not save"), std::string::npos);
    EXPECT_EQ(diagnostics.find("s3cr3t-value"), std::string::npos) << diagnostics;
}

TEST_F(KeychainTest, ACorruptFileIsSetAsideWithItsPermissions) {
    std::filesystem::create_directories(file().parent_path());
    // The JSON breaks off inside a string, so it cannot be parsed.
    std::ofstream(file()) << "{\"token\": \"sec";
    ::chmod(file().c_str(), 0600);

    testing::internal::CaptureStderr();
    Keychain keychain(file());
    std::string diagnostics = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(keychain.get("token"));
    std::filesystem::path aside = file();
    // Appending with += adds no separator, which gives tv.orvo.test.json.corrupt beside the
    // original.
    aside += ".corrupt";
    EXPECT_EQ(permissions(aside), 0600u);
    EXPECT_EQ(diagnostics.find("sec\""), std::string::npos) << diagnostics;
}

TEST_F(KeychainTest, TextThatIsNotUTF8IsRefusedAndAFileEntryOfItIsLeftOut) {
    Keychain keychain(file());
    ASSERT_TRUE(keychain.set("token", "kept"));
    testing::internal::CaptureStderr();
    // The bytes 0xff and 0xfe never occur in UTF-8. A refused set must also leave the stored value
    // as it was, which the reread of "kept" checks.
    EXPECT_FALSE(keychain.set("token", "abc\xff"));
    EXPECT_FALSE(keychain.set("tok\xfe", "abc"));
    std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_EQ(diagnostics.find("abc"), std::string::npos) << diagnostics;
    EXPECT_EQ(Keychain(file()).get("token"), "kept");
    // The explicit length keeps the zero byte inside the string; it is valid UTF-8 and has to
    // survive the round trip.
    EXPECT_TRUE(keychain.set("token", std::string("a\0b", 3)));
    EXPECT_EQ(Keychain(file()).get("token"), std::string("a\0b", 3));

    // Writing the file directly gets past the check in set. One bad entry must not cost the good
    // one: token is still read, loginNew is dropped and named in the diagnostics, and a .corrupt
    // file is left beside the store.
    std::ofstream(file(), std::ios::binary | std::ios::trunc)
        << "{\"token\":\"abc\",\"loginNew\":\"s3cr\xff\"}";
    testing::internal::CaptureStderr();
    Keychain reloaded(file());
    diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reloaded.get("token"), "abc");
    EXPECT_FALSE(reloaded.get("loginNew"));
    EXPECT_NE(diagnostics.find("loginNew"), std::string::npos) << diagnostics;
    EXPECT_EQ(diagnostics.find("s3cr"), std::string::npos) << diagnostics;
    std::filesystem::path aside = file();
    aside += ".corrupt";
    EXPECT_EQ(permissions(aside), 0600u);
}

} // namespace
