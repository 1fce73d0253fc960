#pragma once

namespace orvo {

// What a screen may ask of the container that every screen shows in: whether its pill row shows.
// The pillar container implements it; a screen finds the running one with screenChrome() and
// includes nothing of the shell.
class ScreenChrome {
public:
    virtual ~ScreenChrome() = default;

    // Hides or shows the pill row and moves the content area under it (also when the value is
    // unchanged).
    virtual void setPillarHidden(bool hidden) = 0;
    virtual bool isPillarHidden() const = 0;
};

// The application's delegate that holds the container (the application object).
class ScreenChromeOwner {
public:
    virtual ~ScreenChromeOwner() = default;
    // Null until the container is made.
    virtual ScreenChrome* screenChrome() = 0;
};

// The running application's container: null when the shared application's delegate holds none
// (before launch, in a test that shows a screen alone).
ScreenChrome* screenChrome();

} // namespace orvo
