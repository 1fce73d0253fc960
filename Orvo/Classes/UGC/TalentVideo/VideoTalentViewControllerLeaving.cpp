// The feed's ways out: its close button, the vote page's request for more votes, and sharing.
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/ShortVideoPillarSteps.hpp"
#include "Classes/UGC/TalentVideo/VideoShare.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <memory>

namespace orvo {

namespace {

constexpr const char* kNavigateToCompetion = "navigateToCompetion";

PillarViewController* pillarContainer() {
    auto* app = AppDelegate::current();
    return app ? app->pillarVc.get() : nullptr;
}

std::shared_ptr<platform::UIButton> makeFeedButton(const std::string& identifier, const std::string& title,
                                                   platform::CGRect frame) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->setFrame(frame);
    return button;
}

} // namespace

void VideoTalentViewController::addLeavingButtons() {
    shareButton = makeFeedButton("feed.share", "Share", {282, 256, 92, 36});
    shareButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { shareVideo(currentRow); });
    leaveButton = makeFeedButton("feed.leave", "Close", {299, 40, 60, 36});
    leaveButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { closeVideo(); });
    view()->addSubview(shareButton);
    view()->addSubview(leaveButton);
}

void VideoTalentViewController::closeVideo() {
    auto* navigation = navigationController();
    if (!navigation) {
        return;
    }
    auto& defaults = platform::UserDefaults::standard();
    if (defaults.boolForKey(PlainDefaultsKeys::fromDividIdod)) {
        popToRootWithCompletion(*navigation, true, [] {
            auto& store = platform::UserDefaults::standard();
            store.setBool(PlainDefaultsKeys::fromDividIdod, false);
            store.synchronize();
        });
        return;
    }
    if (isFromMainPillar) {
        std::weak_ptr<PillarViewController> container;
        if (auto* app = AppDelegate::current()) {
            container = app->pillarVc;
        }
        popToRootWithCompletion(*navigation, true, [container] {
            if (auto pillar = container.lock()) {
                showShortVideoPillar(*pillar);
            }
        });
        return;
    }
    navigation->popViewController(true);
}

void VideoTalentViewController::moreVotesRequested() {
    if (auto* pillar = pillarContainer()) {
        enterShortVideoPillarForVotes(*pillar);
    }
    if (auto* navigation = navigationController()) {
        navigation->popToRootViewController(true);
    }
    platform::NotificationCenter::defaultCenter().post(kNavigateToCompetion);
}

void VideoTalentViewController::shareVideo(std::int64_t row) {
    orvo::shareVideo(video(row), this);
}

} // namespace orvo
