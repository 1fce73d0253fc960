#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class CountryCodeViewController;
class DidSelectCodeDelegate;

class CountryCodeRouter : public ModuleRouter<CountryCodeViewController> {
public:
    // Builds the picker with `delegate` (the opening screen) to tell the choice to.
    static std::shared_ptr<CountryCodeViewController> createModule(DidSelectCodeDelegate* delegate);

    // Pops the picker off its navigation stack, animated.
    void popViewController();
};

} // namespace orvo
