/*
 * Keeps the load state of one web page and passes it to the view after a change. The view
 * controller starts a load with loadPage or reloadPulled, and the outcome returns through
 * pageFinished or pageFailed.
 */
#include "Classes/UGC/TalentSearchWeb/SearchTalentPresenter.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushShortVideoFeed.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentRouter.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentViewController.hpp"
#include "platform/foundation/URL.hpp"

namespace orvo {

void SearchTalentPresenter::draw() {
    if (auto* page = view.get()) {
        page->drawPage(state_.page);
    }
}

bool SearchTalentPresenter::loadPage() {
    // An empty address counts as success, so viewDidLoad still goes on to observe uploads; only an
    // unparsable one returns false and stops it there.
    if (state_.page.address.empty()) {
        return true;
    }
    if (!platform::URL::parse(state_.page.address)) {
        return false;
    }
    state_.page.begin();
    draw();
    return true;
}

void SearchTalentPresenter::reloadPulled() {
    state_.page.beginReload();
    draw();
}

void SearchTalentPresenter::pageFinished() {
    state_.page.finish();
    draw();
}

void SearchTalentPresenter::pageFailed(const kits::http::Error& error) {
    // Redraws only when fail() reports true; otherwise the page keeps its last drawing.
    if (state_.page.fail(error)) {
        draw();
    }
}

void SearchTalentPresenter::openVideoFeed(std::int64_t userId, std::int64_t index, const std::string& type) {
    if (!router) {
        return;
    }
    VideoTalentInput input;
    input.videoID = userId;
    input.videoIndex = index;
    input.videoType = type;
    input.clusterName = "";
    pushShortVideoFeed(router->viewController.get(), std::move(input));
}

} // namespace orvo
