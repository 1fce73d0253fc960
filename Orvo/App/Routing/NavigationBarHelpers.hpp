#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The page kind of the last screen that set up its bar; the back button chooses its analytics
// event by it. Starts as `other`.
TypeAnalytic& navigationAnalyticsType();

// A sub-page bar: dark grey, a white back button ("ic_back_white", tag 1 when it pops to the root)
// and the title in white bold 14; stores `pageType` for the back button's event.
void setupNavigationBar(platform::UIViewController& screen, const std::string& title, bool isRootBack,
                        TypeAnalytic pageType);

// An empty title on a black bar, with the product logo as the only left item.
void setupLogoNavigationBar(platform::UIViewController& screen);

// The back button: shows the short-video tab bar again, pops one screen (tag 0) or to the root
// (tag 1), then sends the back event of navigationAnalyticsType().
void didTapBackButton(platform::UIViewController& screen, const platform::UIBarButtonItem& sender);

// The search buttons: push the search screen with a fade, then send "search_clicked",
// "exclusive_library_clicked" or "library_search_form_clicked".
void didTapSearchButtonHome(platform::UIViewController& screen);
void didTapSearchButtonExclusive(platform::UIViewController& screen);
void didTapSearchButtonLibrary(platform::UIViewController& screen);

// Pushes the sign-in screen, animated.
void didTapSignInButton(platform::UIViewController& screen);

// Pops the screen's navigation stack to its root, animated.
void popToRoot(platform::UIViewController& screen);

} // namespace orvo
