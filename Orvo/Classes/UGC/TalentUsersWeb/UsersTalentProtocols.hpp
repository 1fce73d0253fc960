#pragma once

#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class UsersTalentInteractorOutputProtocol;

// The web profile page shows a web page only: the presenter asks nothing of it.
class UsersTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~UsersTalentViewProtocol() = default;
};

// The web profile sends no request.
class UsersTalentInteractorInputProtocol {
public:
    virtual ~UsersTalentInteractorInputProtocol() = default;
    std::weak_ptr<UsersTalentInteractorOutputProtocol> output;
};

class UsersTalentInteractorOutputProtocol {
public:
    virtual ~UsersTalentInteractorOutputProtocol() = default;
};

} // namespace orvo
