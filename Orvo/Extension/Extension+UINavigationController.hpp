#pragma once

#include "platform/uikit/UINavigationController.hpp"

#include <functional>
#include <memory>
#include <string>

namespace orvo {

// The dark grey of the solid navigation bar (58/255).
platform::UIColor solidNavigationBarGrey();

// Hides the bar at once and gives it back the shared bar look (background image, translucency,
// shadow image).
void resetNavigationBarAppearance(platform::UINavigationController& navigation);
// An opaque bar, black or dark grey, with white items; shown at once.
void setSolidNavigationBar(platform::UINavigationController& navigation, bool black);
// A see-through bar (empty background and shadow images) tinted black or dark grey; shown at once.
void setTransparentNavigationBar(platform::UINavigationController& navigation, bool black);

// Pops to the root; the completion runs once the pop's animations have ended.
void popToRootWithCompletion(platform::UINavigationController& navigation, bool animated,
                             std::function<void()> completion);
// Pushes animated; the completion runs when the transition completes, or at once when there is
// no transition (a navigation controller outside a window).
void pushWithCompletion(platform::UINavigationController& navigation,
                        std::shared_ptr<platform::UIViewController> controller,
                        std::function<void()> completion);

// Plays the next change of the controller's view (typically a push or pop without animation)
// with a layer transition of `type` ("fade", "push", ...) over `duration` seconds.
void addViewTransition(platform::UIViewController& controller, const std::string& type, double duration);

} // namespace orvo
