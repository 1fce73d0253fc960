/*
 * Two navigation steps shared by the personal lists: one builds the player detail module for an
 * item and pushes it, the other shows a link in the system share sheet. Both act on the screen
 * passed in and keep nothing between calls.
 */
#include "Classes/UI/More/PersonalListActions.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

void pushPlayerDetail(platform::UIViewController& screen, PersonalListItemRef item) {
    PlayerDetailInput input;
    input.id = item.contentId;
    input.titleString = item.contentTitle;
    input.contentType = item.contentType;
    input.programID = item.programId;
    input.typeAnalytic = item.typeAnalytic;
    // `item` is this function's own copy, so the record can be moved out of it; nothing reads it
    // afterwards.
    input.assetData = std::move(item.assetData);
    input.clusterName = "";
    auto player = ModuleBuilder::createPlayerDetailModule(std::move(input));
    player->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    // On a screen outside a navigation stack, the page built above is dropped and nothing opens.
    if (auto* navigation = screen.navigationController()) {
        navigation->pushViewController(player, true);
    }
}

bool presentShareSheet(platform::UIViewController& screen, const std::optional<std::string>& link) {
    if (!link || link->empty()) {
        return false;
    }
    screen.present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{*link}),
                   true);
    return true;
}

} // namespace orvo
