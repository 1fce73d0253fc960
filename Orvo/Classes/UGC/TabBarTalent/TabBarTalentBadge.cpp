// The task badge of the section's tab bar: the user's own profile, then (unless a judge) the task
// list, whose unchecked groups put a badge on the Profile tab.
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace orvo {

namespace {

constexpr double kClearDelay = 0.33;

bool isJudge(const OtherUsersTalentProfileEntity& answer) {
    return answer.data && answer.data->isJudge();
}

// Sends `target` through a provider made for the call; the answer, read whatever its status,
// reaches `answered` while the tab bar is there.
template <class Model, class Target>
void send(TabBarTalentViewController* tabs, const Target& target,
          void (TabBarTalentViewController::*answered)(ApiOutcome<Model>)) {
    NetworkManager<ApiConstant> provider;
    provider.request(target, deliver<Model, AnswerReading::decoded>(
                                 platform::WeakRef<TabBarTalentViewController>(tabs), answered));
}

} // namespace

void TabBarTalentViewController::fetchMyProfile() {
    if (isFirst) {
        requestMyProfile();
    }
}

void TabBarTalentViewController::requestMyProfile() {
    send<OtherUsersTalentProfileEntity>(this, ApiConstant::UGCUserMyProfile{},
                                        &TabBarTalentViewController::profileAnswered);
}

void TabBarTalentViewController::checkTaskBadge() {
    send<UsersTalentNewTaskEntity>(this, ApiConstant::UGCMyTaskNew{1, 10},
                                   &TabBarTalentViewController::tasksAnswered);
}

void TabBarTalentViewController::refreshAfterLogin() {
    if (ProfileStore::isSignedIn()) {
        requestMyProfile();
        return;
    }
    platform::WeakRef<TabBarTalentViewController> self(this);
    platform::RunLoop::main().asyncAfter(kClearDelay, [self] {
        if (auto* tabs = self.get()) {
            tabs->showTaskBadge(false);
        }
    });
}

void TabBarTalentViewController::profileAnswered(ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
    const auto* answer = outcome.model();
    if (!answer) {
        return; // a failed request or an answer that did not decode (printed by the decoder)
    }
    if (isJudge(*answer)) {
        showTaskBadge(false);
        return;
    }
    checkTaskBadge();
}

void TabBarTalentViewController::tasksAnswered(ApiOutcome<UsersTalentNewTaskEntity> outcome) {
    const auto* answer = outcome.model();
    if (!answer) {
        return;
    }
    showTaskBadge(answer->hasNew());
    isFirst = false;
}

void TabBarTalentViewController::showTaskBadge(bool hasNew) {
    setBadges(*this, {0, 0, 0, 0, hasNew ? 1 : 0});
    hvc5->setHasNewTasks(hasNew);
}

} // namespace orvo
