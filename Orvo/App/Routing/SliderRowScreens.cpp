/*
 * Builds and opens the screens reached from a slider row. A tapped home item is sorted by its
 * content type into a live event, a web lineup or the general content router, and the selection is
 * logged afterwards. The web lineup reports back through a delegate, for which
 * SliderWebPageDelegate pushes registration or sign-in on the row's screen. Steps that need a
 * screen or a navigation controller are skipped when there is none.
 */
#include "App/Routing/SliderRowScreens.hpp"
#include "App/Routing/PushRegistration.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/LineupScreens.hpp"
#include "App/Routing/OpenLineupWebLink.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "App/Routing/WebPageHelpers.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Core/Storage/HomePageEntity.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

namespace {

void pushOn(platform::UIViewController* screen, std::shared_ptr<platform::UIViewController> next) {
    if (screen != nullptr && screen->navigationController() != nullptr) {
        screen->navigationController()->pushViewController(std::move(next), true);
    }
}

} // namespace

std::shared_ptr<platform::UIViewController> makeRelatedProgramScreen(std::int64_t programId,
                                                                     TypeAnalytic typeAnalytic) {
    return ProgramDetailController::instantiate(programId, typeAnalytic);
}

std::shared_ptr<platform::UIViewController> makeSliderShowMoreScreen(std::int64_t idHomepage,
                                                                     TypeAnalytic typeAnalytic,
                                                                     std::optional<std::string> title,
                                                                     platform::UIViewController* delegate) {
    ItemsOpening opening;
    opening.input.mode = ItemViewMoreType::HOMEPAGE;
    opening.input.idHomepage = idHomepage;
    opening.typeAnalytic = typeAnalytic;
    opening.titleString = std::move(title);
    // A third of the screen width less 12 points, with a height of one and a half times that: a
    // width of 390 gives 130 - 12 = 118 by 177.
    const double side = platform::UIScreen::main().bounds().size.width / 3 - 12;
    opening.itemSize = platform::CGSize{side, side * 1.5};
    opening.delegate = delegate;
    return std::make_shared<ItemsViewController>(std::move(opening));
}

// The type is optional: a missing one equals neither literal and ends in the last branch. `screen`
// may be null, in which case nothing opens but the event is still logged.
void openSliderHomeItem(platform::UIViewController* screen, const HomePageEntity& item,
                        SmartWKWebViewControllerDelegate* webDelegate) {
    const auto type = item.contentType();
    if (type == "live") {
        pushOn(screen, makeLiveEventScreen(item.contentId()));
    } else if (type == "special") {
        // The null check is nested instead of joined to the type test, so a "special" item never
        // falls through to the content router.
        if (screen != nullptr) {
            openLineupWebLink(item.link().value_or(""), item.mandatoryLogin() == 1,
                              item.displayType().value_or(""), webDelegate, *screen);
        }
    } else if (screen != nullptr) {
        ContentTapItem tap;
        // The router gets "-" for a missing type, while the analytics call below gets an empty
        // string.
        tap.type = type.value_or("-");
        tap.id = item.contentId();
        tap.title = item.contentTitle().value_or("");
        tap.contentName = item.contentTitle().value_or("");
        tap.potraitImageUrl = item.portraitImage().value_or("");
        tap.landscapeImageUrl = item.landscapeImage().value_or("");
        tap.programId = std::to_string(item.programId());
        tap.programName = item.programTitle().value_or("");
        tap.typeAnalytic = TypeAnalytic::home;
        pushNavigationWithType(*screen, tap);
    }
    AnalyticManager::shared().logSelectContent(std::to_string(item.contentId()), type.value_or(""),
                                               item.contentTitle().value_or(""), item.genre().value_or(""));
}

void SliderWebPageDelegate::doRegister() {
    // `screen` is a weak reference, so a page that outlives the row's screen finds null here and
    // the request is dropped.
    if (auto* host = screen.get()) {
        pushRegistration(*host);
    }
}

// The address is ignored: the login screen opens the same way whichever page asked for it.
void SliderWebPageDelegate::doLoginWithFirstUrl(const std::string&) {
    pushOn(screen.get(), ModuleBuilder::createLoginNewModule());
}

} // namespace orvo
