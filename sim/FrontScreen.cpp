#include "FrontScreen.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITabBarItem.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <algorithm>
#include <vector>

namespace orvo::sim {
namespace {

using namespace platform;

bool onScreen(UIViewController& vc) {
    return vc.isViewLoaded() && vc.view()->window() && !ViewQuery::visibleRect(*vc.view()).isEmpty();
}

// The child of a container whose view is on screen (the last one when several are).
UIViewController* visibleChild(UIViewController& container) {
    UIViewController* shown = nullptr;
    for (const auto& child : container.children()) {
        if (onScreen(*child))
            shown = child.get();
    }
    return shown;
}

// Navigation and tab controllers show one child; other containers show every child on screen.
bool showsOneChild(UIViewController& vc) {
    return dynamic_cast<UINavigationController*>(&vc) || dynamic_cast<UITabBarController*>(&vc);
}

// The next controller inside `vc` that is on screen (presentations aside).
UIViewController* nextInside(UIViewController& vc) {
    if (auto* nav = dynamic_cast<UINavigationController*>(&vc))
        return nav->topViewController();
    if (auto* tabs = dynamic_cast<UITabBarController*>(&vc))
        return tabs->selectedViewController();
    return visibleChild(vc);
}

// The controllers from the front window's root inwards; a controller presented by one of them
// follows the innermost one (with `presentedFrom` set to where its chain starts).
std::vector<UIViewController*> chainToFront(std::size_t* presentedFrom = nullptr) {
    std::vector<UIViewController*> chain;
    std::vector<UIWindow*> windows = ViewQuery::visibleWindows();
    for (auto it = windows.rbegin(); it != windows.rend() && chain.empty(); ++it) {
        UIViewController* vc = (*it)->rootViewController().get();
        while (vc && chain.size() < 64) {
            std::size_t start = chain.size();
            for (; vc && chain.size() < 64; vc = nextInside(*vc))
                chain.push_back(vc);
            for (std::size_t i = start; i < chain.size() && !vc; ++i)
                vc = chain[i]->presentedViewController().get();
            if (vc && presentedFrom)
                *presentedFrom = chain.size();
        }
    }
    return chain;
}

std::string describe(UIViewController& vc) {
    std::string text = plainTypeName(typeid(vc));
    if (auto* pillar = dynamic_cast<PillarViewController*>(&vc))
        text.append(1, '[').append(pillFor(pillar->activePillar()).label).append(1, ']');
    else if (auto* tabs = dynamic_cast<UITabBarController*>(&vc); tabs && tabs->selectedViewController())
        if (auto title = tabs->selectedViewController()->tabBarItem().title(); title && !title->empty())
            text.append(1, '[').append(*title).append(1, ']');
    return text;
}

} // namespace

std::vector<UIViewController*> controllersOnScreen() {
    std::vector<UIViewController*> shown = chainToFront();
    for (std::size_t i = 0; i < shown.size() && shown.size() < 256; ++i) {
        if (showsOneChild(*shown[i]))
            continue;
        for (const auto& child : shown[i]->children())
            if (onScreen(*child) && std::find(shown.begin(), shown.end(), child.get()) == shown.end())
                shown.push_back(child.get());
    }
    return shown;
}

UIViewController* frontController() {
    std::vector<UIViewController*> chain = chainToFront();
    return chain.empty() ? nullptr : chain.back();
}

std::string describeFront() {
    std::size_t presentedFrom = 0;
    std::vector<UIViewController*> chain = chainToFront(&presentedFrom);
    std::string text;
    bool presenting = false;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        presenting = presenting || (presentedFrom > 0 && i == presentedFrom);
        // Navigation controllers only wrap what they show.
        if (dynamic_cast<UINavigationController*>(chain[i]))
            continue;
        text += text.empty() ? "" : presenting ? ", presenting " : " › ";
        text += describe(*chain[i]);
        presenting = false;
    }
    return text.empty() ? "no screen" : text;
}

} // namespace orvo::sim
