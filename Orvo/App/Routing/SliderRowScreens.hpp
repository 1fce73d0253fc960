#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/WebView/SmartWKWebViewControllerDelegate.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class HomePageEntity;

// The screens a slider row opens, ready to push: a related programme's page, and the full grid of
// a home lineup behind the show-more button (its cards sized w/3 − 12 by 1.5 times that).
std::shared_ptr<platform::UIViewController> makeRelatedProgramScreen(std::int64_t programId,
                                                                     TypeAnalytic typeAnalytic);
std::shared_ptr<platform::UIViewController> makeSliderShowMoreScreen(std::int64_t idHomepage,
                                                                     TypeAnalytic typeAnalytic,
                                                                     std::optional<std::string> title,
                                                                     platform::UIViewController* delegate);

// A stored home item tapped in a slider row, opened from `screen`: a live item opens its live
// event, a "special" item its web page (with `webDelegate` told of sign-in and registration), any
// other the content router as from the home page. The tap's content event follows in every case.
void openSliderHomeItem(platform::UIViewController* screen, const HomePageEntity& item,
                        SmartWKWebViewControllerDelegate* webDelegate);

// What a slider row's web page asks of it: sign-in and registration pushed on the row's screen.
class SliderWebPageDelegate : public SmartWKWebViewControllerDelegate {
public:
    platform::WeakRef<platform::UIViewController> screen;

    void doRegister() override;
    void doLoginWithFirstUrl(const std::string& url) override;
};

} // namespace orvo
