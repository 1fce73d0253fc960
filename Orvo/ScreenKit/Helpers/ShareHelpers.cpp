/*
 * Presents the system share sheet for a single text and reports a completed share to analytics.
 * Both public functions go through presentShareSheet and differ only in the event their callback
 * logs. The sheet's completion handler turns the chosen target's identifier into a short name
 * before it runs that callback.
 */
#include "ScreenKit/Helpers/ShareHelpers.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "platform/uikit/UIActivityViewController.hpp"

#include <array>
#include <iostream>
#include <memory>
#include <utility>

namespace orvo {

namespace {

// Presents the sheet; `shared` runs with the target's short name once a person completes a share.
void presentShareSheet(platform::UIViewController& screen, const std::string& shareText,
                       std::function<void(const std::string& target)> shared) {
    auto sheet = std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{shareText});
    sheet->setCompletionWithItemsHandler(
        [shared = std::move(shared)](const std::optional<std::string>& activityType, bool completed) {
            if (!completed) {
                std::cout << "cancelled" << std::endl;
                return;
            }
            // A share may complete without naming its target; nothing is logged then.
            if (activityType) {
                shared(activityTypeName(*activityType));
            }
        });
    screen.present(sheet, true);
}

} // namespace

// Whole identifiers are matched first, because the general rule would give other names: the mail
// identifier would become "Mail" instead of "mail", and the Twitter one "PostToTwitter".
std::string activityTypeName(std::string_view activityType) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> named{{
        {kActivityPostToTwitter, "twitter"},
        {kActivityMail, "mail"},
        {kActivityPostToFacebook, "facebook"},
        {kActivityAirDrop, "airdrop"},
        {kActivityMessage, "message"},
    }};
    for (const auto& [identifier, name] : named) {
        if (identifier == activityType) {
            return std::string(name);
        }
    }
    // "com.example.Notes" gives "Notes" and "Notes" stays as it is; an identifier that ends in a
    // dot gives an empty name.
    auto dot = activityType.rfind('.');
    return std::string(dot == std::string_view::npos ? activityType : activityType.substr(dot + 1));
}

void shareContent(platform::UIViewController& screen, const std::string& contentId,
                  const std::string& contentType, const std::string& contentName, const std::string& genre,
                  const std::string& shareText) {
    // The strings are captured by copy, since the callback runs after this function has returned
    // and the caller's references may be gone.
    presentShareSheet(screen, shareText, [=](const std::string& target) {
        AnalyticManager::shared().logShareContent(contentId, contentType, contentName, genre, target);
    });
}

void shareProgram(platform::UIViewController& screen, const std::string& programId,
                  const std::string& programName, const std::string& shareText) {
    presentShareSheet(screen, shareText, [=](const std::string& target) {
        AnalyticManager::shared().logShareProgram(programId, programName, target);
    });
}

} // namespace orvo
