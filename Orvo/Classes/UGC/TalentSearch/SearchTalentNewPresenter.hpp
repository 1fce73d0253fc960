#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

namespace orvo {

class SearchTalentNewViewController;
class SearchTalentNewInteractor;
class SearchTalentNewRouter;

// The state of the screen `SearchTalentNewViewController` and what it asks of its interactor and router.
class SearchTalentNewPresenter : public ModulePresenter<SearchTalentNewViewController,
                                                        SearchTalentNewInteractor, SearchTalentNewRouter> {};

} // namespace orvo
