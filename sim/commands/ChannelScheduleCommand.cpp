#include "FrontScreen.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalViewController.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVRouter.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVViewController.hpp"
#include "Extension/Extension+Date.hpp"
#include "platform/foundation/Date.hpp"

#include <memory>

namespace orvo::sim {

namespace {

// A programme of the guide that starts two hours and five minutes from now, as a live-TV lineup
// item of the home page would carry it.
LiveTypeData upcomingProgramme() {
    const auto start = platform::Date::now().addingTimeInterval(2 * 3600 + 5 * 60);
    LiveTypeData item;
    item.title = "Kabar Petang";
    item.todayDate = formattedString(start, "yyyy-MM-dd");
    item.start = formattedString(start, "HH:mm");
    item.countdown = 1;
    item.portraitImage = "https://static.orvo.example/images/posters/poster-1.jpg";
    return item;
}

} // namespace

// The channel schedule page, which no screen of the app opens, presented over the screen in front;
// with "card", the live programme card of an upcoming programme pulled up over it as well.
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
        auto card = std::make_shared<LiveTVModalViewController>();
        card->data = upcomingProgramme();
        card->setModalPresentationStyle(platform::UIModalPresentationStyle::overCurrentContext);
        page->present(card, false);
        settleScreen();
    }
    return CommandResult::ok(describeFront());
}

} // namespace orvo::sim
