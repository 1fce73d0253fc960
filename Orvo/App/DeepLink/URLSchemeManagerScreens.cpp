/*
 * Opens the native screens and players that a deep link names. Cases that need a parameter read it
 * from the query and open nothing when it is missing, except the live event, which falls back to a
 * tab. Everything here happens at once, without a timer: screens are pushed or presented from the
 * root screen, while tab choices go through the pillar's video tab bar.
 */
#include "App/DeepLink/URLSchemeManager.hpp"

#include "App/DeepLink/DeepLinkNeeds.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UI/Account/EditProfile/EditProfileViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"
#include "Classes/UI/Explore/ExplorePagerViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Enums/ContentKind.hpp"

namespace orvo {

namespace {

// Does nothing when the pillar container is gone or has no video tab bar, so callers need no check
// of their own.
void selectVideoTab(const std::weak_ptr<PillarViewController>& pillar, int tab) {
    auto container = pillar.lock();
    auto* tabBar = container ? videoTabBar(*container) : nullptr;
    if (tabBar) {
        tabBar->setSelectedIndex(tab);
    }
}

// Every route other than extra and clip counts as an episode, so the result means something only
// for the routes that reach the default branch of routePlayers.
ContentKind playerDetailKind(DeepLinkRoute route) {
    switch (route) {
    case DeepLinkRoute::extra:
        return ContentKind::extra;
    case DeepLinkRoute::clip:
        return ContentKind::clip;
    default:
        return ContentKind::episode;
    }
}

} // namespace

// Login and registration open only for a signed-out user, the QR code and the profile editor only
// for a signed-in one. In the opposite state the link ends with the stack already cleared by
// route() and no new screen.
void URLSchemeManager::routeScreens(DeepLinkRoute route, const Context& context) {
    // The lock keeps the root alive for the whole call, since pushScreen is given only a raw
    // pointer.
    const auto root = context.root.lock();
    const auto& query = context.query;
    switch (route) {
    case DeepLinkRoute::login:
        if (!context.signedIn) {
            pushScreen(root.get(), ModuleBuilder::createLoginNewModule(), true);
        }
        break;
    case DeepLinkRoute::register_:
        if (!context.signedIn) {
            pushScreen(root.get(), ModuleBuilder::createNewRegisterModule(), true);
        }
        break;
    case DeepLinkRoute::qrcode:
        if (context.signedIn) {
            pushScreen(root.get(), std::make_shared<QRCodeViewController>(), true);
        }
        break;
    case DeepLinkRoute::editprofile:
        if (context.signedIn) {
            pushScreen(root.get(), std::make_shared<EditProfileViewController>(), true);
        }
        break;
    case DeepLinkRoute::programs:
        if (auto id = integerParameter(query, neededName(route))) {
            pushScreen(root.get(), ProgramDetailController::instantiate(*id, TypeAnalytic::home), false);
        }
        break;
    case DeepLinkRoute::explores:
        // The genre is read as text and converted afterwards, so its presence alone opens the
        // pager. Text that yields no number is passed on as an empty optional instead of stopping
        // the link.
        if (auto genre = textParameter(query, neededName(route))) {
            pushScreen(root.get(),
                       ExplorePagerViewController::instantiate(integerValue(*genre), TypeAnalytic::search),
                       false);
        }
        break;
    case DeepLinkRoute::livetv:
        if (auto channel = textParameter(query, neededName(route))) {
            // "pelo" is the third channel's short code: live TV selects it by its number
            // (docs/decisions/0011). Any other id is stored as it comes.
            Defaults::set(DefaultsKeys::selectedChannel, *channel == "pelo" ? std::string("3") : *channel);
            // Selected after the channel is stored, so whatever reads the key in response to the
            // tab change sees the new value. The channel stays stored even when there is no tab
            // bar to select on.
            selectVideoTab(context.pillar, 2);
        }
        break;
    case DeepLinkRoute::liveevent:
        // With content_id=42 the page of event 42 is pushed; without a usable id the link is not
        // dropped but selects tab 1.
        if (auto id = integerParameter(query, "content_id")) {
            pushScreen(root.get(),
                       LiveEventNewViewController::instantiate(*id, LiveEventType::liveEvent, true), true);
        } else {
            selectVideoTab(context.pillar, 1);
        }
        break;
    default:
        break;
    }
}

// Trailers and catch-ups are presented over the root, while episodes, extras and clips are pushed
// as a detail page. Only the needed parameter can stop a link: a missing title just becomes empty
// text.
void URLSchemeManager::routePlayers(DeepLinkRoute route, const Context& context) {
    const auto root = context.root.lock();
    const auto& query = context.query;
    switch (route) {
    case DeepLinkRoute::trailer:
        if (auto url = textParameter(query, neededName(route))) {
            // With program_title=Abc the player shows "Trailer Abc". The player gets id 0 and the
            // address itself, because a trailer link carries a URL where the other player links
            // carry an id.
            const std::string title = "Trailer " + textParameter(query, "program_title").value_or("");
            presentScreen(root.get(),
                          ModuleBuilder::createNPlayerModuleWithContent(0, title, *url, "Trailer"));
        }
        break;
    case DeepLinkRoute::livecatchup:
        // The reverse of the trailer: the id is set and the address is empty, which leaves the
        // player the id, the title and the content type to work from.
        if (auto id = integerParameter(query, neededName(route))) {
            presentScreen(root.get(), ModuleBuilder::createNPlayerModuleWithContent(
                                          *id, textParameter(query, "catchup_title").value_or(""), "",
                                          std::string(contentTypeString(ContentKind::catchup))));
        }
        break;
    default:
        if (auto id = integerParameter(query, neededName(route))) {
            PlayerDetailInput input;
            input.id = *id;
            input.titleString = textParameter(query, "content_title").value_or("");
            input.contentType = std::string(contentTypeString(playerDetailKind(route)));
            input.programID = *id;
            input.typeAnalytic = TypeAnalytic::home;
            input.clusterName = "";
            // The input is moved away here, so each field has to be filled in before this call and
            // none may be read after it.
            auto detail = ModuleBuilder::createPlayerDetailModule(std::move(input));
            detail->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
            pushScreen(root.get(), detail, false);
        }
        break;
    }
}

} // namespace orvo
