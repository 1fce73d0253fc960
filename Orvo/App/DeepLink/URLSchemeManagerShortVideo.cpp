/*
 * Carries out the short-video links of the app's own scheme. Nearly every case goes through
 * openShortVideo, which waits, switches to the short-video pillar, selects a tab and then pushes a
 * screen if the case supplied one. The screen travels as a maker function, so it is built only
 * when the delayed block runs and still finds the container, its tab bar and the navigation
 * controller. Another user's profile is the exception: it is pushed on the root at once, without a
 * pillar switch.
 */
#include "App/DeepLink/URLSchemeManager.hpp"

#include "App/DeepLink/DeepLinkNeeds.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Extension/Extension+HTML.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <functional>

namespace orvo {

namespace {

using ScreenMaker = std::function<std::shared_ptr<platform::UIViewController>()>;

// After 0.5 s: the short-video pillar, then tab `tab` (when given) and the screen (when given),
// pushed on the root navigation controller as it was when the link was routed.
void openShortVideo(const std::weak_ptr<PillarViewController>& pillar,
                    const std::weak_ptr<platform::UINavigationController>& navigation, std::optional<int> tab,
                    ScreenMaker screen = {}) {
    // The block outlives this call, so it captures copies and weak pointers. Strong ones would
    // keep the container alive through the wait; as it is, a container released meanwhile simply
    // drops the link.
    platform::RunLoop::main().asyncAfter(0.5, [pillar, navigation, tab, screen] {
        auto container = pillar.lock();
        if (!container) {
            return;
        }
        switchPillar(*container, PillarType::ugc);
        // Without a tab the work ends at the pillar switch, so a screen passed together with an
        // empty tab would not be pushed.
        if (!tab) {
            return;
        }
        // The reset has to come before the selection, or it could undo the tab just chosen.
        auto* tabBar = resetShortVideoTabBar(*container);
        if (!tabBar) {
            return;
        }
        tabBar->setSelectedIndex(*tab);
        auto root = navigation.lock();
        if (screen && root) {
            auto made = screen();
            // UIKit reads this flag when the controller is pushed, so it must be set beforehand.
            made->setHidesBottomBarWhenPushed(true);
            root->pushViewController(made, true);
        }
    });
}

// Returns a maker rather than a screen; both values are captured by copy because it runs after the
// case that created it has returned. Only zapcompetitionvideos passes fromPush as true, while
// zapcompetitiondetail leaves the page's default source in place.
ScreenMaker competitionDetail(std::int64_t competitionId, bool fromPush) {
    return [competitionId, fromPush]() -> std::shared_ptr<platform::UIViewController> {
        auto detail = ModuleBuilder::createTalentComDetailModuleWithCompetitionId(competitionId);
        if (fromPush) {
            detail->sourcePage = TalentComDetailPageSource::pushNotif;
        }
        return detail;
    };
}

// Text that cannot be converted becomes an empty string, so a bad title does not stop the link.
std::string plainHtmlText(const std::string& html) {
    auto text = htmlToAttributedString(html);
    return text ? text->string() : "";
}

} // namespace

void URLSchemeManager::routeShortVideo(DeepLinkRoute route, const Context& context) {
    const auto& query = context.query;
    const auto& pillar = context.pillar;
    const auto& navigation = context.navigation;
    switch (route) {
    case DeepLinkRoute::zapmenuhome:
        openShortVideo(pillar, navigation, std::nullopt);
        break;
    case DeepLinkRoute::zapmenucompetition:
        openShortVideo(pillar, navigation, 1);
        break;
    case DeepLinkRoute::zapcompetitiondetail:
    case DeepLinkRoute::zapcompetitionvideos:
        if (auto id = integerParameter(query, neededName(route))) {
            openShortVideo(pillar, navigation, 1,
                           competitionDetail(*id, route == DeepLinkRoute::zapcompetitionvideos));
        }
        break;
    case DeepLinkRoute::zapmenuprofile:
        // Three outcomes: without user_id, tab 4 is selected after the usual wait; with
        // user_id=17, the page of user 17 is pushed immediately; with a user_id that cannot be
        // read as an integer, nothing opens.
        if (!textParameter(query, "user_id")) {
            openShortVideo(pillar, navigation, 4);
        } else if (auto user = integerParameter(query, "user_id")) {
            pushScreen(context.root.lock().get(), ModuleBuilder::createOtherUsersTalentModule(*user), true);
        }
        break;
    case DeepLinkRoute::zapcompetitionhome:
        // The parameter acts as a gate here: its value selects nothing, but without it the link
        // opens nothing.
        if (textParameter(query, neededName(route))) {
            openShortVideo(pillar, navigation, 0);
        }
        break;
    case DeepLinkRoute::zapvideo:
        if (auto video = textParameter(query, neededName(route))) {
            VideoTalentInput input;
            // Only presence is required, so text that yields no number becomes video 0 instead of
            // ending the link.
            input.videoID = integerValue(*video).value_or(0);
            input.videoType = "pushNotif";
            input.clusterName = "";
            openShortVideo(pillar, navigation, 0,
                           [input] { return ModuleBuilder::createVideoTalentModule(input); });
        }
        break;
    case DeepLinkRoute::zapcompetitioncategory: {
        // This route needs three parameters, told apart by the index given to neededName. All must
        // be present and the first must be an integer; the category is treated more leniently and
        // falls back to 0.
        auto competition = integerParameter(query, neededName(route, 0));
        auto category = textParameter(query, neededName(route, 1));
        auto title = textParameter(query, neededName(route, 2));
        if (competition && category && title) {
            const std::int64_t categoryId = integerValue(*category).value_or(0);
            // Converted now and not in the maker, so the delayed block carries plain text only.
            const std::string header = plainHtmlText(*title);
            openShortVideo(pillar, navigation, 0, [id = *competition, categoryId, header] {
                return ModuleBuilder::createHomeTalentDetailModuleFromLink(id, categoryId, header, true);
            });
        }
        break;
    }
    default:
        break;
    }
}

} // namespace orvo
