#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace orvo::sim {
namespace {

// What `tap` was given: the text or #id, and which of several matches (1 is the first in reading
// order) when a number follows an #id or a quoted text. "Episode 2" unquoted is a text.
struct TapTarget {
    std::string query;
    std::optional<std::size_t> index;
};

std::optional<std::size_t> readIndex(const std::string& text) {
    std::size_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

TapTarget readTarget(const std::string& argument) {
    const std::size_t space = argument.find_last_of(' ');
    const bool quoted = !argument.empty() && argument.front() == '"';
    if (space != std::string::npos && (argument.front() == '#' || quoted)) {
        const std::string head = argument.substr(0, space);
        const bool headIsWhole = argument.front() == '#' ? head.find(' ') == std::string::npos
                                                         : head.size() >= 2 && head.back() == '"';
        if (auto index = readIndex(argument.substr(space + 1)); index && headIsWhole)
            return {unquote(head), index};
    }
    return {unquote(argument), std::nullopt};
}

// The matches top to bottom, then left to right, as a person reads the screen.
std::vector<platform::UIView*> inReadingOrder(std::vector<platform::UIView*> views) {
    std::stable_sort(views.begin(), views.end(), [](platform::UIView* a, platform::UIView* b) {
        const auto ra = platform::ViewQuery::visibleRect(*a);
        const auto rb = platform::ViewQuery::visibleRect(*b);
        return ra.origin.y != rb.origin.y ? ra.origin.y < rb.origin.y : ra.origin.x < rb.origin.x;
    });
    return views;
}

// The matches without those inside another match (a button's own title label shows its text too):
// what a person sees as one control is one match.
std::vector<platform::UIView*> outermost(const std::vector<platform::UIView*>& views) {
    std::vector<platform::UIView*> kept;
    for (platform::UIView* view : views) {
        bool inside = false;
        for (platform::UIView* up = view->superview(); up && !inside; up = up->superview())
            inside = std::find(views.begin(), views.end(), up) != views.end();
        if (!inside)
            kept.push_back(view);
    }
    return kept;
}

} // namespace

CommandResult tapCommand(CommandContext&, const std::string& argument) {
    const TapTarget target = readTarget(argument);
    if (target.query.empty())
        return CommandResult::failure("usage: tap TEXT|#id [N]");
    settleScreen();
    const std::vector<platform::UIView*> matches = platform::ViewQuery::findAll(target.query);
    if (matches.empty())
        return CommandResult::failure("not on screen: " + target.query);
    const std::vector<platform::UIView*> ordered = inReadingOrder(outermost(matches));
    if (target.index && *target.index > ordered.size())
        return CommandResult::failure(std::to_string(ordered.size()) + " on screen match " + target.query +
                                      ": tap " + target.query + " 1 to " + std::to_string(ordered.size()));
    // Without a number the front-most is tapped, which is what a finger on that spot would touch.
    platform::UIView* view = target.index ? ordered[*target.index - 1] : matches.back();
    std::string output;
    if (!target.index && matches.size() > 1) {
        const auto place = std::find(ordered.begin(), ordered.end(), view) - ordered.begin() + 1;
        output = std::to_string(matches.size()) + " views match " + target.query +
                 "; tapped the front-most (" + std::to_string(place) + " of " +
                 std::to_string(matches.size()) + " top to bottom); tap " + target.query + " N picks one";
    }
    const auto& opened = platform::UIApplication::shared().openedURLs();
    const std::size_t openedBefore = opened.size();
    platform::TapSimulator::tap(*view);
    settleScreen();
    // An address handed to the system leaves the app: say where it went.
    for (std::size_t i = openedBefore; i < opened.size(); ++i)
        output += (output.empty() ? "" : "\n") + std::string("opened outside the app: ") + opened[i].url;
    return CommandResult::ok(output);
}

} // namespace orvo::sim
