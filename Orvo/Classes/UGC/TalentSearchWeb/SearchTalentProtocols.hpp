#pragma once

#include "platform/uikit/Object.hpp"

#include <memory>

namespace orvo {

class SearchTalentInteractorOutputProtocol;

// The web search page shows a web page only: the presenter asks nothing of it.
class SearchTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~SearchTalentViewProtocol() = default;
};

// The web search sends no request.
class SearchTalentInteractorInputProtocol {
public:
    virtual ~SearchTalentInteractorInputProtocol() = default;
    std::weak_ptr<SearchTalentInteractorOutputProtocol> output;
};

class SearchTalentInteractorOutputProtocol {
public:
    virtual ~SearchTalentInteractorOutputProtocol() = default;
};

} // namespace orvo
