#include "FrontScreen.hpp"
#include "ScreenChecker.hpp"
#include "Settle.hpp"
#include "commands/Arguments.hpp"
#include "commands/Commands.hpp"

#include "demo_service/InProcessService.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITableViewCell.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "platform/uikit/ViewTreePrinter.hpp"

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvo::sim {
namespace {

using namespace platform;

// Links a person may follow from outside (a message, a web page): each opens a screen of the app.
const char* const kLinks[] = {
    "orvoplus://orvo/programs?program_id=70",
    "orvoplus://orvo/login",
    "orvoplus://orvo/zapmenuhome",
    "orvoplus://orvo/news",
    "orvoplus://orvo/qrcode",
    "orvoplus://orvo/explores",
};

// A step that has not returned after this many seconds of real time is a hang (a step settles a few
// times, each bounded on its own).
constexpr unsigned kHangSeconds = static_cast<unsigned>(5 * kSettleTimeoutSeconds);

// The walk's own generator (splitmix64): the same seed gives the same steps with any standard
// library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 ≤ result < bound.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(next() % bound); }
    // lo ≤ result ≤ hi.
    long between(long lo, long hi) {
        return lo + static_cast<long>(below(static_cast<std::size_t>(hi - lo + 1)));
    }

private:
    std::uint64_t state_;
};

bool reactsToATap(UIView& view) {
    if (auto* control = dynamic_cast<UIControl*>(&view))
        return control->isEnabled() && view.isUserInteractionEnabled();
    if (dynamic_cast<UICollectionViewCell*>(&view) || dynamic_cast<UITableViewCell*>(&view))
        return true;
    for (const auto& gesture : view.gestureRecognizers())
        if (auto* tap = dynamic_cast<UITapGestureRecognizer*>(gesture.get()); tap && tap->isEnabled())
            return true;
    return false;
}

// How the shell names a view: "#id", else its text in quotes; empty when it has neither, or a
// text the shell cannot quote.
std::string queryFor(const UIView& view) {
    if (!view.accessibilityIdentifier().empty())
        return "#" + view.accessibilityIdentifier();
    auto text = view.displayedText();
    if (!text || text->empty() || text->find('"') != std::string::npos ||
        text->find('\n') != std::string::npos)
        return {};
    return "\"" + *text + "\"";
}

// What a person can tap or swipe on the screen in front, looked up once a step. A tap target is a
// shell query that finds that view (or a view inside it) again, so that the step replays; whether
// the front-most view of that name is this one is asked only of the targets drawn.
class Targets {
public:
    static Targets onScreen() {
        Targets targets;
        // A name shown twice is the front-most view's (drawing order is back to front).
        std::map<std::string, std::size_t> named;
        for (UIWindow* window : ViewQuery::visibleWindows())
            for (UIView* view : ViewQuery::visibleViews(*window)) {
                if (auto* scroll = dynamic_cast<UIScrollView*>(view);
                    scroll && scroll->isScrollEnabled() && !scroll->accessibilityIdentifier().empty())
                    targets.scrolls_.push_back("#" + scroll->accessibilityIdentifier());
                bool reacts = false;
                for (UIView* v = view; v && !reacts; v = v->superview())
                    reacts = reactsToATap(*v);
                std::string query = reacts ? queryFor(*view) : std::string();
                if (query.empty())
                    continue;
                if (auto [at, fresh] = named.emplace(query, targets.taps_.size()); fresh)
                    targets.taps_.push_back({std::move(query), view});
                else
                    targets.taps_[at->second].view = view;
            }
        return targets;
    }

    // A tap target drawn at random; empty when none is left.
    std::string drawTap(Dice& dice) {
        while (!taps_.empty()) {
            const std::size_t at = dice.below(taps_.size());
            if (findsItsView(taps_[at]))
                return taps_[at].query;
            taps_.erase(taps_.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return {};
    }

    const std::vector<std::string>& scrolls() const { return scrolls_; }

    // Nothing to tap nor to swipe.
    bool deadEnd() {
        if (!scrolls_.empty())
            return false;
        for (const Candidate& tap : taps_)
            if (findsItsView(tap))
                return false;
        return true;
    }

private:
    struct Candidate {
        std::string query;
        UIView* view;
    };

    // The front-most view of that name must be this one, or the step would tap another.
    static bool findsItsView(const Candidate& tap) {
        const std::string& q = tap.query;
        return ViewQuery::find(q.front() == '"' ? q.substr(1, q.size() - 2) : q) == tap.view;
    }

    std::vector<Candidate> taps_;
    std::vector<std::string> scrolls_;
};

bool editingAField() {
    for (UIWindow* window : ViewQuery::visibleWindows())
        for (UIView* view : ViewQuery::visibleViews(*window))
            if (auto* field = dynamic_cast<UITextField*>(view); field && field->isFirstResponder())
                return true;
    return false;
}

// What a tap may change: the screen, the requests sent, the addresses handed to the system.
std::string snapshot(CommandContext& context, const std::string& screen) {
    std::string state = screen;
    state += "\nrequests " + std::to_string(context.service ? context.service->requestCount() : 0);
    state += "\nopened " + std::to_string(UIApplication::shared().openedURLs().size());
    return state;
}

// The next step, as the shell command line that repeats it.
std::vector<std::string> nextStep(Dice& dice, Targets& targets) {
    const std::size_t roll = dice.below(100);
    if (roll < 55) {
        if (std::string tap = targets.drawTap(dice); !tap.empty())
            return {"tap " + tap};
    }
    if (roll < 75) {
        const auto& scrolls = targets.scrolls();
        // Mostly up and down, of any length; the length sets the speed of the flick too.
        const long along = dice.between(-3000, 3000), across = dice.between(-60, 60);
        const bool sideways = dice.below(4) == 0;
        const std::string move = sideways ? std::to_string(along) + " " + std::to_string(across)
                                          : std::to_string(across) + " " + std::to_string(along);
        if (!scrolls.empty())
            return {"scroll " + scrolls[dice.below(scrolls.size())] + " " + move};
        return {"scroll " + move};
    }
    if (roll < 87)
        return {"back"};
    if (roll < 91)
        return {"open " + std::string(kLinks[dice.below(std::size(kLinks))])};
    if (roll < 94)
        return {"background", "wait " + std::to_string(dice.between(1, 30)), "foreground"};
    if (roll < 97 && editingAField())
        return {"type monkey " + std::to_string(dice.between(0, 9999))};
    return {"wait " + std::to_string(dice.between(0, 5))};
}

// Runs the visibility check on each screen the walk has not shown before (the same outline of
// views, texts and frames); a finding it does not let pass fails the walk.
class ScreensChecked {
public:
    explicit ScreensChecked(ScreenChecker* checker) : checker_(checker) {}

    // The failure, or empty.
    std::string check(const std::string& screen) {
        if (!checker_ || !seen_.insert(std::hash<std::string>()(screen)).second)
            return {};
        return checker_->check(CommandResult::ok()).error;
    }

private:
    ScreenChecker* checker_;
    std::set<std::size_t> seen_;
};

void reportHang(int) {
    const char message[] = "monkey: a step did not return (hang)\n";
    (void)::write(STDERR_FILENO, message, sizeof message - 1);
    _exit(3);
}

} // namespace

// A seeded random walk over the app. Each step prints the command lines that repeat it, so that
// a failing walk is a script; the walk fails on a screen with nothing to tap and no way back and
// on a visibility finding (each new screen is checked as `screen` checks it), and the process dies
// on a crash, a sanitizer report or a hang. Taps that changed nothing (not the screen, the
// requests nor the addresses opened) are listed at the end.
CommandResult monkeyCommand(CommandContext& context, const std::string& argument) {
    const std::vector<std::string> words = splitWords(argument);
    const auto seed = words.size() == 2 ? parseNumber(words[0]) : std::nullopt;
    const auto steps = words.size() == 2 ? parseNumber(words[1]) : std::nullopt;
    if (!seed || !steps || *seed < 0 || *steps < 1 || *steps > 1e6)
        return CommandResult::failure("usage: monkey SEED STEPS");
    Dice dice(static_cast<std::uint64_t>(*seed));
    const auto count = static_cast<long>(*steps);
    std::signal(SIGALRM, reportHang);
    std::set<std::string> unchanged, changed;
    ScreensChecked screens(context.checker);
    auto where = [&words](long step) {
        return " at step " + std::to_string(step) + " (seed " + words[0] + ")";
    };
    std::cout << "monkey: seed " << static_cast<std::uint64_t>(*seed) << ", " << count
              << " steps (each printed as the lines that replay it)" << std::endl;
    for (long step = 1; step <= count + 1; ++step) {
        settleScreen();
        if (std::string late = takeLateAnswers(); !late.empty())
            return CommandResult::failure("monkey: " + late + where(step - 1));
        std::string screen = ViewTreePrinter::printScreen();
        if (std::string finding = screens.check(screen); !finding.empty())
            return CommandResult::failure("monkey: visibility finding" + where(step - 1) + ", " +
                                          describeFront() + ":\n" + finding);
        if (step > count)
            break;
        Targets targets = Targets::onScreen();
        if (targets.deadEnd()) {
            CommandResult back = context.shell.execute("back");
            std::cout << "monkey " << step << ": back (nothing to tap here)" << std::endl;
            if (back.failed())
                return CommandResult::failure("monkey: dead end" + where(step) + ": " + describeFront() +
                                              " has nothing to tap and no way back");
            settleScreen();
            screen = ViewTreePrinter::printScreen();
            targets = Targets::onScreen();
        }
        const std::vector<std::string> lines = nextStep(dice, targets);
        const bool isTap = lines.size() == 1 && lines.front().rfind("tap ", 0) == 0;
        const std::string before = isTap ? snapshot(context, screen) : std::string();
        for (const std::string& line : lines) {
            std::cout << "monkey " << step << ": " << line << std::endl;
            ::alarm(kHangSeconds);
            CommandResult result = context.shell.execute(line);
            ::alarm(0);
            if (!result.output.empty())
                std::cout << result.output << std::endl;
            if (result.quit)
                return result;
        }
        if (isTap)
            (snapshot(context, ViewTreePrinter::printScreen()) == before ? unchanged : changed)
                .insert(lines.front());
    }
    std::string summary = "monkey: " + std::to_string(count) + " steps of seed " + words[0] + " done";
    std::string idle;
    for (const std::string& tap : unchanged)
        if (!changed.count(tap))
            idle += "\n  " + tap;
    if (!idle.empty())
        summary +=
            "\nmonkey: taps that changed nothing (the screen, the requests, the addresses opened):" + idle;
    return CommandResult::ok(summary);
}

} // namespace orvo::sim
