/*
 * Opens the screen for a tapped item and reports the tap to analytics. A direct address is tested
 * first and overrides the type; otherwise the type picks the programme page or the player-detail
 * screen. playerDetail serves both routes and fills its input differently for each. The events do
 * not depend on the push, so they are sent even when the screen has no navigation controller.
 */
#include "App/Routing/PushNavigationWithType.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <iostream>

namespace orvo {

namespace {

constexpr const char* kRule =
    "=================================== pushNavigationWithType ====================";

// Writes the item to standard output for tracing. The homepage title, the cluster name and the
// analytics type are not among the printed fields.
void printItem(const ContentTapItem& item) {
    std::cout << kRule << " \n"
              << "type :" << item.type << "\nid :" << item.id << "\ntitle :" << item.title
              << "\nurlLink :" << item.urlLink << "\ncontentName :" << item.contentName
              << "\npotraitImageUrl :" << item.potraitImageUrl
              << "\nlandscapeImageUrl :" << item.landscapeImageUrl
              << "\ncontentPageUrl :" << item.contentPageUrl << "\nprogramId :" << item.programId
              << "\nprogramName :" << item.programName << "\nprogramImageUrl :" << item.programImageUrl
              << "\nprogramPageUrl :" << item.programPageUrl << "\ngenre :" << item.genre
              << "\npageSource :" << item.pageSource << "\nhomeSectionTitle :" << item.homeSectionTitle
              << "\nexclusiveTabTitle :" << item.exclusiveTabTitle << '\n'
              << kRule << '\n';
}

// The numeric id is sent as decimal text, and empty item fields are passed on as they are.
void logContentClicked(const ContentTapItem& item) {
    AnalyticManager::shared().logHomepageContentClicked(
        item.homepageTitle, item.type, std::to_string(item.id), item.title, item.programName, item.genre,
        item.potraitImageUrl, item.landscapeImageUrl);
}

// Takes the same item fields as logContentClicked and adds two fixed values at the end.
void logContentPlay(const ContentTapItem& item) {
    AnalyticManager::shared().logHomepageContentPlay(item.homepageTitle, item.type, std::to_string(item.id),
                                                     item.title, item.programName, item.genre,
                                                     item.potraitImageUrl, item.landscapeImageUrl, "1", "1");
}

// The flag selects one of two exclusive sources. With it set, the address is used and the id is 0;
// without it, the id is used and the address is empty.
std::shared_ptr<PlayerDetailViewController> playerDetail(const ContentTapItem& item, bool playsAddress) {
    PlayerDetailInput input;
    input.id = playsAddress ? 0 : item.id;
    input.titleString = item.title;
    input.urlString = playsAddress ? item.urlLink : "";
    // When an address plays, contentName carries the player's content type, so an item with
    // urlLink must put the type there and not a display name.
    input.contentType = playsAddress ? item.contentName : item.type;
    // The programme id arrives as text: "12" gives 12, and empty or non-numeric text gives 0.
    input.programID = integerValue(item.programId).value_or(0);
    input.typeAnalytic = item.typeAnalytic;
    input.clusterName = playsAddress ? item.clusterName : "";
    auto detail = ModuleBuilder::createPlayerDetailModule(std::move(input));
    detail->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    return detail;
}

// Does nothing without a navigation controller, and the screen already built is released.
void push(platform::UIViewController& screen, std::shared_ptr<platform::UIViewController> next) {
    if (auto* navigation = screen.navigationController()) {
        navigation->pushViewController(std::move(next), true);
    }
}

} // namespace

void pushNavigationWithType(platform::UIViewController& screen, const ContentTapItem& item) {
    printItem(item);
    // An item of type "program" that has an address therefore opens the player-detail screen, not
    // the programme page.
    if (!item.urlLink.empty()) {
        logContentClicked(item);
        logContentPlay(item);
        auto detail = playerDetail(item, true);
        detail->setModalTransitionStyle(platform::UIModalTransitionStyle::crossDissolve);
        push(screen, detail);
        // Stops here so that the type branches below cannot push a second screen for the same tap.
        return;
    }
    // A programme sends only its own click event, not the content click and play events of the
    // other branches.
    if (item.type == "program") {
        AnalyticManager::shared().logHomepageProgramClicked(item.homeSectionTitle, item.programId, item.title,
                                                            item.genre, item.potraitImageUrl, "N/A");
        push(screen, ProgramDetailController::instantiate(item.id, item.typeAnalytic));
    } else if (item.type == "episode" || item.type == "extra" || item.type == "clip" ||
               item.type == "catchup") {
        logContentPlay(item);
        logContentClicked(item);
        push(screen, playerDetail(item, false));
        AnalyticManager::shared().logHomepageProgramContentPlay(item.programId, item.programName, item.title,
                                                                item.type, std::to_string(item.id), "1", "1");
    }
}

} // namespace orvo
