/*
 * Maps the paths of the short-video web site to screens over the short-video pillar. Profile paths
 * branch off early to a handler of their own; for the rest, the first segment and then the later
 * ones choose a screen to push and a tab to select. Both happen in the same call, without a timer,
 * and the tab comes last. Ids are read by their position in the path.
 */
#include "App/DeepLink/UniversalLinkRouter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/AppDelegate.hpp"
#include "App/DeepLink/DeepLinkQuery.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileViewController.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowRouter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Extension/Extension+HTML.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <iostream>

namespace orvo {

namespace {

// Callers pass category 0 when the path carries none.
std::shared_ptr<platform::UIViewController> videoScreen(std::int64_t id, std::int64_t category,
                                                        const char* type) {
    VideoTalentInput input;
    input.videoID = id;
    input.categoryID = category;
    input.videoType = type;
    input.clusterName = "";
    return ModuleBuilder::createVideoTalentModule(std::move(input));
}

} // namespace

void UniversalLinkRouter::routeShortVideo(PillarViewController& pillar, const Link& link) {
    // Done before the profile check, so profile pages open with this pillar behind them too.
    switchPillar(pillar, PillarType::ugc);
    const std::string& c1 = link.c(1);
    if (link.hasPath && c1 == "profile") {
        routeShortVideoProfile(pillar, link);
        return;
    }
    // Placed after the profile branch, so a profile link neither resets the bar nor changes its
    // tab.
    auto* tabBar = resetShortVideoTabBar(pillar);
    if (!tabBar) {
        return;
    }
    // The starting value covers the paths that set no tab of their own: "video", "category" and
    // any unknown first segment end on tab 0. An empty value means that no tab is selected after
    // the reset.
    std::optional<int> tab = 0;
    auto push = [&pillar](std::shared_ptr<platform::UIViewController> screen) {
        pushScreen(&pillar, screen, true);
    };
    if (!link.hasPath) {
        tab = 0;
    } else if (c1 == "search") {
        // "/search/video/7" pushes video 7 and selects tab 3; other search paths only select the
        // tab.
        if (link.c(2) == "video") {
            push(videoScreen(link.integer(3), 0, "competition"));
        }
        tab = 3;
    } else if (c1 == "competitions") {
        // The action word sits in segment 2 or in segment 3. "/competitions/detail/5" opens
        // competition 5, while "/competitions/5/video/9" opens video 9 with 5 as the category
        // argument. A path that fits neither shape leaves the tab empty and pushes nothing.
        tab = std::nullopt;
        if (link.c(2) == "detail") {
            push(ModuleBuilder::createTalentComDetailModuleWithCompetitionId(link.integer(3)));
            tab = 1;
        } else if (link.c(3) == "video") {
            push(videoScreen(link.integer(4), link.integer(2), "competition"));
            tab = 1;
        } else if (link.c(3) == "detail") {
            // The title in segment 5 is optional: "/competitions/5/detail/8/Abc" passes 5, 8 and
            // the header "Abc". Without that segment, or when the conversion fails, the header is
            // empty and the page still opens.
            auto header = link.components.size() > 5 ? htmlToAttributedString(link.c(5)) : std::nullopt;
            push(ModuleBuilder::createHomeTalentDetailModuleFromLink(link.integer(2), link.integer(4),
                                                                     header ? header->string() : "", true));
            tab = 0;
        }
    } else if (c1 == "users") {
        // The number in segment 2 matters only to the last branch: "/users/3/video/8" opens video
        // 8, while "/users/3" opens the page of user 3. All three select tab 4.
        if (link.c(3) == "competition") {
            push(ModuleBuilder::createTalentComDetailModuleWithCompetitionId(link.integer(4)));
        } else if (link.c(3) == "video") {
            push(videoScreen(link.integer(4), 0, "competition"));
        } else {
            push(ModuleBuilder::createOtherUsersTalentModule(link.integer(2)));
        }
        tab = 4;
    } else if (c1 == "video") {
        push(videoScreen(link.integer(2), 0, "competition"));
    } else if (c1 == "category") {
        // On category paths the video id is expected at index 6, the sixth segment after the
        // leading "/"; a shorter path gives id 0.
        push(videoScreen(link.integer(6), 0, "user"));
    }
    if (tab) {
        tabBar->setSelectedIndex(*tab);
    }
}

void UniversalLinkRouter::routeShortVideoProfile(PillarViewController& pillar, const Link& link) {
    // Not null here, because route() turns a link away when the pillar has no navigation
    // controller. The lambda below relies on that and pushes without a check.
    auto* navigation = pillar.navigationController();
    auto& analytics = AnalyticManager::shared();
    const std::string& page = link.c(2);
    auto show = [navigation](std::shared_ptr<platform::UIViewController> screen) {
        navigation->pushViewController(std::move(screen), true);
    };
    if (page == "followers") {
        auto* app = AppDelegate::current();
        // The router gets an empty optional when there is no app delegate, no user id or no number
        // in it, so the screen is shown in any case.
        show(TalentUserFollowRouter::createModule(
            app && app->userId ? integerValue(*app->userId) : std::nullopt, false));
    } else if (page == "settings") {
        show(ModuleBuilder::createTalentSettingsModule());
    } else if (page == "edit") {
        std::cout << "EditProfile Pressed\n";
        show(ModuleBuilder::createTalentEditProfileModule());
        analytics.logAccountEditProfileClicked();
    } else if (page == "term-and-condition") {
        std::cout << "TAC Pressed\n";
        // The account pages opened here take their addresses from functions such as termsUrl(),
        // not from the base that the main-site account pages use, so a change to one set does not
        // reach the other.
        show(makeAccountWebPage("Terms & Conditions", termsUrl(), TypeAnalytic::tnc));
        analytics.logAccountTncClicked();
    } else if (page == "privacy-policy") {
        std::cout << "PrivacyPolicy Pressed\n";
        show(makeAccountWebPage("Privacy Policy", privacyPolicyUrl(), TypeAnalytic::privacyPolicy));
        analytics.logAccountPrivacyPolicyClicked();
    } else if (page == "help") {
        std::cout << "Help Pressed\n";
        show(std::make_shared<ContactUsViewController>());
        analytics.logAccountContactUsClicked();
    } else if (page == "faq") {
        std::cout << "FAQ Pressed\n";
        show(makeAccountWebPage("FAQ", faqUrl(), std::nullopt));
    } else {
        // Any other word is taken as a user id: "/profile/25" opens user 25, and a word that is
        // not a number gives id 0.
        pushScreen(&pillar, ModuleBuilder::createOtherUsersTalentModule(link.integer(2)), true);
    }
}

} // namespace orvo
