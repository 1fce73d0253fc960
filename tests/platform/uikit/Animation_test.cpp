/*
 * Moves animated view changes, transactions and layer timing along and checks when completion
 * handlers run and with which flag. Each fixture test works on one view, and the handler from
 * record() appends its flag to a shared list, so the number and the order of the reports are both
 * compared. Tests that need time to pass select the run loop clock before they animate and then
 * push the main run loop forward by chosen steps. The vector animation test stands outside the
 * fixture: it writes small files to a temporary folder and compares the duration and playing state
 * a view gets from each.
 */
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CAMediaTiming.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/VectorAnimationView.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

class Animation : public support::UIKitFixture {
protected:
    std::shared_ptr<UIView> view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    std::vector<bool> finished;
    // The handler holds a pointer to the fixture and appends on each call, so a completion
    // reported twice shows up as an extra element.
    std::function<void(bool)> record() {
        return [this](bool done) { finished.push_back(done); };
    }
};

TEST_F(Animation, EndsAtOnceByDefault) {
    // No time is advanced here: in the default mode the completion has run by the time animate
    // returns.
    UIView::animate(
        0.2, [&] { view->setAlpha(0); }, record());
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(Animation, OnTheClockEndsAfterDelayAndDuration) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    UIView::animate(
        0.2, 0.1, curveEaseIn, [&] { view->setAlpha(0); }, record());
    EXPECT_EQ(view->alpha(), 0); // the model value changes at once
    RunLoop::main().advance(0.29);
    EXPECT_TRUE(finished.empty());
    // The delay of 0.1 and the duration of 0.2 end at 0.3; the two steps stop at 0.29 and 0.31,
    // just before and just after it.
    RunLoop::main().advance(0.02);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(Animation, RemovingTheAnimationsReportsThemUnfinished) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    UIView::animate(
        0.3,
        [&] {
            view->setCenter({10, 10});
        },
        record());
    view->layer()->removeAllAnimations();
    EXPECT_EQ(finished, std::vector<bool>{false});
    // One second runs well past the 0.3 the animation would have taken, so a second report from
    // the removed animation would appear in the list.
    RunLoop::main().advance(1);
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(Animation, ANewAnimationOfTheSamePropertyInterruptsTheOld) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    UIView::animate(
        0.3, [&] { view->setAlpha(0.5); }, record());
    // The second change of alpha stops the first while it still runs, so false is reported before
    // the clock moves; the true that follows belongs to this animation.
    UIView::animate(
        0.3, [&] { view->setAlpha(1); }, record());
    EXPECT_EQ(finished, std::vector<bool>{false});
    RunLoop::main().advance(0.3);
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
}

TEST_F(Animation, ATransactionCompletesWhenItsAnimationsHaveEnded) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    bool done = false;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { done = true; });
    // This animation has no handler of its own; the transaction's block waits for its 0.5 seconds,
    // so it is still open at 0.4 and done at 0.5.
    UIView::animate(0.5, [&] { view->setAlpha(0); });
    CATransaction::commit();
    RunLoop::main().advance(0.4);
    EXPECT_FALSE(done);
    RunLoop::main().advance(0.1);
    EXPECT_TRUE(done);

    // With nothing to wait for, the block has run by the time commit returns, without advancing
    // the clock.
    bool empty = false;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { empty = true; });
    CATransaction::commit();
    EXPECT_TRUE(empty);
}

TEST_F(Animation, ChangesWithoutAnimationAreNotPartOfOne) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    // The inner call keeps the alpha change off the layer, yet the outer completion still waits
    // the full 0.3 and reports true.
    UIView::animate(
        0.3, [&] { UIView::performWithoutAnimation([&] { view->setAlpha(0); }); }, record());
    view->layer()->removeAllAnimations();
    EXPECT_TRUE(finished.empty()); // nothing of it ran on the layer, so nothing was stopped
    RunLoop::main().advance(0.3);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(Animation, LayerSpeedZeroFreezesARunningAnimationAndResumesWhereItStood) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    UIView::animate(
        10, 0, curveLinear,
        [&] {
            view->setFrame({0, 0, 300, 100});
        },
        record());
    // Four of the ten seconds pass, which leaves six to run after the pause.
    RunLoop::main().advance(4);
    CALayer& layer = *view->layer();
    // Pause as a progress bar does: freeze the local time where it stands.
    const double pausedAt = convertTime(layer, CACurrentMediaTime());
    // pausedAt has to be read before this line: at speed 0 the local time no longer follows the
    // clock and is given by the time offset alone.
    setSpeed(layer, 0);
    setTimeOffset(layer, pausedAt);
    EXPECT_DOUBLE_EQ(convertTime(layer, CACurrentMediaTime() + 100), pausedAt) << "local time stands still";
    // Twenty seconds is far more than the six that remain, so an animation that still ran would
    // have ended.
    RunLoop::main().advance(20);
    EXPECT_TRUE(finished.empty()) << "a frozen animation does not end";
    // Resume: local time goes on from the paused value.
    const double paused = timeOffset(layer);
    setSpeed(layer, 1);
    setTimeOffset(layer, 0);
    setBeginTime(layer, 0);
    // The begin time is zeroed first so that the conversion yields unshifted time. If the pause
    // began at 4 and the clock now stands at 24, the begin time becomes 24 - 4 = 20, and local
    // time goes on from 24 - 20 = 4.
    setBeginTime(layer, convertTime(layer, CACurrentMediaTime()) - paused);
    EXPECT_DOUBLE_EQ(convertTime(layer, CACurrentMediaTime()), paused);
    // Of the six seconds left, 5.9 keep it running and the next 0.2 carry it over the end.
    RunLoop::main().advance(5.9);
    EXPECT_TRUE(finished.empty());
    RunLoop::main().advance(0.2);
    EXPECT_EQ(finished, std::vector<bool>{true}) << "it ends the paused time late, with no jump";
}

TEST_F(Animation, RemovingTheAnimationsOfAFrozenLayerReportsNotFinished) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    UIView::animate(
        3, 0, curveLinear,
        [&] {
            view->setFrame({0, 0, 50, 100});
        },
        record());
    // The speed goes to 0 and back to 1 before the removal; the animation must still be on the
    // layer afterwards to report false.
    setSpeed(*view->layer(), 0);
    setSpeed(*view->layer(), 1);
    view->layer()->removeAllAnimations();
    EXPECT_EQ(finished, std::vector<bool>{false});
}

} // namespace

// A vector animation reads its frame range and rate from its file; a missing file or one without
// them leaves the view empty, and an empty view never plays.
TEST(VectorAnimation, LoadsItsFileAndRecordsHowItPlays) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vector-animation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(folder / name) << text;
        return folder / name;
    };
    // No file stands for a view made without one; no duration stands for a view that is expected
    // to stay empty.
    struct Case {
        std::optional<std::filesystem::path> file;
        std::optional<double> duration;
    };
    // The duration is the frame range over the rate: (60 - 0) / 30 = 2 seconds. The second file
    // lacks the rate, and missing.json is not written at all.
    const std::vector<Case> cases{
        {write("fireworks.json", R"({"v":"5.7.4","fr":30,"ip":0,"op":60,"w":200,"h":200,"layers":[]})"), 2.0},
        {write("no-rate.json", R"({"ip":0,"op":60,"layers":[]})"), std::nullopt},
        {write("broken.json", "not an animation"), std::nullopt},
        {folder / "missing.json", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& entry : cases) {
        platform::VectorAnimationView view("fireworks", entry.file);
        EXPECT_EQ(view.duration(), entry.duration) << (entry.file ? entry.file->string() : "no file");
        view.setLoopMode(platform::VectorAnimationView::LoopMode::loop);
        view.play();
        EXPECT_EQ(view.isAnimationPlaying(), entry.duration.has_value());
        // Empty views are stopped as well, although they never began to play.
        view.stop();
        EXPECT_FALSE(view.isAnimationPlaying());
    }
    std::filesystem::remove_all(folder);
}
