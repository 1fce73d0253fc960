/*
 * Checks that each folder function of the sandbox returns the expected path under the root set
 * beforehand, and that the call itself creates the folder.
 */
#include "platform/foundation/Sandbox.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/TestSandbox.hpp"

using platform::Sandbox;

namespace {

TEST(SandboxTest, EachFolderIsCreatedUnderTheRootTheHostChose) {
    support::TestSandbox sandbox;
    Sandbox::setRoot(sandbox.path());
    struct Case {
        std::function<std::filesystem::path()> folder;
        const char* relative;
    };
    const std::vector<Case> cases{
        {Sandbox::documents, "Documents"},       {Sandbox::preferences, "Library/Preferences"},
        {Sandbox::keychain, "Library/Keychain"}, {Sandbox::applicationSupport, "Library/Application Support"},
        {Sandbox::caches, "Library/Caches"},     {Sandbox::tmp, "tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        // Looked at before the call, since the folder must not exist until it is asked for;
        // creating one folder must not bring the later ones with it.
        EXPECT_FALSE(std::filesystem::exists(sandbox / c.relative));
        EXPECT_EQ(c.folder(), sandbox / c.relative);
        EXPECT_TRUE(std::filesystem::is_directory(sandbox / c.relative));
    }
}

} // namespace
