/*
 * Builds the live-event home and leads from a tapped tile to the event's screen. The new screen
 * gets its tabs from the state the home's presenter holds at that moment, and goes onto the home's
 * own navigation controller; when the home or that controller is gone, nothing is pushed.
 */
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeInteractor.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

std::shared_ptr<LiveEventHomeViewController> LiveEventHomeRouter::createModule() {
    return beginModule<LiveEventHomePresenter, LiveEventHomeViewController, LiveEventHomeInteractor>()
        .finish();
}

void LiveEventHomeRouter::openLiveEvent(std::int64_t id, LiveEventType type) {
    auto screen = LiveEventNewViewController::instantiate(id, type, false);
    screen->setHidesBottomBarWhenPushed(true);
    auto* home = viewController.get();
    const auto* lists = home && home->presenter ? &home->presenter->state() : nullptr;
    // A list not yet answered counts as having no events. With 3 live events, an empty upcoming
    // list and no missed answer the tabs are true, false, false.
    screen->presenter().expectTabs(lists && lists->live.hasEvents(), lists && lists->upcoming.hasEvents(),
                                   lists && lists->missed.hasEvents());
    if (auto* navigation = home ? home->navigationController() : nullptr) {
        navigation->pushViewController(screen, true);
    }
}

} // namespace orvo
