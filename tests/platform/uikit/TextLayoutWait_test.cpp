// The time the launching thread is held up by the text layout's set-up, which the start-up
// benchmark subtracts from a launch. Each case runs in a process of its own (a death test that
// starts the program again), where the set-up has not been done yet.

#include "support/WaitTimeout.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/TextLayoutPreparation.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace platform;

namespace {

CGSize measureSomeLabelText() {
    UILabel label;
    label.setFont(UIFont::systemFont(17));
    label.setText("Four channels, live");
    return label.sizeThatFits({0, 0});
}

// Exit codes of the cases' processes: 0 when the wait was counted as it should be.
enum WaitOutcome {
    waitCounted = 0,
    waitedButNotCounted = 1,
    countedWithoutWaiting = 2,
    countedAfterTheSetUp = 3,
    heldBackPassNeverRan = 4
};

WaitOutcome checkWait(bool waited) {
    const double wait = textLayoutWaitSeconds();
    if (waited && wait <= 0)
        return waitedButNotCounted;
    if (!waited && wait != 0)
        return countedWithoutWaiting;
    // Once the set-up is done, measuring text holds nothing up.
    (void)measureSomeLabelText();
    return textLayoutWaitSeconds() == wait ? waitCounted : countedAfterTheSetUp;
}

// The launching thread waits for the set-up it just started.
[[noreturn]] void launchingThreadWaits() {
    prepareTextLayout();
    const bool waited = waitForTextLayout();
    std::exit(checkWait(waited));
}

// Another thread that needs the text layout meanwhile waits for it too, but that is not the
// launching thread's wait.
[[noreturn]] void anotherThreadWaits() {
    prepareTextLayout();
    std::thread([] { (void)measureSomeLabelText(); }).join();
    const bool waited = waitForTextLayout();
    std::exit(checkWait(waited));
}

// A window whose layout notes that its display pass ran.
class NotingWindow final : public UIWindow {
public:
    void layoutSubviews() override {
        UIWindow::layoutSubviews();
        laidOut = true;
    }
    bool laidOut = false;
};

// Nobody waits: the display pass held back for the set-up runs once the set-up is done, while the
// main loop only serves its other work, and no wait is counted.
[[noreturn]] void heldBackPassRunsWhenTheSetUpIsDone() {
    prepareTextLayout();
    auto window = std::make_shared<NotingWindow>();
    auto label = std::make_shared<UILabel>();
    label->setText("Four channels, live");
    window->addSubview(label);
    window->makeKeyAndVisible();
    if (!RunLoop::main().runUntil([&] { return window->laidOut; }, support::kWaitTimeoutSeconds))
        std::exit(heldBackPassNeverRan);
    std::exit(checkWait(waitForTextLayout()));
}

TEST(TextLayoutWaitDeathTest, CountsOnlyTheLaunchingThreadsWaitForTheSetUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(launchingThreadWaits(), testing::ExitedWithCode(waitCounted), "");
    EXPECT_EXIT(anotherThreadWaits(), testing::ExitedWithCode(waitCounted), "");
    EXPECT_EXIT(heldBackPassRunsWhenTheSetUpIsDone(), testing::ExitedWithCode(waitCounted), "");
}

} // namespace
