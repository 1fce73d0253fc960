/*
 * Hands the sign-out to the session service and relays its outcome. Both callbacks copy the weak
 * output instead of capturing this, so a reply is dropped once the receiver has gone.
 */
#include "Classes/UGC/TalentSettings/TalentSettingsInteractor.hpp"

#include "App/Session/SessionService.hpp"

namespace orvo {

void TalentSettingsInteractor::logout() {
    SessionService::signOutWhenAccepted(
        SignOutPath::shortVideoSettings,
        [output = output] {
            if (auto receiver = output.lock()) {
                receiver->logoutSucceeded();
            }
        },
        [output = output](const std::string& message) {
            if (auto receiver = output.lock()) {
                receiver->logoutFailed(message);
            }
        });
}

} // namespace orvo
