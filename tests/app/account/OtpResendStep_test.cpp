/*
 * Checks the wait between two codes and the reading of a typed code. OtpResendStep is bound to two
 * labels, start begins the countdown, and the test moves the main run loop forward by hand, so no
 * real time passes. A small table at the end pins down which failure means too many codes.
 */
#include "Classes/UI/Account/Otp/OtpResendStep.hpp"
#include "Classes/UI/Account/Otp/TooManyCodes.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

class OtpResendStepTest : public support::UIKitFixture {
protected:
    std::shared_ptr<platform::UILabel> countdown = std::make_shared<platform::UILabel>();
    std::shared_ptr<platform::UILabel> askAgain = std::make_shared<platform::UILabel>();
};

// A wait shows its countdown and hides the way to ask again until it is over; while it runs no
// new code is asked for.
TEST_F(OtpResendStepTest, AWaitCountsDownThenOffersANewCode) {
    OtpResendStep step;
    step.bind(countdown.get(), askAgain.get());
    // Hidden beforehand, so that the check after start proves that start itself shows the label.
    countdown->setHidden(true);

    ASSERT_TRUE(step.start());
    EXPECT_FALSE(countdown->isHidden());
    EXPECT_TRUE(askAgain->isHidden());
    EXPECT_FALSE(step.start()) << "one wait at a time";

    platform::RunLoop::main().advance(1.0);
    // After the first second the label still shows the full number of seconds, so the wait ends
    // one tick later than kSeconds alone would suggest. That is why the loop is moved by 1 and
    // then by kSeconds.
    EXPECT_EQ(countdown->text(), ResendCountdown::text(ResendCountdown::kSeconds));
    EXPECT_TRUE(step.isRunning());

    platform::RunLoop::main().advance(ResendCountdown::kSeconds);
    EXPECT_FALSE(step.isRunning());
    EXPECT_TRUE(countdown->isHidden());
    EXPECT_FALSE(askAgain->isHidden());
    EXPECT_TRUE(step.start()) << "a new code may be asked for once the wait is over";
}

TEST_F(OtpResendStepTest, AStepWhoseViewsHaveGoneStillCounts) {
    OtpResendStep step;
    step.bind(countdown.get(), askAgain.get());
    // The step was bound to plain pointers. With both labels destroyed it has to keep counting and
    // still end, or a later start would be refused.
    countdown.reset();
    askAgain.reset();
    ASSERT_TRUE(step.start());
    platform::RunLoop::main().advance(ResendCountdown::kSeconds + 1);
    EXPECT_FALSE(step.isRunning());
}

TEST_F(OtpResendStepTest, OnlyAWholeCodeIsTaken) {
    struct Case {
        const char* typed;
        std::optional<std::string> code;
    };
    // Three characters are not enough and four are, so a half-typed code gives no value rather
    // than a short one.
    const std::vector<Case> cases = {{"", std::nullopt}, {"123", std::nullopt}, {"1234", "1234"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto entry = std::make_shared<CodeEntryView>();
        entry->setText(c.typed);
        EXPECT_EQ(OtpResendStep::typedCode(entry.get()), c.code);
    }
    EXPECT_EQ(OtpResendStep::typedCode(nullptr), std::nullopt);
}

TEST(TooManyCodes, OnlyAStatusRefusalWithCode23) {
    EXPECT_TRUE(isTooManyCodes(ApiFailure{ApiFailure::Kind::status, "Too many", 23}));
    EXPECT_FALSE(isTooManyCodes(ApiFailure{ApiFailure::Kind::status, "Nope", 22}));
    // The number alone does not decide: the same 23 on a network failure is not read as too many
    // codes.
    EXPECT_FALSE(isTooManyCodes(ApiFailure{ApiFailure::Kind::network, "offline", 23}));
}

} // namespace
} // namespace orvo::testing
