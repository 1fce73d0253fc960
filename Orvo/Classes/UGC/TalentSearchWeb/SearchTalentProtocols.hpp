#pragma once

#include "ScreenKit/Base/WebPageState.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>

namespace orvo {

class SearchTalentInteractorOutputProtocol;

// What the web search page draws. The presenter holds the page weakly.
class SearchTalentViewProtocol : public virtual platform::Object {
public:
    virtual ~SearchTalentViewProtocol() = default;

    // The search page. On its way: the web view loads the address (or the page shown, for a
    // reload). Shown: the web view's double-tap zoom goes. Failed: the web view stays as it is.
    virtual void drawPage(const WebPageState& page) = 0;
};

// The web search sends no request of its own: its web view loads the page.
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
