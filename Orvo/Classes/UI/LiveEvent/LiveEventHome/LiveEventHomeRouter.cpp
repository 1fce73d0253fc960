#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeInteractor.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

namespace {

bool hasEvents(const std::optional<std::vector<DataEventHome>>& list) {
    return list && !list->empty();
}

} // namespace

std::shared_ptr<LiveEventHomeViewController> LiveEventHomeRouter::createModule() {
    return beginModule<LiveEventHomePresenter, LiveEventHomeViewController, LiveEventHomeInteractor>()
        .finish();
}

void LiveEventHomeRouter::openLiveEvent(std::int64_t id, LiveEventType type) {
    auto screen = LiveEventNewViewController::instantiate(id, type, false);
    screen->setHidesBottomBarWhenPushed(true);
    auto* home = viewController.get();
    screen->isShouldShowLiveTabs = home && hasEvents(home->liveEventArray);
    screen->isShouldShowUpcomingTabs = home && hasEvents(home->upcomingEventArray);
    screen->isShouldShowMissedTabs = home && hasEvents(home->missedEventArray);
    if (auto* navigation = home ? home->navigationController() : nullptr) {
        navigation->pushViewController(screen, true);
    }
}

} // namespace orvo
