#pragma once

#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewTaskEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/ShortVideo/CompetitionTalentProtocol.hpp"
#include "Core/ShortVideo/ProfileTabHost.hpp"
#include "Core/ShortVideo/UploadTalentProtocol.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class HomeTalentViewController;
class CompetitionTalentViewController;
class UploadTalentViewController;
class SearchTalentNewViewController;
class UsersTalentNewViewController;

// Posted by the upload category sheet when it is dragged away: back to the last tab but upload.
inline constexpr const char* kLastIndexZAPSelected = "lastIndexZAPSelected";
// Posted by the feed when the vote page asks for more votes: the Competition tab.
inline constexpr const char* kNavigateToCompetion = "navigateToCompetion";
// Posted after sign-in and sign-out: the task badge follows.
inline constexpr const char* kUpdatePageToHomeAfterLogin = "updatePageToHomeAfterLogin";

// The short-video pillar: tabs Home (0), Competition (1), upload (2), Search (3) and Profile (4),
// each a navigation controller around its root screen. Upload and Profile need a signed-in user;
// Profile carries a badge while the user's task list has an unchecked group (judges get none).
class TabBarTalentViewController : public platform::UITabBarController,
                                   public platform::UITabBarControllerDelegate,
                                   public CompetitionTalentProtocol,
                                   public UploadTalentProtocol,
                                   public ProfileTabHost {
public:
    // Builds the five screens, in tab order.
    TabBarTalentViewController();

    // The tab selected when the user last tapped a tab; where a refused tap returns.
    int lastIndex = 0;
    // The last tab other than upload the user was on; where a dragged-away upload sheet returns.
    int lastIndexZAP = 0;
    std::shared_ptr<HomeTalentViewController> hvc1;
    std::shared_ptr<CompetitionTalentViewController> hvc2;
    std::shared_ptr<UploadTalentViewController> hvc3;
    std::shared_ptr<SearchTalentNewViewController> hvc4;
    std::shared_ptr<UsersTalentNewViewController> hvc5;
    // While true, each appearance with a signed-in user fetches the profile (and task list) again.
    bool isFirst = true;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setupTabs();
    // After 0.33 s, the Competition tab.
    void navigateToCompetitionTab();
    // Signed in: the profile and task badge again; signed out: after 0.33 s, no badge.
    void refreshAfterLogin();
    // While `isFirst`: the own profile, then (unless a judge) the task list.
    void fetchMyProfile();
    void checkTaskBadge();
    void replaceProfileTab() override;

    bool shouldSelect(platform::UITabBarController& tabBarController,
                      platform::UIViewController& controller) override;
    void didSelect(platform::UITabBarController& tabBarController,
                   platform::UIViewController& controller) override;

    void uploadVideo(int tabIndex, const platform::URL& fileURL, std::int64_t videoId) override;
    void showHomeAlert(const std::string& message) override;

private:
    void requestMyProfile();
    void profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome);
    void tasksAnswered(ApiOutcome<UsersTalentNewTaskEntity> outcome);
    // The Profile tab's badge and the profile screen's Tasks badge.
    void showTaskBadge(bool hasNew);

    std::vector<platform::ObserverToken> observers_;
};

} // namespace orvo
