/*
 * Covers shared instances that register a block to run when the main run loop is reset. The blocks
 * must run in the order of registration, a reset of another loop must not trigger them, and a
 * block registered during a reset must still run in that pass. Registrations outlive a single
 * test, so the tests clear the log or compare counts with earlier ones.
 */
#include "platform/foundation/SharedReset.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the shared instances of this test did, in order; itself fresh at every main-loop reset.
std::vector<std::string>& heard() {
    static std::vector<std::string> log;
    return log;
}

// A shared instance with a value that its first use registers to reset.
struct Shared {
    int value = 0;
    static Shared& first() {
        static Shared instance;
        // The initializer of a function-local static runs once, so later calls register nothing.
        // The block assigns over the instance and does not replace it, so references handed out
        // earlier stay valid.
        [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] {
            instance = Shared();
            heard().push_back("first");
        });
        return instance;
    }
    static Shared& second() {
        static Shared instance;
        [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] {
            instance = Shared();
            heard().push_back("second");
        });
        return instance;
    }
};

TEST(SharedReset, TheMainLoopsResetPutsBackEveryInstanceInUseInTheOrderTheyWereMade) {
    Shared::first().value = 7;
    Shared::second().value = 8;
    Shared::first().value = 9; // a second use registers nothing more
    heard().clear();
    platform::RunLoop::main().reset();
    EXPECT_EQ(Shared::first().value, 0);
    EXPECT_EQ(Shared::second().value, 0);
    EXPECT_EQ(heard(), (std::vector<std::string>{"first", "second"}));
}

TEST(SharedReset, AnotherLoopsResetLeavesSharedInstancesAlone) {
    Shared::first().value = 5;
    platform::RunLoop other;
    other.reset();
    EXPECT_EQ(Shared::first().value, 5);
    platform::RunLoop::main().reset();
    EXPECT_EQ(Shared::first().value, 0);
}

TEST(SharedReset, AnInstanceThatAResetMakesIsResetInTheSamePass) {
    // Static because the registered blocks use these counters at later resets too, after this test
    // has returned.
    static int made = 0;
    static int resets = 0;
    auto makesAnother = [] {
        static const bool registered = platform::resetWithMainLoop([] { ++resets; });
        (void)registered;
        ++made;
    };
    [[maybe_unused]] static const bool outer = platform::resetWithMainLoop(makesAnother);
    const int madeBefore = made;
    const int resetsBefore = resets;
    // The first reset runs makesAnother, which registers the inner block, and that block runs
    // before the reset ends: one made, one reset. The second reset runs both blocks again without
    // a new registration, giving two and two.
    platform::RunLoop::main().reset();
    EXPECT_EQ(made - madeBefore, 1);
    EXPECT_EQ(resets - resetsBefore, 1);
    platform::RunLoop::main().reset();
    EXPECT_EQ(made - madeBefore, 2);
    EXPECT_EQ(resets - resetsBefore, 2);
}

} // namespace
