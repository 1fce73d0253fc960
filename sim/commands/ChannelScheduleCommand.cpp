#include "FrontScreen.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalViewController.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVRouter.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVViewController.hpp"
#include <algorithm>
#include <memory>
#include <optional>

namespace orvo::sim {

namespace {

// The programme the page lists after the one on air (the first of the shown day when nothing is
// on air), as a live-TV lineup item of the home page would carry it: its day and start as the
// schedule gives them, in the service's zone.
std::optional<LiveTypeData> nextProgramme(const NewLiveTVViewController& page) {
    const auto& state = page.presenter->state();
    const auto& shown = state.programmes;
    if (shown.empty() || state.playingMarks.size() != shown.size()) {
        return std::nullopt;
    }
    const auto marked = std::find_if(state.playingMarks.begin(), state.playingMarks.end(),
                                     [](const std::optional<bool>& mark) { return !mark; });
    const auto& programme = marked == state.playingMarks.end()
                                ? shown.front()
                                : shown[std::size_t(marked - state.playingMarks.begin())];
    LiveTypeData item;
    item.title = programme.title;
    item.todayDate = programme.date;
    item.start = programme.s;
    item.countdown = 1;
    item.portraitImage = "https://static.orvo.example/images/posters/poster-1.jpg";
    return item;
}

} // namespace

// The channel schedule page, which no screen of the app opens, presented over the screen in front;
// with "card", the live programme card of the programme it lists next pulled up over it as well.
CommandResult channelScheduleCommand(CommandContext&, const std::string& argument) {
    if (!argument.empty() && argument != "card") {
        return CommandResult::failure("usage: channel-schedule [card]");
    }
    auto* front = frontController();
    if (!front) {
        return CommandResult::failure("no screen in front");
    }
    auto page = NewLiveTVRouter::createModule();
    page->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    front->present(page, false);
    settleScreen();
    if (argument == "card") {
        auto card = std::make_shared<LiveTVModalViewController>(LiveTVModalOpening{nextProgramme(*page), {}});
        card->setModalPresentationStyle(platform::UIModalPresentationStyle::overCurrentContext);
        page->present(card, false);
        settleScreen();
    }
    return CommandResult::ok(describeFront());
}

} // namespace orvo::sim
