#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class SmartWKWebViewControllerDelegate;

// Opens the screen of a permalink (the address of a piece of content on the service's web site):
// news, programmes and their videos, live events, live TV and catch-up, short-video competitions
// and videos. Made for one tap or link, asked once, then dropped. New screens go on `vc`'s
// navigation controller.
class HandleActionClick {
public:
    HandleActionClick(std::shared_ptr<platform::UIViewController> vc, std::optional<std::string> permalink,
                      bool isSubCategory, SmartWKWebViewControllerDelegate* delegate);

    std::shared_ptr<platform::UIViewController> vc;
    std::optional<std::string> permalink;
    bool isSubCategory = false;
    SmartWKWebViewControllerDelegate* delegate = nullptr;
    std::optional<std::string> clusterName;

    void handleClick();

private:
    void openNewsPage(const std::vector<std::string>& pieces);
    void openNewsHome();
    void openPlayerDetail(const std::vector<std::string>& pieces);
    void openLiveTv(const std::vector<std::string>& pieces, bool catchUp);
    void openCompetitionDetail(const std::vector<std::string>& pieces);
    void openShortVideo(const std::vector<std::string>& pieces);
    void push(std::shared_ptr<platform::UIViewController> screen, bool animated = true);
    void dismissLater(std::function<void()> then = {});
};

} // namespace orvo
