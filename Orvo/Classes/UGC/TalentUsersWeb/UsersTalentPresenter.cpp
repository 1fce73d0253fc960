/*
 * Turns the stored session into the web profile page's address and tells the page how its load
 * goes. pageAppearing() builds the address, while reloadPulled(), pageFinished() and pageFailed()
 * update the same WebPageState, which draw() hands to the view if it still exists. Opening a video
 * leaves that state alone and goes straight to the router's screen.
 */
#include "Classes/UGC/TalentUsersWeb/UsersTalentPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentRouter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Network/QueryItem.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/URL.hpp"

namespace orvo {

std::string UsersTalentPresenter::profileAddress() {
    const std::string token = Defaults::get(DefaultsKeys::token).value_or("");
    const std::string loginNew = Defaults::get(DefaultsKeys::loginNew).value_or("");
    // The presence of a stored profile alone decides: with one, a missing "loginNew" gives an
    // empty value and does not fall back to "token".
    const std::string value = Defaults::contains(DefaultsKeys::profile) ? loginNew : token;
    return appendingQueryItems(
        shortVideoWebBase() + "/profile",
        {{"platform", "ios"}, {"header", "0"}, {"footer", "0"}, QueryItem::credential("token", value)});
}

void UsersTalentPresenter::draw() {
    if (auto* page = view.get()) {
        page->drawPage(state_.page);
    }
}

void UsersTalentPresenter::pageAppearing() {
    state_.page.address = profileAddress();
    // The state already holds the new address at this point, but begin() and the drawing are
    // skipped, so the page is not told to load.
    if (state_.page.address.empty() || !platform::URL::parse(state_.page.address)) {
        return;
    }
    state_.page.begin();
    draw();
}

void UsersTalentPresenter::reloadPulled() {
    state_.page.beginReload();
    draw();
}

void UsersTalentPresenter::pageFinished() {
    state_.page.finish();
    draw();
}

void UsersTalentPresenter::pageFailed(const kits::http::Error& error) {
    if (state_.page.fail(error)) {
        draw();
    }
}

void UsersTalentPresenter::openVideoTalent(std::int64_t videoID, std::int64_t categoryID,
                                           std::int64_t videoIndex, const std::string& videoType) {
    if (!router) {
        return;
    }
    VideoTalentInput input;
    input.videoID = videoID;
    input.categoryID = categoryID;
    input.videoIndex = videoIndex;
    input.videoType = videoType;
    input.clusterName = "";
    pushShortVideoFeed(router->viewController.get(), std::move(input));
}

} // namespace orvo
