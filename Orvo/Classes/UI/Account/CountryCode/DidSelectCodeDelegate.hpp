#pragma once

#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

// What the country-code picker tells the screen that opened it: the chosen country's `code`
// ("ID") and calling code exactly as the list holds it (possibly with a "+"). Every receiver shows
// the code and keeps the calling code without "+".
class DidSelectCodeDelegate : public virtual platform::Object {
public:
    virtual ~DidSelectCodeDelegate() = default;
    virtual void didSelectCode(const std::string& code, const std::string& phoneCode) = 0;
};

} // namespace orvo
