#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>

namespace orvo {

// A chat line refused with this code: the user's session is over.
inline constexpr std::int64_t kChatSessionExpiredCode = 13;

// Tells a live screen what the answer to a chat line means: a failure's text, sign-in for code
// 13, the refusal's messageClient for any other code but 0. True when the line was taken (code 0);
// the line itself comes back through the chat's document listener.
template <class Model> bool tellChatLineAnswer(BaseView& screen, const ApiOutcome<Model>& outcome) {
    const Model* answer = outcome.model();
    if (const auto* failure = outcome.failure()) {
        screen.showFailure(failure->message);
    } else if (answer->status.code == kChatSessionExpiredCode) {
        screen.showSignInRequired();
    } else if (answer->status.code != 0) {
        screen.showFailure(answer->status.messageClient);
    } else {
        return true;
    }
    return false;
}

} // namespace orvo
