#pragma once

#include "Classes/UI/Account/ChangePassword/Model/ChangePasswordEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class ChangePasswordInteractorOutputProtocol;

// What the change-password screen shows of its check. The presenter holds it weakly.
class ChangePasswordViewProtocol : public virtual platform::Object {
public:
    virtual ~ChangePasswordViewProtocol() = default;

    // The busy overlay, on the next turn of the main queue.
    virtual void showLoadingView(bool show) = 0;
    // The current password was accepted: the screen checks the new one.
    virtual void currentPasswordAccepted() = 0;
    // The check failed (the transport's text, "Internal Error") or was refused (its messageServer,
    // empty without a status block): the text under the current password.
    virtual void showError(const std::string& message) = 0;
};

// The current-password check. The interactor holds the presenter weakly.
class ChangePasswordInteractorInputProtocol {
public:
    virtual ~ChangePasswordInteractorInputProtocol() = default;

    std::weak_ptr<ChangePasswordInteractorOutputProtocol> output;

    // POST v2 /verify with the signed-in user's token; only the password is sent.
    virtual void verifyPassword(const std::string& password, const std::string& nickname) = 0;
};

// The answer, on the main queue: any decoded answer, or a transport failure or an undecodable body.
class ChangePasswordInteractorOutputProtocol {
public:
    virtual ~ChangePasswordInteractorOutputProtocol() = default;

    virtual void passwordChecked(ApiOutcome<ChangePasswordEntity> outcome) = 0;
};

} // namespace orvo
