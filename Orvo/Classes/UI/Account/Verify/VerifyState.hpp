#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/Verify/Model/VerifyEntity.hpp"
#include "Classes/UI/Account/Verify/Model/VerifyOtpEntity.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the one-time-code screen was opened with, and where its requests stand: none until sent;
// on its way, the answer, or the failure's text.
struct VerifyState {
    // How long the wait before a new code lasts.
    static constexpr int kCountdownSeconds = 60;

    // The account, purpose and details the screen was opened with.
    VerifyInput opened;
    // The code last assembled from the four fields.
    std::string typedCode;
    // The messageClient of the last code-request answer (empty without a status).
    std::string codeMessage;
    // The wait before a new code may be asked for: the seconds its next tick shows, and whether
    // it runs.
    int secondsLeft = 0;
    bool countingDown = false;
    // The last code asked for; its status is the screen's to read (a limit shows its pop-up).
    std::optional<LoadState<VerifyEntity>> code;
    // The check of the typed code; a refusal keeps its messageClient.
    std::optional<LoadState<VerifyOtpEntity>> check;
    // The sign-up or the password change the checked code completes; its status is the screen's
    // to read.
    std::optional<LoadState<LoginNewEntity>> submit;
    // The new phone number or e-mail address saved with the code; a refusal keeps its
    // messageClient.
    std::optional<LoadState<NicknameEntity>> profileEdit;
};

} // namespace orvo
