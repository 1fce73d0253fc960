/*
 * Signs out through the session service and hands the outcome to the weakly held output.
 */
#include "Classes/UGC/TalentEditProfile/TalentEditProfileInteractor.hpp"

#include "App/Session/SessionService.hpp"

namespace orvo {

void TalentEditProfileInteractor::logout() {
    // Each callback copies the weak output, so it needs neither this interactor nor a living
    // presenter.
    SessionService::signOutWhenAccepted(
        SignOutPath::shortVideoProfileEditor,
        [output = output] {
            if (auto receiver = output.lock()) {
                receiver->didLogout();
            }
        },
        [output = output](const std::string& message) {
            if (auto receiver = output.lock()) {
                receiver->didFailLogout(message);
            }
        });
}

} // namespace orvo
