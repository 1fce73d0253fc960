#include "FrontScreen.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITabBarItem.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <vector>

namespace orvo::sim {
namespace {

using namespace platform;

// The child of a container whose view is on screen (the last one when several are).
UIViewController* visibleChild(UIViewController& container) {
    UIViewController* shown = nullptr;
    for (const auto& child : container.children()) {
        if (child->isViewLoaded() && child->view()->window() &&
            !ViewQuery::visibleRect(*child->view()).isEmpty())
            shown = child.get();
    }
    return shown;
}

UIViewController* nextInFront(UIViewController& vc) {
    if (vc.presentedViewController())
        return vc.presentedViewController().get();
    if (auto* nav = dynamic_cast<UINavigationController*>(&vc))
        return nav->topViewController();
    if (auto* tabs = dynamic_cast<UITabBarController*>(&vc))
        return tabs->selectedViewController();
    return visibleChild(vc);
}

std::vector<UIViewController*> chainToFront() {
    std::vector<UIViewController*> chain;
    std::vector<UIWindow*> windows = ViewQuery::visibleWindows();
    for (auto it = windows.rbegin(); it != windows.rend() && chain.empty(); ++it) {
        for (UIViewController* vc = (*it)->rootViewController().get(); vc && chain.size() < 64;
             vc = nextInFront(*vc))
            chain.push_back(vc);
    }
    return chain;
}

std::string describe(UIViewController& vc) {
    std::string text = plainTypeName(typeid(vc));
    if (auto* pillar = dynamic_cast<PillarViewController*>(&vc))
        text += "[" + std::string(pillFor(pillar->activePillar()).label) + "]";
    else if (auto* tabs = dynamic_cast<UITabBarController*>(&vc); tabs && tabs->selectedViewController())
        if (auto title = tabs->selectedViewController()->tabBarItem().title(); title && !title->empty())
            text += "[" + *title + "]";
    return text;
}

} // namespace

UIViewController* frontController() {
    std::vector<UIViewController*> chain = chainToFront();
    return chain.empty() ? nullptr : chain.back();
}

std::string describeFront() {
    std::string text;
    for (UIViewController* vc : chainToFront()) {
        // Navigation controllers only wrap what they show.
        if (dynamic_cast<UINavigationController*>(vc))
            continue;
        text += (text.empty() ? "" : " › ") + describe(*vc);
    }
    return text.empty() ? "no screen" : text;
}

} // namespace orvo::sim
